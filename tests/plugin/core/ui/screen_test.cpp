/*
 * Changes the size, safe area and orientation of the stage's screen and checks how the interface
 * adapts, then how canvases, particles and masks are drawn. The tests build nodes from short
 * descriptions, step frames so that components can react, and read back scales, sorting orders or
 * captured pixels. A step has to stand between a change and its check.
 */
#include "engine/platform/screen.h"

#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/ui/adapter.h"
#include "plugin/core/ui/ui.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using FishScreen = FishStage;

TEST_F(FishScreen, TheSideSpaceFollowsTheNotch) {
    std::vector<Vec2> announced;
    const Object listener;  // Ends the listener with the test, which owns what it writes to.
    // Both spaces are read inside the listener, so they must hold their new values before the
    // event goes out. FaceUp does not tell which side the notch is on, so the {0, 55} of the turn
    // before it is announced again.
    EventCenter::Listen(Events::DEVICE_ORIENTATION, {&listener, [&] {
                                                         announced.push_back({UI::leftSpace, UI::rightSpace});
                                                     }});
    Screen::Resize(2340, 1080);
    Screen::SetSafeArea({88, 0, 2160, 1080});
    for (auto turn : {DeviceOrientation::LandscapeRight, DeviceOrientation::FaceUp, DeviceOrientation::LandscapeLeft}) {
        Screen::SetOrientation(turn);
        Step(2);
    }
    EXPECT_EQ(announced, (std::vector<Vec2>{{0, 55}, {0, 55}, {55, 0}}));
}

TEST_F(FishScreen, CamerasAndPicturesFitEachShape) {
    Camera::Main()->GetNode()->Add<Adapter>();
    const Ref<Node> picture = Build("{size: [1000, 500], FullScreenImage: {}}");
    Step();
    // The larger ratio wins, so that no edge shows: 640 / 500 = 1.28 down against 1136 / 1000 =
    // 1.136 across.
    EXPECT_FLOAT_EQ(picture->LocalScale().x, 1.28f);
    Screen::Resize(2048, 1536);
    Step();
    // On 4:3 the width of 1136 is kept and the height grows to 852, which gives 852 / 200 = 4.26
    // here and 852 / 500 = 1.704 for the picture.
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 4.26f);
    EXPECT_NEAR(picture->LocalScale().x, 1.704f, 1e-3);
    Screen::Resize(2340, 1080);
    Step();
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 3.2f);
}

TEST_F(FishScreen, AnimationsCoverTheCanvasAndTheLoadingOneSuitsTheShape) {
    const Ref<Node> cover = Build("{size: [568, 320], UISpineAdapt: {}}");
    Step();
    EXPECT_FLOAT_EQ(cover->LocalScale().x, Canvas::RootOf(cover)->GetNode()->Size().x / 568);

    constexpr char kLoading[] = R"(
Skeleton: {animations: {main_start: {}, main_start_iPhoneX: {}, main_start_ipad: {}}}
UISpineAdaptLoading: {})";
    for (const auto& [width, height, animation] :
         {std::tuple(2340, 1080, "main_start_iPhoneX"), std::tuple(1920, 1080, "main_start"),
          std::tuple(2048, 1536, "main_start_ipad")}) {
        Screen::Resize(width, height);
        Step();
        // Built anew after the resize, so that the node chooses its animation for the current
        // shape.
        const Ref<Node> loading = Build(kLoading);
        Step();
        EXPECT_EQ(loading->Get<Skeleton>()->CurrentAnimation(), animation);
        const float canvasHeight = Canvas::RootOf(loading)->GetNode()->Size().y;
        EXPECT_FLOAT_EQ(loading->LocalScale().y, height == 1536 ? canvasHeight / 640 : 1) << animation;
    }
}

TEST_F(FishScreen, SortingNodesAndTheirParticlesAreNumberedDepthFirst) {
    const Ref<Node> root = Build(R"(
children:
  loose: {ParticleSystem: {}}
  first: {SortingNode: {}, children: {sparks: {ParticleSystem: {}}}}
  second: {SortingNode: {needTouch: true}})");
    Step();
    const auto orderOf = [&](const char* path) { return root->At(path)->Get<Renderer>()->sortingOrder; };
    EXPECT_EQ(std::vector({orderOf("loose"), orderOf("first"), orderOf("first/sparks"), orderOf("second")}),
              std::vector({0, 1, 2, 3}));
    EXPECT_FALSE(root->At("first")->Get<Canvas>()->receivesTouches);
    EXPECT_TRUE(root->At("second")->Get<Canvas>()->receivesTouches);
}

// Particles that a list's mask holds stay inside it, also within a window that sorts itself.
TEST_F(FishScreen, AParticleMaskCutsTheParticlesBelowIt) {
    const Ref<Node> mask = Build(R"(
size: [100, 100]
ParticleMask: {showGraphic: false}
Image: {}
children:
  window:
    SortingNode: {}
    children:
      sparks: {ParticleSystem: {sprite: particles/paper, burst: 1, speed: [0, 0], size: [400, 400], color: "#ff0000", lifetime: [5, 5]}})");
    Wait(0.2f);
    Screenshot("particle_mask");
    Bitmap screen = Display::Capture();
    // The lambda holds screen by reference, so it judges the second capture too. The particle
    // stands still at the centre and is 400 wide, so a point 150 pixels to the right is red unless
    // the mask cuts it.
    const auto reddish = [&](int x) { return screen.At(x, screen.height / 2).r > 200; };
    EXPECT_TRUE(reddish(screen.width / 2));
    EXPECT_FALSE(reddish(screen.width / 2 + 150));

    // The world placement is kept, so leaving the mask is what changes the picture.
    mask->At("window")->SetParent(mask->Parent(), Keep::World);
    Step();
    screen = Display::Capture();
    EXPECT_TRUE(reddish(screen.width / 2 + 150)) << "a system that has left the mask is free again";
}

}  // namespace
}  // namespace Fish
