#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"

namespace engine {

class DrawList;
class Material;
class RenderTarget;
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

/// A texture that can be drawn into.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height) : Texture(width, height) {}
    ~RenderTarget() override;

    /// One from the pool, at least a pixel large and holding anything. It goes back when its last pointer is dropped.
    static RenderTargetPtr Temporary(int width, int height);
    /// How many of the pool's targets are in use.
    static int TemporariesInUse();
    /// Frees the pool's targets that nobody has asked for in a while. Called once for each frame that is drawn.
    static void TrimPool();

    /// Makes it the GL framebuffer, with a viewport over all of it.
    void Bind(bool withStencil = false);

private:
    unsigned framebuffer_ = 0, stencil_ = 0;
};

/// The drawing operations. The first one starts GL, with no display if no window is open.
class Graphics {
public:
    /// The view in which world units are the pixels of a target of that size.
    static Mat4 PixelProjection(Vec2 size);

    static void Clear(RenderTarget& target, Color color);
    /// Blends the list over the target. `replacement` stands in for all of its materials.
    static void Draw(const DrawList& list, const Mat4& viewProjection, RenderTarget& target,
                     const Material* replacement = nullptr);
    /// Replaces `destination` by `source`, as "_MainTex" of a pass of `material` or unchanged. With `pixels`, only
    /// those.
    static void Blit(const Texture& source, RenderTarget& destination, const Material* material = nullptr, int pass = 0,
                     const std::optional<Rect>& pixels = {});
    /// Lets GL start on what it has been given so far, while the caller prepares more.
    static void Flush();
    /// Shows it in the window.
    static void Present(RenderTarget& image);
};

}  // namespace engine
