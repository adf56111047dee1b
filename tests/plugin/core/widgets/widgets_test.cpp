/*
 * Exercises the list, grid, number and control widgets on built scenes, through copies of a
 * template, waits and simulated touches. Lists and grids place each copy and resize themselves, so
 * positions and sizes can be worked out from the item size, the gaps and the padding. Rolling
 * numbers and sliding rows are looked at midway as well as at the end. Controls are checked while
 * the finger is down and again after it lifts.
 */
#include "engine/ui/text.h"
#include "plugin/core/widgets/control_widgets.h"
#include "plugin/core/widgets/list_widgets.h"
#include "plugin/core/widgets/roll_widgets.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using FishWidgets = FishStage;

// The list makes its copies from the child already below it, so root must contain a UIScrollView
// with such a template.
Ref<UIScrollView> Populate(const Ref<Node>& root, int count) {
    const Ref<UIScrollView> list = root->GetInChildren<UIScrollView>();
    for (int index = 0; index < count; ++index) list->Copy(index);
    return list;
}

// Doubled braces come out of Format as single ones; {0} sets the item width in both places, which
// have to agree.
std::string Strip(int itemWidth) {
    return Format(R"(
size: [500, 100]
UIScrollRect: {{content: list, horizontal: true, vertical: false, scrollView: list, itemSize: [{0}, 100]}}
children:
  list:
    anchor: fill-left
    UIScrollView: {{horizontal: true, scrollRect: .., contentAddSize: 20}}
    children: {{item: {{use: panel, anchor: top-left, position: [10, 0], size: [{0}, 100]}}}})",
                  itemWidth);
}

TEST_F(FishWidgets, AListPlacesItsItemsAndHidesThoseOutOfSight) {
    const Ref<UIScrollView> list = Populate(Build(Strip(100)), 10);
    // The template's left edge is at 10, so item 3 starts at 10 + 3 * 100. The content ends at 10
    // + 10 * 100 and adds 20, which makes 1030.
    EXPECT_EQ(list->GetItem(3)->OffsetMin().x, 310);
    EXPECT_EQ(list->GetNode()->Size().x, 1030);

    int scrolls = 0;
    list->ListenScroll({kNoOwner, [&] { ++scrolls; }});
    Step();
    // The viewport now covers 250 to 750 of the content. Item 2 ends at 310 and item 7 starts at
    // 710, so both still show in part, while item 1 ends at 210 and item 8 starts at 810.
    list->GetNode()->SetAnchoredPosition({-250, 0});
    Step();
    std::string shown;
    for (int index = 0; index < 10; ++index) shown += list->GetItem(index)->IsActiveSelf() ? '#' : '.';
    EXPECT_EQ(shown, "..######..");
    EXPECT_GT(scrolls, 0);

    list->Clear();
    list->GetNode()->SetAnchoredPosition({0, 0});
    Step();
    // The template survives Clear, hidden, and is what GetItem(0) returns while the list is empty.
    EXPECT_EQ(list->GetNode()->ChildCount(), 1);
    EXPECT_FALSE(list->GetItem(0)->IsActiveSelf());
}

TEST_F(FishWidgets, AColumnGrowsDownwardsAndSlidesItsRowsIn) {
    AddTemplates("rows", {{"ui_common/test_row.yaml", "{use: panel, anchor: top-left, size: [200, 80]}"}});
    const Ref<UIScrollView> list = Build(R"(
size: [300, 300]
children:
  list:
    anchor: fill-top
    UIScrollView: {contentAddSize: 20}
    children: {row: {use: panel, anchor: top-left, position: [110, -50], size: [200, 80]}})")
                                       ->GetInChildren<UIScrollView>();
    // No copy exists yet, so this measures the template; the first copy takes its place.
    const float top = list->GetItem(0)->OffsetMax().y;
    for (int index = 0; index < 3; ++index) list->Copy(index);
    // With index -1 the loaded row still goes to the end, below three rows of 80: its top is 240
    // down and its bottom 320. The content reaches 20 further, and its own top stays at 0.
    const Ref<Node> loaded = list->Load("ui_common", "test_row", -1);
    EXPECT_EQ(list->GetItem(3), loaded);
    EXPECT_EQ(loaded->OffsetMax().y, top - 240);
    EXPECT_EQ(loaded->OffsetMin().y, top - 320);
    EXPECT_EQ(list->GetNode()->OffsetMin().y, top - 320 - 20);
    EXPECT_EQ(list->GetNode()->OffsetMax().y, 0);

    const float lastX = loaded->AnchoredPosition().x;
    list->AnimListX(100);
    Wait(0.05f);
    EXPECT_GT(list->GetItem(0)->AnchoredPosition().x, 0);
    // Rows start 100 to the side and set off one after another, so after 0.05 s the first is
    // moving and the last has not begun.
    EXPECT_EQ(loaded->AnchoredPosition().x, lastX + 100) << "the last row waits its turn";
    Wait(0.6f);
    for (int index = 0; index < 4; ++index) EXPECT_EQ(list->GetItem(index)->AnchoredPosition().x, 0);

    // Passing true removes the template as well, so Copy has nothing to work from and returns
    // null.
    list->Clear(true);
    EXPECT_EQ(list->GetNode()->ChildCount(), 0);
    EXPECT_EQ(list->itemCount(), 0);
    EXPECT_FALSE(list->Copy(1)) << "without its template a list makes nothing";
}

TEST_F(FishWidgets, AnItemLargerThanTheViewportStaysShown) {
    const Ref<UIScrollView> list = Populate(Build(Strip(900)), 2);
    Step();
    // The viewport covers 200 to 700, and item 0 spans 10 to 910. Neither of its edges is in view,
    // so a test of the edges alone would hide it.
    list->GetNode()->SetAnchoredPosition({-200, 0});
    Step();
    EXPECT_TRUE(list->GetItem(0)->IsActiveSelf());
    EXPECT_FALSE(list->GetItem(1)->IsActiveSelf());
}

TEST_F(FishWidgets, AGridGrowsByRowsEvenWhenNarrowerThanACell) {
    // Three cells and two gaps fill 320, so five cells need two rows: 2 * 110 plus 2 * 5 of
    // padding is 230. In a width of 50 not even one cell fits, yet one per row is assumed, and 5 *
    // 110 + 10 = 560.
    for (const auto& [width, height] : {std::pair(320.f, 230.f), std::pair(50.f, 560.f)}) {
        const Ref<Node> node = Build(
            "{UIGrid: {}, GridLayout: {cellSize: [100, 100], spacing: [10, 10], padding: 5}, children: {cell: {}}}");
        node->SetSize({width, 0});
        for (int index = 0; index < 5; ++index) node->Get<UIGrid>()->Copy(index);
        EXPECT_EQ(node->Size(), (Vec2{width, height}));
    }
    // Filled by columns, it grows to the right.
    for (const auto& [height, width] : {std::pair(230.f, 340.f), std::pair(50.f, 560.f)}) {
        const Ref<Node> node = Build(
            "{UIGrid: {}, GridLayout: {cellSize: [100, 100], spacing: [10, 10], padding: 5, vertical: true}, "
            "children: {cell: {}}}");
        // A height of 230 holds two cells, so five need three columns: 3 * 110 + 10 = 340.
        node->SetSize({0, height});
        for (int index = 0; index < 5; ++index) node->Get<UIGrid>()->Copy(index);
        EXPECT_EQ(node->Size(), (Vec2{width, height}));
    }
}

TEST_F(FishWidgets, NumbersRollUpButNeverDown) {
    const Ref<Text> label = Build("{use: number, text: \"1,000\"}")->Get<Text>();
    UIRollNumber::Play(label, 1050);
    Wait(0.51f);
    EXPECT_NEAR(label->GetNode()->LocalScale().x, 1.1f, 0.011f);
    // About halfway from 1,000 to 1,050. Comparing as text works because the bounds have the same
    // length and the comma in the same place.
    EXPECT_TRUE(label->text >= "1,024" && label->text <= "1,027") << label->text;
    Wait(0.8f);
    EXPECT_EQ(label->text, "1,050");
    EXPECT_EQ(label->GetNode()->LocalScale().x, 1);

    UIRollNumber::Play(label, 9000);
    Step(3);
    // The roll to 9000 is still running. The new call has to end it, or its later frames would
    // overwrite the lower figure.
    UIRollNumber::Play(label, 100);
    Wait(1.5f);
    EXPECT_EQ(label->text, "100");

    Build("RollText: {}");
    RollText::InitRollText2(0, 1500, label, 0.5f);
    Wait(0.6f);
    EXPECT_EQ(label->text, "x1,500%");
}

TEST_F(FishWidgets, AJackpotKeepsCounting) {
    const Ref<UIRollPool> pool = Build("{use: number, UIRollPool: {}}")->Get<UIRollPool>();
    // The comma runs the frames first and reads the text afterwards.
    const auto after = [&](int frames) { return Step(frames), pool->Get<Text>()->text; };
    pool->Init(1000);
    EXPECT_EQ(after(2), "1,050");
    // The display counts on from 1,050 instead of jumping to the new value.
    pool->Set(2000);
    EXPECT_EQ(after(1), "1,100");
    // A value below the shown figure brings the display down: 41 frames later it reads 492, and it
    // goes on rising, by 50 in two frames.
    pool->Set(500);
    EXPECT_EQ(after(41), "492");
    EXPECT_EQ(after(2), "542");
}

TEST_F(FishWidgets, ControlsReactToTouch) {
    Build(R"(
anchor: fill
children:
  zoom: {use: panel, position: [-400, 200], size: [90, 90], UITouchZoom: {factor: 1.2}}
  press: {use: panel, position: [-200, 200], size: [90, 90], ButtonEffect: {}}
  bubble: {use: label, position: [0, 200], UITouchClose: {}}
  tabs:
    use: row
    ToggleGroup: {}
    UIToggleGroup: {normal: "#000000", select: "#ffffff", selectFontSize: 30}
    children: {one: {use: tab, isOn: true}, two: {use: tab}}
  menu:
    use: dropdown
    position: [400, 200]
    Dropdown: remove
    DropdownExtend: {caption: label, listTemplate: template, Arrow: arrow, options: [a, b]})");
    Hold("zoom");
    EXPECT_EQ(Find("zoom")->LocalScale().x, 1.2f);
    // Touching another node is enough to close the bubble.
    EXPECT_FALSE(IsShown("bubble"));
    FingerUp();
    EXPECT_EQ(Find("zoom")->LocalScale().x, 1);

    Hold("press");
    // The shrinking takes time, unlike the zoom above, which is complete as soon as the finger is
    // down.
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Find("press")->LocalScale().x, 0.95f);
    FingerUp();

    Find<UIToggleGroup>("tabs")->Refresh();
    Press("two");
    EXPECT_EQ(Find<Text>("one/label")->color, kBlack);
    EXPECT_EQ(Find<Text>("two/label")->fontSize, 30);

    Press("menu");
    EXPECT_EQ(Find("menu/arrow")->LocalScale().y, -1);
    // A touch outside the menu closes it and turns the arrow back.
    PressAt({10, 10});
    EXPECT_EQ(Find("menu/arrow")->LocalScale().y, 1);
}

TEST_F(FishWidgets, SlidersSayWhenLetGoAndTabsSwapFonts) {
    Build(R"(
anchor: fill
children:
  volume: {use: slider, position: [0, 200], Slider: remove, UISlider: {fill: track/fill, handle: travel/handle}}
  knob: {use: panel, position: [0, 0], size: [90, 90], SliderHandlerUp: {}}
  tabs:
    use: row
    position: [0, -200]
    ToggleGroup: {}
    UIToggleGroupFnt: {normal: fnt/plain, select: fnt/outline}
    children:
      one: {use: tab, isOn: true, children: {Text: {use: label, font: fnt/bold, text: One}}}
      two: {use: tab, children: {Text: {use: label, font: fnt/bold, text: Two}}})");
    std::string heard;
    // word is held by value, since the callback outlives this call; heard is shared by the three
    // callbacks, so it records their order.
    const auto note = [&](const char* word) { return Callback<>{kNoOwner, [&heard, word] { heard += word; }}; };
    Find<UISlider>("volume")->OnPointerUpCallback = note("let go ");
    Find<SliderHandlerUp>("knob")->OnUpHandler.Add(note("up "));
    Find<SliderHandlerUp>("knob")->OnExitHandler.Add(note("off "));
    Hold("volume");
    EXPECT_EQ(heard, "");
    FingerUp();
    Press("knob");
    Hold("knob");
    FingerTo({10, 10}, 3);
    // The earlier press gave the first "up", dragging off gave "off", and this lift gives the
    // second "up".
    FingerUp();
    EXPECT_EQ(heard, "let go up off up ") << "the lift still reaches the node that was pressed";

    const Ref<UIToggleGroupFnt> tabs = Find<UIToggleGroupFnt>("tabs");
    const auto fontOf = [&](const char* path) { return Find<Text>(path)->font; };
    tabs->Refresh();
    EXPECT_EQ(fontOf("one/Text"), fontOf("two/Text")) << "the template's fonts stand until a change";
    Press("two");
    EXPECT_EQ(fontOf("one/Text"), tabs->normal);
    EXPECT_EQ(fontOf("two/Text"), tabs->select);
}

}  // namespace
}  // namespace Fish
