/*
 * Keeps the list of enabled cameras and converts between world, view and screen coordinates. The
 * enable and disable hooks maintain the list, which Main searches and All sorts. The conversions
 * share ViewSize, the extent of the view at a distance, so projection, screen points and rays
 * agree. Attached command buffers wait here until their event is run.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

// In the order of enabling until All sorts it in place. Main takes the first match, so with
// several tagged cameras the answer depends on that order.
std::vector<Ref<Camera>> enabledCameras;

std::vector<Layer> SeenLayers(Camera& camera) {
    std::vector<Layer> layers;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (camera.Sees(layer)) layers.push_back(static_cast<Layer>(layer));
    return layers;
}

void SeeOnly(Camera& camera, const std::vector<Layer>& layers) {
    camera.cullingMask = 0;
    // Layers 0 and 3 give the mask 9. Values out of range are dropped before they can become an
    // invalid shift.
    for (const Layer layer : layers)
        if (layer >= 0 && layer < kLayerCount) camera.cullingMask |= 1u << layer;
}

}  // namespace

void Camera::Describe(Class<Camera>& c) {
    c.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Property("layers", &SeenLayers, &SeeOnly)
        .RuntimeField("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .RuntimeField("targetTexture", &Camera::targetTexture)
        .StaticProperty("main", &Camera::Main)
        .Method("WorldToScreen", &Camera::WorldToScreen)
        .Method("ScreenToWorld", &Camera::ScreenToWorld);
}

Camera::Camera() {
    Always(Hook::Enable, &Camera::Enlist);
    Always(Hook::Disable, &Camera::Delist);
}

void Camera::Enlist() { enabledCameras.emplace_back(this); }

void Camera::Delist() { std::erase(enabledCameras, Ref(this)); }

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : enabledCameras)
        if (camera->GetNode()->Tag() == "MainCamera") return camera;
    return {};
}

std::span<const Ref<Camera>> Camera::All() {
    // Sorting on each call picks up changes of `depth`; the Id settles ties, since this sort is
    // not stable.
    std::ranges::sort(enabledCameras, {},
                      [](const Ref<Camera>& camera) { return std::pair(camera->depth, camera.Id()); });
    return enabledCameras;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

// A camera's scale changes nothing.
Vec3 Camera::ToView(Vec3 worldPoint) const {
    return GetNode()->WorldRotation().Inverse() * (worldPoint - GetNode()->WorldPosition());
}

float Camera::DistanceTo(Vec3 worldPoint) const { return ToView(worldPoint).z; }

Vec2 Camera::ViewSize(float distance) const {
    // Orthographic height ignores the distance: a size of 3.2 gives 6.4. With a 60 degree field of
    // view, a distance of 10 gives about 11.55.
    const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegToRad));
    return {height * Aspect(), height};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 view = ViewSize(1);
    Mat4 projection;
    projection.m[0] = 2 / view.x;
    projection.m[5] = 2 / view.y;
    if (orthographic) {
        // Depth runs from -1 at `farClip` behind the camera to 1 at `farClip` ahead.
        projection.m[10] = 1 / farClip;
    } else {
        projection.m[10] = (farClip + nearClip) / (farClip - nearClip);
        // Copies the view's z into w, so the division by w shrinks things with distance; the near
        // plane then lands on -1 and the far plane on 1.
        projection.m[11] = 1;
        projection.m[14] = -2 * farClip * nearClip / (farClip - nearClip);
        projection.m[15] = 0;
    }
    return projection * Mat4::Pose(GetNode()->WorldPosition(), GetNode()->WorldRotation(), Vec3::All(1)).Inverse();
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    const Vec3 point = ToView(worldPoint);
    const float viewHeight = ViewSize(point.z).y;
    // A perspective view has no height at distance 0, so such a point goes to the centre of the
    // screen instead of dividing by zero. Behind the camera the scale is negative and mirrors the
    // point, so callers should look at z.
    const float pixelsPerUnit = viewHeight != 0 ? PixelSize().y / viewHeight : 0;
    return {PixelSize() / 2 + point.xy() * pixelsPerUnit, point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    // In perspective a z of 0 turns every pixel into the camera's own position.
    const float unitsPerPixel = ViewSize(screenPoint.z).y / PixelSize().y;
    const Vec3 point{(screenPoint.xy() - PixelSize() / 2) * unitsPerPixel, screenPoint.z};
    return GetNode()->WorldPosition() + GetNode()->WorldRotation() * point;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec3 origin = ScreenToWorld({screenPoint, nearClip});
    return {origin, (ScreenToWorld({screenPoint, farClip}) - origin).Normalized()};
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    commandBuffers_.push_back({event, std::move(buffer)});
}

void Camera::RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer) {
    // Drops every attachment of this buffer, whatever its event.
    std::erase_if(commandBuffers_, [&](const Attached& attached) { return attached.buffer == buffer; });
}

void Camera::RunCommandBuffers(CameraEvent event, const RenderTargetPtr& image) const {
    for (const Attached& attached : commandBuffers_)
        if (attached.event == event) attached.buffer->Execute(*this, image);
}

}  // namespace engine
