/*
 * Checks screen arithmetic, captures, layout scaling and small scene helpers on a stage whose
 * nodes are built from short text descriptions. A test usually builds nodes, sets fields on a
 * component, steps frames and then reads the nodes back, because much of the work happens during a
 * frame and not in the call. Where a result is checked without a step in between, that immediacy
 * is part of what is tested. Screen size and registration are shared by the whole process, so the
 * fixture undoes them.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/debug/test_shoupai.h"
#include "host/foundation/host_context.h"
#include "host/foundation/register_foundation.h"
#include "host/foundation/util/battery_display.h"
#include "host/foundation/util/screen_shot.h"
#include "host/foundation/util/util.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

using namespace Host;
using testing::ElementsAre, testing::IsEmpty;

namespace {

class HostScene : public StageTest {
protected:
    // Registration comes before a test body runs, because the descriptions passed to Build name
    // host components such as ScenesScaler.
    HostScene() { RegisterFoundation(); }
    ~HostScene() override {
        // The screen size outlives a test, so the design size is put back for whichever runs next.
        Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
        ShutdownFoundation();
    }

    /// A capture component beside an interface layer, with the scripts' callback noting the sprites it gets.
    Ref<ScreenShotComponet> Shooter(ScreenShotComponet::screenShotType type) {
        // The component sits on the root and not under ui, so it stays active while the capture
        // hides ui.
        Ref<Node> root = Build("children: {ui: {use: canvas, children: {badge: {use: image, size: [50, 50]}}}}");
        Ref<ScreenShotComponet> shooter = root->Add<ScreenShotComponet>();
        shooter->uiCanvas = root->At("ui");
        shooter->shotType = type;
        Run(kFrame);
        return shooter;
    }

    // This hides the Shoot of the base class, so a test that wants that one has to write
    // StageTest::Shoot.
    void Shoot(const Ref<ScreenShotComponet>& shooter, Rect rect) {
        shooter->StratScreenShot(rect, {},
                                 {kNoOwner, [this](std::shared_ptr<Sprite> sprite) { sprites.push_back(sprite); }});
    }

    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace

// The smaller of the width and height ratios scales the rectangle, the result is cut to whole
// pixels and to the screen, and it is then centred. The rectangle's own x and y do not count.
TEST(ScreenTool, ScalesTheDesignAsTheScreenShowsItAndCentresIt) {
    struct Case {
        Vec2 screen, reference;
        Rect rect, shown;
    };
    // First case: the ratios are 2400/1334 = 1.80 and 1080/750 = 1.44, so 1334 becomes 1920.96,
    // cut to 1920, and x is (2400 - 1920) / 2 = 240 whatever the 99 says. Second: 568 * 1.6875 =
    // 958.5, cut to 958, which leaves x at 481. Last: a width of 2000 is held to the screen's
    // 1136.
    const std::vector<Case> cases{
        {{2400, 1080}, {1334, 750}, {99, 99, 1334, 750}, {240, 0, 1920, 1080}},
        {{1920, 1080}, {1136, 640}, {0, 0, 568, 320}, {481, 270, 958, 540}},
        {{1024, 768}, {1136, 640}, {0, 0, 1136, 640}, {0, 96, 1024, 576}},
        {{1136, 640}, {1136, 640}, {0, 0, 2000, 100}, {0, 270, 1136, 100}},
    };
    for (const Case& test : cases) {
        const Rect shown = ScreenTool::DesignToScreen(test.rect, test.screen, test.reference);
        EXPECT_EQ(std::vector({shown.x, shown.y, shown.width, shown.height}),
                  std::vector({test.shown.x, test.shown.y, test.shown.width, test.shown.height}))
            << test.screen.x << " x " << test.screen.y;
    }
}

TEST_F(HostScene, CapturesHideTheInterfaceUntilThePictureIsSaved) {
    for (auto type : {ScreenShotComponet::screenShotType::Normal, ScreenShotComponet::screenShotType::Sys2}) {
        Ref<ScreenShotComponet> shooter = Shooter(type);
        // The interface goes dark within this call, but the picture is taken at the end of the
        // frame. Until then the node must stay hidden and the callback silent.
        Shoot(shooter, {0, 0, 568, 320});
        EXPECT_FALSE(shooter->uiCanvas->IsActiveSelf());
        EXPECT_THAT(sprites, IsEmpty()) << "it waits for the end of the frame";
        Run(kFrame);
        EXPECT_TRUE(shooter->uiCanvas->IsActiveSelf());
        EXPECT_FALSE(shooter->isStart);
        ASSERT_EQ(sprites.size(), 1u);
        // Normal keeps the requested rectangle, while Sys2 takes the whole screen whatever
        // rectangle it is given.
        const Vec2 expected = type == ScreenShotComponet::screenShotType::Normal ? Vec2{568, 320} : Screen::Size();
        EXPECT_EQ(sprites.back()->size, expected);
        EXPECT_EQ(sprites.back()->pivot, Vec2{});
        // Decoding the saved file shows that the picture reached the disk and not just the sprite.
        EXPECT_EQ(Bitmap::Decode(Files::Read(ScreenShotComponet::GetFilePath())).width, expected.x);
        sprites.clear();
        Destroy(shooter->GetNode());
    }
}

TEST_F(HostScene, ACameraCaptureCallsBackAtOnceAndAFailedOneShowsTheInterfaceAgain) {
    Ref<ScreenShotComponet> shooter = Shooter(ScreenShotComponet::screenShotType::Camera);
    shooter->renderCamera = camera;
    // No frame is run after this: a camera capture renders and calls back before it returns.
    Shoot(shooter, {10, 10, 200, 100});
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites.back()->size, (Vec2{200, 100}));
    EXPECT_FALSE(camera->targetTexture) << "the camera draws to the screen again";

    // Without a camera the callback is not called, and isStart must fall back to false. The next
    // capture below uses the same component.
    shooter->renderCamera = {};
    ExpectError("there is no camera to capture");
    Shoot(shooter, {0, 0, 200, 100});
    EXPECT_EQ(sprites.size(), 1u);
    EXPECT_FALSE(shooter->isStart);

    shooter->shotType = ScreenShotComponet::screenShotType::Sys2;
    // The file goes first because a directory cannot be created where a regular file stands. The
    // folder then makes the save fail, which must bring the interface back but hand over no
    // sprite, so the count stays at one.
    std::filesystem::remove(ScreenShotComponet::GetFilePath());
    std::filesystem::create_directories(ScreenShotComponet::GetFilePath());  // A folder in the file's place.
    AllowError("The screenshot");
    Shoot(shooter, {0, 0, 200, 100});
    Run(kFrame);
    EXPECT_TRUE(shooter->uiCanvas->IsActiveSelf());
    EXPECT_EQ(sprites.size(), 1u);
}

TEST_F(HostScene, TheSceneScalerFollowsTheAspectRatio) {
    struct Case {
        int width, height;
        float fieldOfView, depth;
    };
    // The ratios are 1.33, 1.78 and 2. The background is built at z = 7, so the first case alone
    // would not show that its depth is written; the two wider ones do.
    for (const Case& test : std::vector<Case>{{1024, 768, 35, 7}, {1920, 1080, 60, 0}, {2000, 1000, 60, -5.8f}}) {
        // The size is set before Build, and no frame runs before the checks, so the scaler has to
        // adjust the camera and background while the scene is being built.
        Screen::Resize(test.width, test.height);
        Ref<Node> scene = Build(
            "children: {bg: {position: [1, 2, 7]}, view: {Camera: {orthographic: false}}}\n"
            "ScenesScaler: {BGImg: bg, scalerCamera: view}");
        Ref<ScenesScaler> scaler = scene->Get<ScenesScaler>();
        EXPECT_EQ(scaler->scalerCamera->fieldOfView, test.fieldOfView) << test.width;
        EXPECT_NEAR(scaler->BGImg->WorldPosition().z, test.depth, 1e-4) << test.width;
    }
}

TEST_F(HostScene, WindowsMoveClearOfTheNotch) {
    Ref<Node> window = Build(
        "size: [1136, 640]\nchildren:\n"
        "  right: {anchor: right, position: [-10, 0], size: [50, 50]}\n"
        "  left: {anchor: left, position: [10, 0], size: [50, 50]}\n"
        "  bar: {anchor: [0, 0, 1, 0], size: [0, 40]}\n"
        "  full: {anchor: [0, 0, 1, 1], size: [1136, 640]}\n");
    window->At("full")->SetSizeDelta({1136, 640});
    EXPECT_EQ(Util::liuhaiScaler(window->Add<ScenesScaler>()), 0);
    Screen::SetSafeArea({90, 0, Screen::kDesignWidth - 90.f, Screen::kDesignHeight});
    // The shift of 60 moves edge-anchored nodes inwards: right ends at 568 - 10 - 60 = 498 and
    // left at -498. The stretched bar loses 60 on both sides, hence -120. The node called full
    // also stretches, but its size delta already equals the window's width, and it is left alone.
    EXPECT_EQ(Util::liuhaiScaler(window->Get<ScenesScaler>()), 60);
    EXPECT_EQ(window->At("right")->LocalPosition().x, 568 - 10 - 60);
    EXPECT_EQ(window->At("left")->LocalPosition().x, -568 + 10 + 60);
    EXPECT_EQ(window->At("bar")->SizeDelta().x, -120);
    EXPECT_EQ(window->At("full")->SizeDelta().x, 1136);
}

TEST_F(HostScene, SceneHelpersForTheScripts) {
    Ref<Node> effect = Build("children: {a: {ParticleSystem: {duration: 2, rate: 5, startDelay: 1}}, b: {}}");
    // The length counts the delay before the start: 1 + 2 = 3. One looping system below the node
    // makes the whole answer -1, as the next lines show.
    EXPECT_EQ(Util::ParticleSystemLength(effect), 3);
    effect->At("b")->Add<ParticleSystem>()->loop = true;
    EXPECT_EQ(Util::ParticleSystemLength(effect), -1);

    Ref<Node> popup = Build("{}");
    Util::HideUI(popup);
    Run(0.3f);
    EXPECT_FALSE(popup->IsActiveSelf());
    EXPECT_EQ(popup->LocalScale().x, 0);
    // The popup is still inactive from HideUI, and ShowUI does not change that, so a caller has to
    // activate the node itself.
    Util::ShowUI(popup);
    Run(0.6f);
    EXPECT_FALSE(popup->IsActiveSelf()) << "showing does not activate";

    EXPECT_EQ(Util::Child(effect, "a"), effect->At("a"));
    EXPECT_FALSE(Util::Child(effect, "a/missing"));
    Util::ClearChild(effect);
    // Cleared children are gone after a frame, so the count is read after this step.
    Run(kFrame);
    EXPECT_THAT(effect->Children(), IsEmpty());

    // The search respects case, finds the text anywhere in a name and keeps the input order, so
    // "Fish" is left out. An empty search finds nothing rather than everything.
    EXPECT_THAT(PinYinConverter::Match({"Fish", "fisher", "goldfish", "Cat"}, "fish"),
                ElementsAre("fisher", "goldfish"));
    EXPECT_THAT(PinYinConverter::Match({"Fish"}, ""), IsEmpty());
    EXPECT_TRUE(Util::GetModelExists("playMV"));
    EXPECT_FALSE(Util::GetModelExists("Recorder"));
    EXPECT_EQ(Util::GetPlatform(), "android");
}

TEST_F(HostScene, TheBatteryReadOutSamplesOnceASecond) {
    float current = 400;
    HostContext::Native& native = HostContext::inst.native;
    native.batteryCapacity = [] { return 4000; };
    native.batteryVoltage = [] { return 3.8f; };
    // Captured by reference, so the test can change the reading between two samples.
    native.batteryCurrent = [&] { return current; };
    Ref<BatteryDisplay> display = Build("{}")->Add<BatteryDisplay>();
    Run(1.1f);
    StageTest::Shoot("battery_display");
    const auto texts = display->GetNode()->GetAllInChildren<Text>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "<size=80>电池总容量4000毫安, 电压3.8伏</size>");
    // 400 mA at 3.8 V gives 1520, and 4000 / 400 gives 10.00 hours.
    EXPECT_EQ(texts[1]->text, "<size=80>实时电流400毫安, 实时功率1520, 满电量能玩10.00小时</size>");
    current = 500;
    // This brings the time to about 1.6 s, between the samples at 1 and 2 s, so the new current
    // must not show yet. The next run passes 2 s.
    Run(0.5f);
    EXPECT_EQ(display->e, 400);
    Run(0.6f);
    EXPECT_EQ(display->e, 500);
}

TEST_F(HostScene, ATileFliesFromTheHandOntoTheTable) {
    Ref<Node> scene = Build(
        "children:\n"
        "  hand: {position: [0, 0, -10], Camera: {enabled: false}}\n"
        "  table: {position: [0, 0, -10], Camera: {enabled: false}}\n"
        "  open: {position: [1, 1, 0]}\n"
        "  target: {position: [2, -1, 0]}\n"
        "  tile: {position: [-1, 0, 0], layer: 5}\n");
    Ref<Node> tile = scene->At("tile");
    Ref<test_shoupai> flight = scene->Add<test_shoupai>();  // Its scene sets it up before it starts.
    flight->ttObj = tile;
    flight->shouPaiCamera = scene->At("hand")->Get<Camera>();
    flight->tableCamera = scene->At("table")->Get<Camera>();
    flight->_southOpen = scene->At("open");
    flight->toPos = scene->At("target");
    // In its first frame the tile moves under the open node, leaves layer 5 for layer 0 and starts
    // at a scale of about 0.6. The tolerance allows for the little that the flight has already
    // grown it.
    Run(kFrame);
    EXPECT_EQ(tile->Parent(), scene->At("open"));
    EXPECT_EQ(tile->Layer(), 0);
    EXPECT_NEAR(tile->LocalScale().x, 0.6f, 0.02f);
    // The flight is over after this: the tile lies at the target's world position, at full scale
    // and without tilt, although its parent is the open node.
    Run(3.1f);
    EXPECT_NEAR(tile->WorldPosition().x, 2, 1e-3);
    EXPECT_NEAR(tile->WorldPosition().y, -1, 1e-3);
    EXPECT_NEAR(tile->LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(tile->LocalEuler().x, 0, 1e-3);
}
