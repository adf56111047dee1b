/*
 * Records drawing steps as closures and replays them in order. Each step gets the camera and a
 * reference to the current target, which SetRenderTarget replaces for the steps after it.
 * Arguments are captured when recorded, while the target and the renderer's state are looked up
 * when run.
 */
#include "engine/render/command_buffer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

void CommandBuffer::SetRenderTarget(RenderTargetPtr target) {
    commands_.emplace_back([target](const Camera&, RenderTargetPtr& current) { current = target; });
}

void CommandBuffer::ClearRenderTarget(Color color) {
    commands_.emplace_back([color](const Camera&, RenderTargetPtr& target) { Graphics::Clear(*target, color); });
}

void CommandBuffer::SetGlobals(ShaderValues values) {
    commands_.emplace_back([values](const Camera&, RenderTargetPtr&) { Shader::Globals().SetAll(values); });
}

void CommandBuffer::DrawRenderer(Ref<Renderer> renderer, MaterialPtr material) {
    // The list lives in the step and survives between runs, so it is cleared before each use.
    commands_.emplace_back([=, list = DrawList()](const Camera& camera, RenderTargetPtr& target) mutable {
        if (!renderer || !renderer->IsActiveAndEnabled()) return;
        list.Clear();
        list.SetTransform(renderer->GetNode()->LocalToWorld());
        renderer->Draw(list);
        Graphics::Draw(list, camera.ViewProjection(), *target, material.get());
    });
}

void CommandBuffer::CopyToGlobal(std::string name, int width, int height) {
    commands_.emplace_back([=](const Camera&, RenderTargetPtr& target) {
        const RenderTargetPtr copy = RenderTarget::Temporary(width, height);
        Graphics::Blit(*target, *copy);
        // The copy does not become the current target; later steps still draw to the old one.
        Shader::Globals().SetTexture(name, copy);
    });
}

// `target` is a copy, so switching it never affects the caller or the next buffer.
void CommandBuffer::Execute(const Camera& camera, RenderTargetPtr target) const {
    for (const Command& command : commands_) command(camera, target);
}

}  // namespace engine
