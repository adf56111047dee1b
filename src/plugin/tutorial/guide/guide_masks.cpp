/*
 * Opens a hole in a dimming image around a tutorial target by writing the hole's centre and half
 * sizes into the image's material. The two masks find the canvas themselves, start with a hole
 * that reaches the canvas edges and close it frame by frame in OnUpdate; the two guides are handed
 * a canvas and set the final hole in one call. The target's corners are turned into canvas units
 * first, so that centre and sizes share one space. The hole is measured when SetTarget or Guide
 * runs and does not follow a target that moves later.
 */
#include "plugin/tutorial/guide/guide_masks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "plugin/tutorial/guide/guide_root.h"

namespace Fish {
namespace {

constexpr float kEpsilon = 1e-4f;

/// Bottom left, top left, top right, bottom right, in the world.
std::array<Vec3, 4> WorldCorners(const Ref<Node>& node) {
    // The order is relied on further down: 0 to 3 is the bottom edge, 0 to 1 the left edge, and 0
    // and 2 are opposite corners.
    const Rect rect = node->LocalRect();
    return {node->ToWorld({rect.x, rect.y, 0}), node->ToWorld({rect.x, rect.y + rect.height, 0}),
            node->ToWorld({rect.x + rect.width, rect.y + rect.height, 0}),
            node->ToWorld({rect.x + rect.width, rect.y, 0})};
}

// Drops z, since the hole is worked out flat in the canvas's own plane.
Vec2 CanvasLocal(const Ref<Canvas>& canvas, Vec3 world) {
    const Vec3 local = canvas->GetNode()->ToLocal(world);
    return {local.x, local.y};
}

Ref<Canvas> UICanvas() {
    const Ref<Node> node = Scene::FindWithTag("UICanvas");
    return node ? node->Get<Canvas>() : nullptr;
}

/// A material of the image's own, which knows where the canvas lies so that the hole can be drawn in its units.
MaterialPtr OwnMaterial(const Ref<Image>& image, const Ref<Canvas>& canvas) {
    if (!image->material) return nullptr;
    // Parameters belong to the material, so writing them to one shared with other images would
    // open the hole there too. The copy goes back into the image, and the pointer returned is the
    // one the image now holds.
    image->material = std::make_shared<Material>(*image->material);
    const Ref<Node> node = canvas->GetNode();
    const Vec3 origin = node->WorldPosition();
    const float scale = node->WorldScale().x;
    // The third value turns world lengths into canvas lengths: a canvas scaled by 0.5 stores 2. A
    // scale of 0 stores 1 in place of a division by zero. Only the x scale is read, so the canvas
    // is taken to be scaled evenly.
    image->material->SetVector("_Canvas", {origin.x, origin.y, scale != 0 ? 1 / scale : 1, 0});
    return image->material;
}

/// Critically damped smoothing towards a goal, as a spring that never overshoots.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float delta) {
    // The floor keeps a smooth time of zero or less from dividing by zero or turning the sign.
    const float omega = 2 / std::max(smoothTime, kEpsilon);
    const float x = omega * delta;
    // A polynomial in place of exp(-x); it stays between 0 and 1 for a delta of zero or more, so a
    // long frame cannot make the motion blow up. With a smooth time of 0.5, delta 0.1, current
    // 100, goal 0 and no velocity, omega is 4, x is 0.4 and decay about 0.67; temp is 40, so next
    // is about 93.8 and the velocity about -107.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * delta;
    velocity = (velocity - omega * temp) * decay;
    float next = goal + (change + temp) * decay;
    // True when the step has reached or passed the goal, from either side. Landing on the goal
    // with no velocity left keeps the value from swinging back.
    if ((goal - current > 0) == (next > goal)) {
        next = goal;
        velocity = 0;
    }
    return next;
}

// Same order as WorldCorners but already in canvas units, so these compare directly with what
// CanvasLocal returns.
std::array<Vec2, 4> CanvasCorners(const Ref<Canvas>& canvas) {
    const Rect rect = canvas->GetNode()->LocalRect();
    return {Vec2{rect.x, rect.y}, Vec2{rect.x, rect.y + rect.height}, Vec2{rect.x + rect.width, rect.y + rect.height},
            Vec2{rect.x + rect.width, rect.y}};
}

/// Takes the target and the canvas and gives the middle of the target in the canvas's units, where the mask's own
/// material centres its hole; nothing when the target or the canvas is missing.
template <class Mask>
std::optional<Vec2> Aim(Mask& mask, const Ref<Node>& onTarget, std::string_view name) {
    // Both are stored before the check, so a failed call replaces them but leaves the old corners,
    // centre and material alone; a mask already shrinking goes on towards its earlier hole.
    mask.target = onTarget;
    mask.canvas = UICanvas();
    if (!mask.canvas || !mask.target) {
        Log::Warning("{0} needs a target and a canvas tagged UICanvas", name);
        return std::nullopt;
    }
    // Kept on the mask because SetTarget reads them after this returns, to work out the size of
    // the hole.
    const auto& corners = mask._corners = WorldCorners(mask.target);
    // x is taken along the bottom edge and y up the left one, which gives the middle of a target
    // that is not turned: edges at x 10 and 50 give 30.
    const Vec3 middle{corners[0].x + (corners[3].x - corners[0].x) / 2,
                      corners[0].y + (corners[1].y - corners[0].y) / 2, 0};
    const Vec2 local = CanvasLocal(mask.canvas, middle);
    mask._center = {local.x, local.y, 0, 0};
    // May be empty while the centre is still returned, so callers test _material themselves before
    // writing sizes to it.
    mask._material = OwnMaterial(mask.bg, mask.canvas);
    if (mask._material) mask._material->SetVector("_Center", mask._center);
    return local;
}

}  // namespace

void GuideCircleMask::Describe(Class<GuideCircleMask>& c) {
    c.Field("bg", &GuideCircleMask::bg)
        .OptionalField("target", &GuideCircleMask::target)
        .Field("_shrinkTime", &GuideCircleMask::_shrinkTime)
        .RuntimeField("isUpdate", &GuideCircleMask::isUpdate)
        .RuntimeField("_radius", &GuideCircleMask::_radius)
        .RuntimeField("_currentRadius", &GuideCircleMask::_currentRadius)
        .Method("SetTarget", &GuideCircleMask::SetTarget);
}

void GuideCircleMask::SetTarget(const Ref<Node>& onTarget) {
    const std::optional<Vec2> local = Aim(*this, onTarget, "GuideCircleMask");
    if (!local) return;
    // Half the diagonal, so the circle encloses the whole rectangle: a 60 by 80 target gives 50.
    _radius = (CanvasLocal(canvas, _corners[2]) - CanvasLocal(canvas, _corners[0])).Length() / 2;
    if (!_material) return;
    // The farthest canvas corner sets the starting radius, so the hole covers the whole canvas at
    // first: 500 on an 800 by 600 canvas with the target in its middle. Including the current
    // value keeps a hole that is still wider from jumping inwards on a second call.
    for (const Vec2 corner : CanvasCorners(canvas))
        _currentRadius = std::max(_currentRadius, (corner - *local).Length());
    _material->SetFloat("_Slider", _currentRadius);
    isUpdate = true;
}

void GuideCircleMask::OnUpdate() {
    if (!isUpdate || !_material) return;
    const float next = SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, FrameClock::Delta());
    // Once a step is this small the radius stays as it is, which ends the writes to the material
    // when the hole has all but closed on the target.
    if (std::abs(next - _currentRadius) <= kEpsilon) return;
    _currentRadius = next;
    _material->SetFloat("_Slider", _currentRadius);
}

void GuideRectMask::Describe(Class<GuideRectMask>& c) {
    c.Field("bg", &GuideRectMask::bg)
        .OptionalField("target", &GuideRectMask::target)
        .Field("_shrinkTime", &GuideRectMask::_shrinkTime)
        .RuntimeField("_targetOffsetX", &GuideRectMask::_targetOffsetX)
        .RuntimeField("_targetOffsetY", &GuideRectMask::_targetOffsetY)
        .RuntimeField("_currentOffsetX", &GuideRectMask::_currentOffsetX)
        .RuntimeField("_currentOffsetY", &GuideRectMask::_currentOffsetY)
        .Method("SetTarget", &GuideRectMask::SetTarget);
}

void GuideRectMask::SetTarget(const Ref<Node>& onTarget) {
    const std::optional<Vec2> local = Aim(*this, onTarget, "GuideRectMask");
    if (!local) return;
    const Vec2 bottomLeft = CanvasLocal(canvas, _corners[0]);
    // Half the width and half the height, as the hole is measured outwards from its centre.
    _targetOffsetX = (CanvasLocal(canvas, _corners[3]) - bottomLeft).Length() / 2;
    _targetOffsetY = (CanvasLocal(canvas, _corners[1]) - bottomLeft).Length() / 2;
    if (!_material) return;
    const auto corners = CanvasCorners(canvas);
    // Corners 0 and 2 give the left and right edges, 1 and 3 the top and bottom, and the farther
    // edge wins on each axis. On a canvas from -400 to 400 with the target at x 100 the start is
    // 500.
    _currentOffsetX = std::max({_currentOffsetX, std::abs(corners[0].x - local->x), std::abs(corners[2].x - local->x)});
    _currentOffsetY = std::max({_currentOffsetY, std::abs(corners[1].y - local->y), std::abs(corners[3].y - local->y)});
    _material->SetFloat("_SliderX", _currentOffsetX);
    _material->SetFloat("_SliderY", _currentOffsetY);
}

void GuideRectMask::OnUpdate() {
    if (!_material) return;
    const float delta = FrameClock::Delta();
    // Each axis needs a velocity of its own, because SmoothDamp writes the new one back for the
    // next frame.
    _currentOffsetX = SmoothDamp(_currentOffsetX, _targetOffsetX, _shrinkVelocityX, _shrinkTime, delta);
    _currentOffsetY = SmoothDamp(_currentOffsetY, _targetOffsetY, _shrinkVelocityY, _shrinkTime, delta);
    _material->SetFloat("_SliderX", _currentOffsetX);
    _material->SetFloat("_SliderY", _currentOffsetY);
}

namespace {

/// The hole over the target, in the canvas's units; false when the target is not a node of the UI.
template <class Guide>
bool PlaceHole(Guide& guide, const Ref<Canvas>& canvas, const Ref<Node>& target, const Ref<Image>& image,
               const std::array<Vec2, 4>& local) {
    if (!canvas || !target || !Canvas::RootOf(target)) return false;
    // Copied only while the guide holds no material; later calls reuse it and just move the hole,
    // so _Canvas keeps the placement it had at the copy.
    if (!guide.material && image) guide.material = OwnMaterial(image, canvas);
    if (!guide.material) return false;
    // A target from (10, 20) to (50, 100) gives the centre (30, 60), width 40 and height 80, and
    // half sizes of 20 and 40 for the material.
    guide.center = {local[0].x + (local[2].x - local[0].x) / 2, local[0].y + (local[1].y - local[0].y) / 2, 0};
    guide.width = local[2].x - local[0].x;
    guide.height = local[1].y - local[0].y;
    guide.material->SetVector("_Center", {guide.center.x, guide.center.y, guide.center.z, 0});
    guide.material->SetFloat("_SliderX", guide.width / 2);
    guide.material->SetFloat("_SliderY", guide.height / 2);
    return true;
}

}  // namespace

void GuideBase::Describe(Class<GuideBase>& c) {
    c.RuntimeField("center", &GuideBase::center)
        .RuntimeField("width", &GuideBase::width)
        .RuntimeField("height", &GuideBase::height)
        .OptionalField("target", &GuideBase::target)
        .Method("Guide", &GuideBase::Guide);
}

void GuideBase::OnCreate() {
    if (const Ref<Image> image = Get<Image>()) material = image->material;
}

void GuideBase::OnEnable() {
    if (!material) return;
    // Zero half sizes close the hole, so a layer just enabled stays whole until Guide is called.
    material->SetFloat("_SliderX", 0);
    material->SetFloat("_SliderY", 0);
}

void GuideBase::Guide(const Ref<Canvas>& onCanvas, const Ref<Node>& onTarget) {
    canvas = onCanvas;
    target = onTarget;
    if (!canvas || !target) return;
    const auto corners = WorldCorners(target);
    std::array<Vec2, 4> local;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Despite the field's name these are the world corners, in the order of WorldCorners.
        targetCenters[i] = corners[i];
        local[i] = CanvasLocal(canvas, corners[i]);
    }
    const Ref<Image> image = Get<Image>();
    // If the image has been given another material since, writes to the held one would no longer
    // show; clearing it makes PlaceHole copy the image's present one.
    if (material && image && image->material != material) material = nullptr;  // a shared one becomes our own
    PlaceHole(*this, canvas, target, image, local);
}

void RectGuide::Describe(Class<RectGuide>& c) {
    c.RuntimeField("center", &RectGuide::center)
        .RuntimeField("width", &RectGuide::width)
        .RuntimeField("height", &RectGuide::height)
        .OptionalField("target", &RectGuide::target)
        .Method("Guide", &RectGuide::Guide);
}

void RectGuide::OnCreate() {
    if (const Ref<Image> image = Get<Image>()) material = image->material;
}

void RectGuide::Guide(const Ref<Canvas>& onCanvas, const Ref<Node>& onTarget) {
    target = onTarget;
    if (!onCanvas || !target) return;
    const auto corners = WorldCorners(target);
    std::array<Vec2, 4> local;
    for (size_t i = 0; i < corners.size(); ++i) {
        targetCenters[i] = corners[i];
        // OnPointerClick tests against these, so they hold only until the target or the canvas
        // moves; Guide has to run again then.
        screenPoints[i] = Canvas::LocalToScreen(onCanvas->GetNode(), CanvasLocal(onCanvas, corners[i]));
        local[i] = CanvasLocal(onCanvas, corners[i]);
    }
    const Ref<Image> image = Get<Image>();
    if (material && image && image->material != material) material = nullptr;
    PlaceHole(*this, onCanvas, target, image, local);
}

// Only a click strictly inside the hole reaches what lies below it.
void RectGuide::OnPointerClick(const PointerEvent& event) {
    // Opposite corners are enough, and min and max allow either to be the lower one, whichever way
    // the screen's axes run. With corners (100, 200) and (300, 400) a click at (100, 300) is held
    // back and one at (101, 300) passes.
    const Vec2 low = screenPoints[0], high = screenPoints[2];
    const Vec2 at = event.position;
    const bool inside = at.x > std::min(low.x, high.x) && at.x < std::max(low.x, high.x) &&
                        at.y > std::min(low.y, high.y) && at.y < std::max(low.y, high.y);
    if (inside) PassClickThrough(event, GetNode());
}

}  // namespace Fish
