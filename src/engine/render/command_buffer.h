#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;
class Renderer;

/// Drawing steps that are recorded once and run every frame.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void Clear() { commands_.clear(); }

    void SetRenderTarget(RenderTargetPtr target);
    void ClearRenderTarget(Color color);
    void SetGlobals(ShaderValues values);
    /// As the camera sees it, but with `material`. Skipped while the renderer is disabled or gone.
    void DrawRenderer(Ref<Renderer> renderer, MaterialPtr material);
    /// Copies the current target into a temporary one of this size, and makes that the global texture `name`.
    void CopyToGlobal(std::string name, int width, int height);

    /// `target` is the current target until a step sets another.
    void Execute(const Camera& camera, RenderTargetPtr target) const;

private:
    using Command = std::function<void(const Camera& camera, RenderTargetPtr& target)>;

    std::string name_;
    std::vector<Command> commands_;
};

}  // namespace engine
