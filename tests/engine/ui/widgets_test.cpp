/*
 * Builds small UI trees from YAML text, drives them with simulated touches and frames, and checks
 * what is hit, heard, laid out and drawn. Show puts the children under a canvas seen by a camera
 * and steps once, so a test starts from a tree that has been through a frame. The test then moves
 * time or the finger and compares names from HitName, events from a Recorder or pixels from a
 * capture. Touch points are screen pixels with y going up. The last test needs no canvas and
 * compares the vertices that labels write to a draw list.
 */
#include <gmock/gmock.h>

#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/press_guard.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/support/journey.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Half of the 1136 by 640 that a canvas measures before a test resizes the screen. One canvas unit
// is then one pixel, so a centred box 20 wide reaches 10 pixels to either side of this point.
constexpr Vec2 kCentre{568, 320};

class Ui : public Journey {
protected:
    /// A canvas with these children, seen by a main camera.
    Ref<Node> Show(const std::string& children) {
        // The children are spliced between the braces of a flow mapping, so callers must write
        // them in flow style, separated by commas.
        const std::string yaml =
            "children:\n"
            "  camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}\n"
            "  canvas: {use: canvas, children: {" +
            children + "}}";
        const Ref<Node> root = Template::Parse({"test.yaml", "test", yaml})->Instantiate();
        Step();
        return root->At("canvas");
    }

    // Gives an empty name where nothing is hit, so a miss can be compared like any other result.
    static std::string HitName(Vec2 point) {
        const Ref<Node> hit = Pointer::Hit(point);
        return hit ? hit->Name() : "";
    }
};

// Notes the pointer events that reach its node, in the order they come.
class Recorder : public Component, public PressHandler, public ClickHandler, public HoverHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
    void OnPointerExit(const PointerEvent&) override { heard.emplace_back("exit"); }
    // Hands over the events and leaves the list empty, so each check sees only what came since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(Ui, CanvasFollowsTheScreenAndItsCamera) {
    const Ref<Node> canvas =
        Show("safe: {anchor: fill, SafeArea: {}}, corner: {anchor: top-right, size: [40, 40], Image: {}}");
    EXPECT_EQ(canvas->Size(), (Vec2{1136, 640}));
    EXPECT_FLOAT_EQ(canvas->WorldScale().x, 0.01f);

    // Twice the height gives a scale of 2, so the canvas is 2560 / 2 = 1280 wide and still 640
    // high. The safe area is 2460 pixels wide from x = 100, which makes 1230 units.
    Screen::Resize(2560, 1280);
    Screen::SetSafeArea({100, 0, 2460, 1280});
    // With the camera turned upside down the corner must still be hit at the top right of the
    // screen, which holds only if the canvas turns with the camera.
    Find("camera")->SetLocalEuler({0, 0, 180});
    Step();
    EXPECT_EQ(canvas->Size(), (Vec2{1280, 640}));
    EXPECT_FLOAT_EQ(Find("safe")->Size().x, 1230);
    EXPECT_EQ(HitName({2550, 1270}), "corner");

    // The scale now goes by the width alone: 2560 / 1136 is about 2.25, and 1280 divided by that
    // gives 568.
    canvas->Get<CanvasScaler>()->match = 0;
    canvas->Get<Canvas>()->mode = Canvas::Mode::Overlay;
    Step();
    EXPECT_NEAR(canvas->Size().y, 568, 0.01);
    EXPECT_EQ(HitName({2550, 1270}), "corner");
}

TEST_F(Ui, TouchesLandOnWhatIsDrawnOnTop) {
    // The boxes are centred, so each offset below tells layers apart by half their width: lifted
    // ends at 10, window at 30, ground at 100 and ghost at 200. Lifted comes first in the tree and
    // is on top only through its sorting order. Ground has a z scale of 0, which leaves its
    // transform without an inverse, and must be hit all the same.
    Show(
        "lifted: {size: [20, 20], Image: {color: '#ff0000'}, Canvas: {overrideSorting: true, sortingOrder: 1}},"
        "ground: {size: [200, 200], scale: [1, 1, 0], Image: {color: '#00ff00'}},"
        "window: {size: [60, 60], Mask: {}, children: {masked: {size: [400, 400], Image: {color: '#0000ff'}}}},"
        "ghost: {size: [400, 400], Image: {}, CanvasGroup: {alpha: 0, blocksRaycasts: false}}");
    const Bitmap screen = Display::Capture();
    // At 50 the masked image would still reach, being 400 wide, but the mask cuts it off at 30 for
    // both touch and drawing. At 150 only the ghost is left, which is neither seen nor hit.
    const std::tuple<int, const char*, Pixel> cases[] = {{0, "lifted", {255, 0, 0, 255}},
                                                         {20, "masked", {0, 0, 255, 255}},
                                                         {50, "ground", {0, 255, 0, 255}},
                                                         {150, "", {0, 0, 0, 255}}};
    for (const auto& [offset, name, colour] : cases) {
        EXPECT_EQ(HitName(kCentre + Vec2{static_cast<float>(offset), 0}), name);
        EXPECT_EQ(screen.At(568 + offset, 320), colour) << name;
    }
}

// Canvases that sort alike go by their place in the tree, whatever the order in which they were shown.
TEST_F(Ui, TopmostCanvasesComeFirst) {
    const Ref<Node> canvas = Show(
        "first: {size: [20, 20], active: false, Canvas: {overrideSorting: true, sortingOrder: 1}},"
        "second: {size: [20, 20], Canvas: {overrideSorting: true, sortingOrder: 1}},"
        "low: {size: [20, 20], Canvas: {overrideSorting: true, sortingOrder: -1}},"
        "hidden: {size: [20, 20], active: false, Canvas: {overrideSorting: true, sortingOrder: 5}}");
    // First is shown after second, yet second stays ahead of it because it comes later in the
    // tree.
    canvas->At("first")->SetActive(true);
    const auto names = [] {
        std::vector<std::string> shown;
        for (const Ref<Canvas>& each : Canvas::TopmostFirst()) shown.push_back(each->GetNode()->Name());
        return shown;
    };
    // Hidden has the highest order of all but is inactive, so it is not listed.
    EXPECT_THAT(names(), ElementsAre("second", "first", "canvas", "low"));
    // Disabling the component is enough to take a canvas off the list; its node stays active.
    Find("second")->Get<Canvas>()->SetEnabled(false);
    EXPECT_THAT(names(), ElementsAre("first", "canvas", "low"));
}

TEST_F(Ui, WorldRenderersBelowACanvasDrawWhereTheyStandInTheTree) {
    Show(
        "ground: {size: [200, 200], Image: {color: '#00ff00'}},"
        "art: {use: effect, SpriteRenderer: {sprite: art/disc, color: '#ff0000'}},"
        "cover: {size: [20, 20], Image: {color: '#0000ff'}}");
    // The sprite stands between two images in the tree and must be drawn between them: cover hides
    // it up to 10 pixels from the centre, it shows at 20, and at 50 the disc has ended and ground
    // shows.
    const Bitmap screen = Display::Capture();
    EXPECT_EQ(screen.At(568, 320), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(screen.At(568 + 20, 320), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(screen.At(568 + 50, 320), (Pixel{0, 255, 0, 255}));
}

TEST_F(Ui, PressReleaseClickAndExit) {
    // The pad has no image of its own. The touch lands on face, and the events must find their way
    // up to the handler on its parent.
    Show("pad: {size: [100, 100], children: {face: {size: [50, 50], Image: {}}}}");
    const Ref<Recorder> pad = Find("pad")->Add<Recorder>();
    PressAt(kCentre);
    EXPECT_THAT(pad->Take(), ElementsAre("down", "up", "click"));
    // The finger leaves the pad before it lifts, so there is an exit and no click.
    Drag("pad", {200, 0});
    EXPECT_THAT(pad->Take(), ElementsAre("down", "exit", "up"));

    // Turning the pointer off in the middle of a press still brings the pad its up, so it is not
    // left held down, but no click follows.
    Hold("pad");
    Pointer::SetEnabled(false);
    FingerUp();
    EXPECT_THAT(pad->Take(), ElementsAre("down", "up"));
    PressAt(kCentre);
    EXPECT_THAT(pad->Take(), IsEmpty());
    // The switch is static and belongs to no node of this test, so it is turned on again before
    // the end.
    Pointer::SetEnabled(true);
}

// A window that comes up under the finger takes neither the press that is down nor one that lands in its first moment,
// which were meant for what lay there before; once the moment has passed it takes the next. Shown again, it waits
// again.
TEST_F(Ui, AWindowTakesNoPressInItsFirstMoment) {
    const Ref<Node> canvas =
        Show("sea: {size: [400, 400], Image: {}}, window: {size: [100, 100], active: false, Image: {}}");
    const Ref<Recorder> sea = canvas->At("sea")->Add<Recorder>();
    const Ref<Node> window = canvas->At("window");
    const Ref<Recorder> pad = window->Add<Recorder>();
    // Cover comes after the window is active, while the finger may still be down on what lies
    // below.
    const auto open = [&] {
        window->SetActive(true);
        PressGuard::Cover(window);
    };

    FingerDown(kCentre);
    open();
    FingerUp();
    EXPECT_THAT(sea->Take(), ElementsAre("down", "exit", "up")) << "the press on the sea ends there, unclicked";
    PressAt(kCentre);
    EXPECT_THAT(pad->Take(), IsEmpty());
    EXPECT_THAT(sea->Take(), IsEmpty()) << "nor does a press on the new window reach what it covers";

    Wait(static_cast<float>(PressGuard::kFirstMoment));
    PressAt(kCentre);
    EXPECT_THAT(pad->Take(), ElementsAre("down", "up", "click"));

    // The window is shown again without a call to Cover, so being activated must be enough to
    // start the wait anew.
    window->SetActive(false);
    Step();
    window->SetActive(true);
    PressAt(kCentre);
    EXPECT_THAT(pad->Take(), IsEmpty()) << "shown again, it has another first moment";

    // Shown in a frame slowed by load, it waits for its first frames on screen, however long that frame took.
    window->SetActive(false);
    Step();
    window->SetActive(true);
    // One frame takes twice the first moment, so by the clock alone the wait would be over; the
    // count of frames has to hold the press back.
    Step(1, 2 * static_cast<float>(PressGuard::kFirstMoment));
    PressAt(kCentre);
    EXPECT_THAT(pad->Take(), IsEmpty()) << "a press made before it was drawn";
    Step(static_cast<int>(PressGuard::kFirstFrames));
    PressAt(kCentre);
    EXPECT_THAT(pad->Take(), ElementsAre("down", "up", "click"));
}

TEST_F(Ui, AButtonMayDestroyItselfInItsOwnClick) {
    Show("first: {use: button}, second: {use: button}");
    const Ref<Node> second = Find("second");
    // The node is destroyed while its own click is still being handled, so whatever raises the
    // click must not touch the button afterwards. The hit test then finds first, which lay
    // underneath.
    second->Get<Button>()->onClick.Add({second, [second] { DestroyImmediate(second); }});
    Press("second");
    EXPECT_EQ(HitName(kCentre), "first");
}

TEST_F(Ui, SettingAToggleOrSliderFromCodeFiresItsCallback) {
    Show(
        "tabs: {use: row, ToggleGroup: {}, children: {a: {use: tab, isOn: true}, b: {use: tab}}},"
        "slider: {use: slider, value: 5, max: 10, position: [0, 200]}");
    std::vector<std::string> heard;
    for (const char* name : {"a", "b"}) {
        Find<Toggle>(name)->onValueChanged.Add(
            {kNoOwner, [&, name](bool on) { heard.push_back(Format("{0} {1}", name, on)); }});
    }
    Find<Toggle>("a")->onChosen.Add({kNoOwner, [&] { heard.emplace_back("a chosen"); }});
    const Ref<Slider> slider = Find<Slider>("slider");
    slider->onValueChanged.Add({kNoOwner, [&](float value) { heard.push_back(ToText(value)); }});

    // The group switches a off before b reports that it is on. Pressing b next changes nothing and
    // is not heard, while pressing a gives both changes and then its onChosen.
    Find<Toggle>("b")->SetOn(true);
    Press("b");
    Press("a");
    // The slider already stands at 5, so this is silent. 99 is held to the maximum and heard as
    // 10, and the narrower range then pulls the value down to 4.
    slider->SetValue(5);
    slider->SetValue(99);
    slider->SetRange(0, 4);
    EXPECT_THAT(heard, ElementsAre("a false", "b true", "b false", "a true", "a chosen", "10", "4"));
}

TEST_F(Ui, NestedLayoutsSettleInOnePassAndLeaveAnimatedChildrenAlone) {
    Show(
        "list: {use: list, size: [200, 100], padding: 10, spacing: 5, children: {"
        "  text: {use: paragraph, Text: {bestFit: false}, SizeFitter: {vertical: true}},"
        "  hidden: {size: [0, 50], active: false},"
        "  cells: {GridLayout: {cellSize: [60, 20]}, SizeFitter: {vertical: true}, children: {cell: {repeat: 4}}}}}");
    const Ref<Text> text = Find<Text>("text");
    text->text = "one\ntwo\nthree";
    Layout::Rebuild(Find("list"));
    // The list is 200 wide with a padding of 10 on each side, which leaves 180, or three cells of
    // 60 in a row. Four cells take two rows of 20, hence 40.
    EXPECT_EQ(Find("cells")->Size(), (Vec2{180, 40}));
    // Padding, text, spacing, cells, padding: the inactive child adds neither its 50 nor a second
    // spacing.
    EXPECT_FLOAT_EQ(Find("content")->Size().y, 10 + text->PreferredHeight() + 5 + 40 + 10);
    // The fourth cell starts the second row. Its centre is half a cell in, at 30, and 20 + 10
    // down, at -30.
    EXPECT_EQ(Find("cell[3]")->AnchoredPosition(), (Vec2{30, -30}));

    // A cell moved by hand stays there through a frame, since a move alone must not set off a new
    // layout.
    Find("cell[3]")->SetAnchoredPosition({7, 7});
    Step();
    EXPECT_EQ(Find("cell[3]")->AnchoredPosition(), (Vec2{7, 7}));
}

// What the driver waits for is there and still: a window that pops in has popped in, and its text with it.
TEST_F(Ui, WaitingForANodeOrATextEndsOnceItHasPoppedIn) {
    Show("window: {size: [300, 200], children: {greeting: {use: label, text: Welcome}}}");
    const Ref<Node> window = Find("window");
    for (const bool byText : {false, true}) {
        SCOPED_TRACE(byText ? "WaitForText" : "WaitUntilStill");
        window->SetActive(false);
        Step();
        // The tween scales the window while the wait is for the label inside it, so the wait has
        // to notice movement that comes from a parent.
        window->SetLocalScale({0.5f, 0.5f, 1});
        window->SetActive(true);
        Tween::Scale(window, 1, 0.3f);
        // Both arms of the conditional must have the same type, hence the cast to void.
        byText ? WaitForText("Welcome") : static_cast<void>(WaitUntilStill("window/greeting"));
        EXPECT_EQ(window->LocalScale(), (Vec3{1, 1, 1}));
    }
}

TEST_F(Ui, AFlungListGlidesOnAndComesToRestInsideItsEnds) {
    Show("list: {use: list, children: {row: {repeat: 10, size: [0, 60]}}}");
    const Ref<ScrollView> list = Find<ScrollView>("list");
    FingerDown(kCentre);
    FingerTo(kCentre + Vec2{0, 120}, 3);
    FingerUp();
    // At release the list is still well short of the end at 0; the glide alone must bring it
    // there, without resting beyond it.
    EXPECT_GT(list->NormalizedPosition().y, 0.4f);
    Wait(3);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001);
    list->ScrollToTop();
    EXPECT_EQ(list->content->AnchoredPosition().y, 0);
}

// A label keeps its letters from one drawing to the next; whatever changed in between, and wherever it moved, it draws
// as a new one would.
TEST_F(Ui, ALabelThatChangesDrawsAsANewOneWould) {
    const auto font = std::make_shared<Font>();
    font->outlineWidth = 0.1f;
    font->shadow = kBlack;
    struct Look {
        std::string text;
        Color color, tint, outline;
        float pixelsPerUnit;
        Vec3 at;
    };
    using Drawn = std::vector<std::tuple<Vec3, Vec2, Pixel>>;
    const auto draw = [&](Text& label, const Look& look) {
        label.text = look.text;
        // The outline belongs to the font that both labels share, so the kept label is told
        // nothing when it changes.
        font->outline = look.outline;
        DrawList list;
        list.SetTransform(Mat4::Pose(look.at, {}, Vec3::All(1)));
        list.SetTint(look.tint);
        label.Draw(list, {.color = look.color}, look.pixelsPerUnit);
        Drawn drawn;
        for (const DrawList::PackedVertex& vertex : list.Vertices())
            drawn.emplace_back(vertex.position, vertex.uv, vertex.color);
        return std::pair(drawn, list.Batches().size());
    };
    const auto makeLabel = [&] {
        const Ref<Node> node = Node::Create("label");
        node->SetSize({300, 60});
        const Ref<Text> label = node->Add<Text>();
        label->font = font;
        return label;
    };

    const Ref<Text> kept = makeLabel();
    const Look plain{"Gold 100", kWhite, kWhite, kBlack, 1};
    // The kept label goes through these in order, so each look tests the step from the one before:
    // unchanged, moved, unchanged again, new text with markup, then colour, pixel density, outline
    // and tint.
    for (const Look& look :
         {plain, plain, Look{"Gold 100", kWhite, kWhite, kBlack, 1, {40, -8, 0}},
          Look{"Gold 100", kWhite, kWhite, kBlack, 1, {40, -8, 0}}, Look{"Gold <b>250</b>", kWhite, kWhite, kBlack, 1},
          Look{"Gold 250", Color{1, 0.5f, 0, 0.5f}, kWhite, kBlack, 1}, Look{"Gold 250", kWhite, kWhite, kBlack, 3},
          Look{"Gold 250", kWhite, kWhite, Color{0, 0, 1, 1}, 1},
          Look{"Gold 250", kWhite, Color{0, 1, 0, 0.8f}, kBlack, 1}}) {
        const auto [drawn, batches] = draw(*kept, look);
        const auto [fresh, freshBatches] = draw(*makeLabel(), look);
        // Two labels that draw nothing would also be equal, so an empty drawing fails on its own.
        EXPECT_FALSE(drawn.empty()) << look.text;
        EXPECT_EQ(drawn, fresh) << look.text;
        EXPECT_EQ(batches, freshBatches) << look.text;
    }
}
