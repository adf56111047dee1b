/*
 * Fits cameras, pictures and animated backdrops to the shape of the screen. Adapter and
 * FullScreenImage remember the screen size they last fitted and do their work again only when it
 * changes, while the two spine components choose their scale once, at the start. Canvas content is
 * measured against its root canvas, and world content against the main camera's view.
 */
#include "plugin/core/ui/adapter.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "plugin/core/const.h"

namespace Fish {
namespace {

constexpr float kPixelsPerUnit = 100;
constexpr Vec2 kDesignView{Const::DESIGN_WIDTH / kPixelsPerUnit, Const::DESIGN_HEIGHT / kPixelsPerUnit};
// The edge length that FillView assumes for a mesh at scale 1: a view 20 units wide gives a scale
// of 2.
constexpr float kPlaneSize = 10;

// Width over height.
constexpr float kTabletBelow = 1.7f;
constexpr float kTallPhoneAbove = 1.8f;

// Stores the current size while comparing it, so each change is reported once to the owner of the
// stored value.
bool ScreenChanged(Vec2& fitted) { return std::exchange(fitted, Screen::Size()) != Screen::Size(); }

Vec2 CanvasSizeAround(const Ref<Node>& node) { return Canvas::RootOf(node)->GetNode()->Size(); }

float ScaleToCover(Vec2 area, Vec2 size) {
    // The larger ratio wins, so nothing stays uncovered and the other direction may overflow: a
    // 100 by 100 node in a 200 by 100 area is scaled by 2. A node without size keeps a scale of 1
    // instead of dividing by zero.
    return size.x > 0 && size.y > 0 ? std::max(area.x / size.x, area.y / size.y) : 1;
}

}  // namespace

void Adapter::OnUpdate() {
    if (!ScreenChanged(fittedScreen_)) return;
    // Height over width, the inverse of the aspect that the constants above are compared with.
    const float screenRatio = fittedScreen_.y / fittedScreen_.x;
    // The camera comes first, because FillView reads the main camera's size, which may be the one
    // set here.
    FitCamera(screenRatio);
    FillView(screenRatio);
    if (Canvas::RootOf(GetNode())) GetNode()->SetLocalPosition(CanvasSizeAround(GetNode()) / -2);
}

void Adapter::FitCamera(float screenRatio) const {
    // The orthographic size is half the view's height. For a design of 16 by 9 units on a 4:3
    // screen, the width needs 16 * 0.75 = 12 units of height, more than 9, so the size becomes 6.
    if (const Ref<Camera> camera = Get<Camera>())
        camera->orthographicSize = std::max(kDesignView.y, kDesignView.x * screenRatio) / 2;
}

void Adapter::FillView(float screenRatio) const {
    if (!Camera::Main()) return;
    const float height = 2 * Camera::Main()->orthographicSize;
    const float width = height / screenRatio;
    if (const Ref<SpriteRenderer> picture = Get<SpriteRenderer>(); picture && picture->sprite) {
        const Rect bounds = picture->LocalBounds();
        GetNode()->SetLocalScale({width / bounds.width, height / bounds.height, 0});
    }
    // The plane lies in x and z, so the view's height goes to the z scale.
    if (Get<MeshRenderer>()) GetNode()->SetLocalScale({width / kPlaneSize, 1, height / kPlaneSize});
    if (Get<BoxCollider>()) GetNode()->SetLocalScale({width / kDesignView.x, height / kDesignView.y, 1});
}

void FullScreenImage::Describe(Class<FullScreenImage>& c) { c.OptionalField("canvasRT", &FullScreenImage::canvasRT); }

void FullScreenImage::OnUpdate() {
    if (!ScreenChanged(fittedScreen_)) return;
    // Canvases are fitted before the area is read, so that it matches the new screen size.
    Canvas::FitAll();
    const Vec2 area = canvasRT ? canvasRT->Size() : CanvasSizeAround(GetNode());
    GetNode()->SetLocalScale(Vec3::All(ScaleToCover(area, GetNode()->Size())));
}

void UISpineAdapt::OnStart() {
    const float scale = ScaleToCover(CanvasSizeAround(GetNode()), GetNode()->Size());
    GetNode()->SetLocalScale({scale, scale, 1});
}

void UISpineAdaptLoading::OnStart() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // An aspect of 2.2 takes the iPhoneX animation, 16:9 (1.78) the plain one, and 4:3 (1.33) the
    // iPad one, which is also scaled by the canvas's height.
    const char* animation = aspect > kTallPhoneAbove ? "main_start_iPhoneX" : "main_start";
    if (aspect < kTabletBelow) {
        animation = "main_start_ipad";
        const float scale = CanvasSizeAround(GetNode()).y / Const::DESIGN_HEIGHT;
        GetNode()->SetLocalScale({scale, scale, 1});
    }
    Get<Skeleton>()->SetAnimation(0, animation, true);
}

}  // namespace Fish
