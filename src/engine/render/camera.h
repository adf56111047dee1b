#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace engine {

class CommandBuffer;
class RenderTarget;
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

/// The moments of a camera's drawing at which command buffers run.
enum class CameraEvent { BeforeScene, AfterScene, AfterImageEffects };

/// Looks along its node's z axis and draws what it sees to the screen or to a texture. Cameras draw in the order of
/// their `depth`, each over the ones before.
class Camera : public Component {
public:
    static void Describe(Class<Camera>& c);
    Camera();

    /// The enabled camera tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    /// The enabled ones, in drawing order. Valid until a camera is enabled or disabled.
    static std::span<const Ref<Camera>> All();

    bool Sees(int layer) const { return (cullingMask >> layer & 1u) != 0; }
    /// The size of its texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// How far ahead of it the point is.
    float DistanceTo(Vec3 worldPoint) const;
    /// The width and height of what it sees at that distance.
    Vec2 ViewSize(float distance) const;
    Mat4 ViewProjection() const;

    // In a screen point, x and y are pixels and z is the distance ahead of the camera.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screenPoint) const;

    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveAllCommandBuffers() { commandBuffers_.clear(); }
    void RunCommandBuffers(CameraEvent event, const RenderTargetPtr& image) const;

    bool orthographic = true;
    float orthographicSize = 3.2f;  ///< Half the height of the view.
    float fieldOfView = 60;         ///< From top to bottom, in degrees.
    /// An orthographic camera ignores the near plane, and sees as far behind as ahead.
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;
    uint32_t cullingMask = ~0u;  ///< A bit for each layer.
    /// Whether it starts from `backgroundColor` instead of what the cameras before it drew.
    bool clear = false;
    Color backgroundColor = kBlack;
    /// When set, it draws there and not to the screen.
    RenderTargetPtr targetTexture;
    Signal<> onPreRender;

private:
    struct Attached {
        CameraEvent event;
        std::shared_ptr<CommandBuffer> buffer;
    };

    void Enlist();
    void Delist();
    Vec3 ToView(Vec3 worldPoint) const;

    std::vector<Attached> commandBuffers_;
};

/// A component beside a camera that reworks its finished image. Several run in the order they stand on the node.
class ImageEffect : public Component {
public:
    /// Fills all of `destination`, which is as large as `source`.
    virtual void OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) = 0;
};

}  // namespace engine
