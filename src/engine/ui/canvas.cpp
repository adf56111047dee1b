/*
 * Fits root canvases to the screen, sorts the canvases that draw on their own, and converts points
 * between the screen and a node's plane. Canvases enter `activeCanvases` when enabled and leave it
 * when disabled; `FitAll` and `TopmostFirst` work from that list. The drawing camera and the scale
 * factor come from the topmost canvas above a node, so nested canvases share them. Screen points
 * become rays, which `RayOnNode` intersects with the node's plane.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_painter.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> activeCanvases;

// Without `match` the smaller ratio wins, so the whole reference area fits. For a reference of
// 1000 x 500 on a 2000 x 2000 screen the ratios are 2 and 4: no match gives 2, match 0 gives 2,
// match 1 gives 4, and 0.5 gives their geometric mean, about 2.83.
float ScaleFor(Vec2 reference, std::optional<float> match) {
    if (!(reference.x > 0 && reference.y > 0)) return 1;
    const float byWidth = Screen::Size().x / reference.x, byHeight = Screen::Size().y / reference.y;
    if (!match) return std::min(byWidth, byHeight);
    return std::pow(byWidth, 1 - *match) * std::pow(byHeight, *match);
}

Ref<Camera> CameraOf(const Ref<Node>& node) {
    const Ref<Canvas> root = Canvas::RootOf(node);
    return root ? root->DrawingCamera() : Camera::Main();
}

// Without a camera, world coordinates are screen coordinates, so the ray starts at the point
// itself.
Ray RayFrom(const Ref<Camera>& camera, Vec2 screenPoint) {
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{screenPoint};
}

/// Grows in the order in which the display draws.
auto DrawingKey(const Ref<Canvas>& canvas) {
    const Ref<Camera> camera = canvas->DrawingCamera();
    const Vec3 position = canvas->GetNode()->WorldPosition();
    // Compared from left to right. False sorts before true, so canvases without a camera come last
    // and lie on top. The distance is negated so that farther canvases draw first: -10 sorts
    // before -5.
    return std::tuple(!camera, camera ? camera->depth : 0, camera.Id(), canvas->sortingLayer, canvas->sortingOrder,
                      camera ? -camera->DistanceTo(position) : 0);
}

/// The node's place in a walk of the scene from its roots, ancestors first: it orders canvases that sort alike.
std::vector<int> TreeOrder(const Node& node) {
    // Collected from the node upwards and then reversed. The second child of the first root gives
    // {0, 1}, which sorts after its parent's {0} and before the next root's {1}.
    std::vector<int> order{node.SiblingIndex()};
    for (Ref<Node> ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent())
        order.push_back(ancestor->SiblingIndex());
    std::ranges::reverse(order);
    return order;
}

}  // namespace

std::optional<Vec2> RayOnNode(const Ray& ray, const Node& node) {
    // Solved with the node's x and y axes alone, since a scale of zero along z leaves its matrix without an inverse.
    const Mat4& pose = node.LocalToWorld();
    const Vec3 x = pose.Vector({1, 0, 0}), y = pose.Vector({0, 1, 0});
    const Vec3 offset = ray.origin - pose.Point({});
    // Cramer's rule for the point where ray and plane meet. The volume is zero when the ray runs
    // parallel to the plane or an axis has collapsed. With x = (2, 0, 0), y = (0, 2, 0), direction
    // (0, 0, 1) and offset (4, 6, -5), it is 4, and the result is (8, 12) / 4 = (2, 3).
    const float volume = x.Cross(y).Dot(ray.direction);
    if (volume == 0) return std::nullopt;
    return Vec2{offset.Cross(y).Dot(ray.direction), x.Cross(offset).Dot(ray.direction)} / volume;
}

void Canvas::Describe(Class<Canvas>& c) {
    RegisterEnum<Mode>({{"camera", Mode::Camera}, {"overlay", Mode::Overlay}});
    c.Base<Renderer>()
        .Field("mode", &Canvas::mode)
        .OptionalField("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("receivesTouches", &Canvas::receivesTouches)
        .ReadOnlyProperty("scaleFactor", &Canvas::ScaleFactor);
}

Canvas::Canvas() {
    AddRole(ComponentRole::Canvas);
    sortingLayer = SortingLayer::UI;
    Always(Hook::Create, &Canvas::Fit);
    Always(Hook::Enable, &Canvas::Join);
    Always(Hook::Start, &Canvas::Fit);
    Always(Hook::Disable, &Canvas::Leave);
}

void Canvas::Join() { activeCanvases.push_back(this); }

void Canvas::Leave() { std::erase(activeCanvases, Ref(this)); }

Ref<Canvas> Canvas::RootOf(Ref<Node> node) {
    Ref<Canvas> root;
    for (; node; node = node->Parent()) {
        if (!node->MayHaveRole(ComponentRole::Canvas)) continue;
        // The walk goes on after a hit, so the topmost canvas wins. `MayHaveRole` only rules nodes
        // out; `Get` decides.
        if (Ref<Canvas> canvas = node->Get<Canvas>()) root = canvas;
    }
    return root;
}

// No canvas above it, and the first of its node: a canvas under another is told by the nearest one above.
bool Canvas::IsRoot() const {
    const Ref<Node> own = GetNode();
    for (Ref<Node> node = own->Parent(); node; node = node->Parent())
        if (node->MayHaveRole(ComponentRole::Canvas) && node->Get<Canvas>()) return false;
    return own->Get<Canvas>() == this;
}

bool Canvas::StandsApart(const Node& node) {
    if (!node.MayHaveRole(ComponentRole::Canvas)) return false;
    const Ref<Canvas> canvas = node.Get<Canvas>();
    return canvas && (canvas->overrideSorting || !canvas->IsEnabled());
}

// The enabled canvases are listed, so that no walk of the whole scene is needed on every touch and frame.
std::vector<Ref<Canvas>> Canvas::TopmostFirst() {
    struct Sorted {
        decltype(DrawingKey(std::declval<const Ref<Canvas>&>())) key;
        std::vector<int> order;
        Ref<Canvas> canvas;

        // The place in the tree counts only when the drawing keys are equal.
        bool operator<(const Sorted& other) const { return std::tie(key, order) < std::tie(other.key, other.order); }
    };
    std::vector<Sorted> sorted;
    for (const Ref<Canvas>& canvas : activeCanvases) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->SortsItself())
            sorted.push_back({DrawingKey(canvas), TreeOrder(*canvas->GetNode()), canvas});
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<Ref<Canvas>> canvases;
    // Sorted in drawing order, then read backwards, so the canvas drawn last comes first.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) canvases.push_back(it->canvas);
    return canvases;
}

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : activeCanvases) canvas->Fit();
}

void Canvas::Fit() {
    if (!IsRoot()) return;
    Node& node = *GetNode();
    const float factor = ScaleFactor();
    // The size in canvas units: a 1920 x 1080 screen with factor 2 gives 960 x 540.
    const Vec2 size = Screen::Size() / factor;
    Vec3 centre = Screen::Size() / 2;
    Quat rotation;
    float unit = factor;
    if (const Ref<Camera> viewer = DrawingCamera()) {
        rotation = viewer->GetNode()->WorldRotation();
        centre = viewer->GetNode()->WorldPosition() + rotation * Vec3{0, 0, planeDistance};
        // Makes the canvas as high as the camera's view at that distance: a view 54 high and a
        // size of 540 give a unit of 0.1.
        unit = viewer->ViewSize(planeDistance).y / size.y;
    }
    // The unit is meant in world space, so the parent's scale is divided out. A parent scaled to
    // zero skips this, which avoids a division by zero.
    if (const float outer = node.Parent() ? node.Parent()->WorldScale().y : 1; outer != 0) unit /= outer;

    // Setting a pose makes every node below work its own out again, so it is set only when it is wrong.
    if (node.Size() != size) node.SetSize(size);
    if (node.LocalScale() != Vec3::All(unit)) node.SetLocalScale(Vec3::All(unit));
    if (node.WorldRotation() != rotation) node.SetWorldRotation(rotation);
    if (node.WorldPosition() != centre) node.SetWorldPosition(centre);
}

Ref<Camera> Canvas::DrawingCamera() const {
    // The search starts at this canvas's own node, so it finds a root. A nested canvas's own
    // `mode` and `camera` have no say here.
    const Ref<Canvas> root = RootOf(GetNode());
    if (root->mode == Mode::Overlay) return {};
    return root->camera ? root->camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    // Only a scaler on the root's node counts. Without one, the design resolution is fitted whole.
    const Ref<CanvasScaler> scaler = RootOf(GetNode())->Get<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : ScaleFor({Screen::kDesignWidth, Screen::kDesignHeight}, std::nullopt);
}

Ray Canvas::ScreenRay(Vec2 screenPoint) const { return RayFrom(DrawingCamera(), screenPoint); }

Vec2 Canvas::ScreenToLocal(const Ref<Node>& node, Vec2 screenPoint) {
    // Gives (0, 0) when the ray misses the plane, which looks the same as a hit on the node's
    // origin; `RayOnNode` tells them apart.
    return RayOnNode(RayFrom(CameraOf(node), screenPoint), *node).value_or(Vec2{});
}

Vec2 Canvas::LocalToScreen(const Ref<Node>& node, Vec2 localPoint) {
    const Ref<Camera> viewer = CameraOf(node);
    const Vec3 world = node->ToWorld(localPoint);
    return (viewer ? viewer->WorldToScreen(world) : world).xy();
}

bool Canvas::IsDrawnBy(const Camera* viewer) const { return SortsItself() && DrawingCamera().Peek() == viewer; }

void Canvas::Draw(DrawList& list) {
    const float unit = std::abs(RootOf(GetNode())->GetNode()->WorldScale().y);
    // Passes on pixels per world unit. With factor 2 and unit 0.1 that is 20, so a view 54 high
    // covers 1080 pixels. A canvas scaled to zero draws nothing.
    if (unit > 0) PaintCanvas(list, *GetNode(), ScaleFactor() / unit);
}

void CanvasScaler::Describe(Class<CanvasScaler>& c) {
    c.Field("referenceResolution", &CanvasScaler::referenceResolution).Field("match", &CanvasScaler::match);
}

float CanvasScaler::ScaleFactor() const { return ScaleFor(referenceResolution, match); }

}  // namespace engine
