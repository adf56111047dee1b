#include "engine/audio/sound.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/ui/common_count.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/ui/window_base.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class Popups : public FishStage {
protected:
    Callback<> Note(std::string word) {
        return {kNoOwner, [this, word] { heard += word + ' '; }};
    }

    std::string heard;
};

TEST_F(Popups, AMessageBoxAnswersOnce) {
    const Callback<bool> noteToggle{kNoOwner, [this](bool on) { heard += on ? "on " : "off "; }};
    MessageBox::Inst()->Show(
        Note("ok"), Note("cancel"), noteToggle,
        "You have no freeze props left. Spend <color=#ffd84a>2 diamonds</color> to freeze the sea?");
    Press("message_box/remind");
    Screenshot("message_box_toggle");
    Press("message_box/cancel");
    WaitUntilGone("message_box");
    EXPECT_EQ(std::exchange(heard, {}), "cancel on ");

    const Ref<MessageBox> box = MessageBox::Inst();
    box->ShowWithDestroy(Note("ok"), "The connection has been lost.\nPlease log in again.", Note("gone"));
    Wait(0.5f);
    Screenshot("message_box");
    EXPECT_FALSE(IsShown("message_box/cancel"));
    box->OnbtnOk();
    box->OnbtnOk();
    Step();
    EXPECT_EQ(heard, "ok gone ");
    EXPECT_EQ(Sound::Played(), std::vector<std::string>(2, "window_show"));
}

// A second box waits beneath the first, so that they are read in the order they came; the back key closes the one
// on top.
TEST_F(Popups, TheBackKeyClosesWindowsFromTheTopWithoutAnAnswer) {
    MessageBox::Inst()->ShowWithDestroy(Note("ok"), Note("cancel"), "First", Note("first"));
    MessageBox::Inst()->ShowWithDestroy(Note("ok"), Note("cancel"), "Second", Note("second"));
    Step();
    EXPECT_EQ(FindAll("message_box/message").back()->Get<Text>()->text, "First");
    Back();
    EXPECT_TRUE(UIPopup::CheckViewExist("ui_base_message_box"));
    Back();
    EXPECT_FALSE(UIPopup::CheckViewExist("ui_base_message_box"));
    EXPECT_EQ(heard, "first second ");
    EXPECT_EQ(Sound::Played().back(), "window_hide");
}

// A purchase may bring its rewards and then a box about the coupons it took, or a top-up's box may stand when the
// purchase that it paid brings its rewards. Either way the rewards, which close by themselves, stay on top, and the
// box waits beneath them.
TEST_F(Popups, RewardsStandOverABoxWhicheverCameFirst) {
    for (const bool rewardsFirst : {true, false}) {
        SCOPED_TRACE(rewardsFirst ? "rewards first" : "box first");
        heard.clear();
        const auto openRewards = [] { return UIPopup::Load("ui_common", "reward_5", false); };
        Ref<Node> rewards = rewardsFirst ? openRewards() : Ref<Node>();
        MessageBox::Inst()->ShowWithDestroy(Note("ok"), Note("cancel"), "You received 60 coupons.", Note("box"));
        Step();
        if (!rewardsFirst) rewards = openRewards();
        Step();
        const Ref<Node> box = Find("message_box");
        EXPECT_LT(box->SiblingIndex(), rewards->SiblingIndex()) << "the box lies over the rewards";
        EXPECT_GT(box->LocalPosition().z, rewards->LocalPosition().z);
        Back();
        Step();
        EXPECT_FALSE(rewards) << "the back key closes the rewards first";
        EXPECT_TRUE(box && box->IsActiveInHierarchy());
        Back();
        Step();
        EXPECT_EQ(heard, "box ");
    }
}

// A window that opens while a box of a higher order shows lies beneath the box, and the back key closes the box first.
TEST_F(Popups, TheBackKeyClosesWhatLiesOnTopWhateverOpenedLast) {
    AddTemplates("popups", {{"ui_base/plain_window.yaml", "size: [300, 200]\nWindowBase: {}"}});
    MessageBox::Inst()->ShowWithDestroy(Note("ok"), Note("cancel"), "The graphics quality has been lowered.",
                                        Note("box"));
    const Ref<Node> window = UIPopup::Load("ui_base", "plain_window");
    Step();
    ASSERT_TRUE(window);
    EXPECT_LT(window->SiblingIndex(), Find("message_box")->SiblingIndex()) << "the box stays on top";
    Back();
    EXPECT_EQ(heard, "box ");
    EXPECT_TRUE(UIPopup::CheckViewExist("ui_base_plain_window"));
    Back();
    EXPECT_FALSE(UIPopup::CheckViewExist("ui_base_plain_window"));
}

// A server can ask for a window as often as it likes: of one opened without the duplicate check, a few copies open and
// the rest are refused until one closes.
TEST_F(Popups, AWindowOpenedAgainAndAgainOpensAFewCopies) {
    AddTemplates("popups", {{"ui_base/plain_window.yaml", "size: [300, 200]\nWindowBase: {}"}});
    std::vector<Ref<Node>> windows;
    for (int i = 0; i < 10; ++i) windows.push_back(UIPopup::Load("ui_base", "plain_window", false));
    Step();
    EXPECT_EQ(FindAll("plain_window").size(), 4);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(bool(windows[i]), i < 4) << "window " << i;
    Back();
    EXPECT_TRUE(UIPopup::Load("ui_base", "plain_window", false)) << "one closed, so one more opens";
    EXPECT_FALSE(UIPopup::Load("ui_base", "plain_window", false));
    FindAll("plain_window").front()->SetActive(false);  // as a window that closes by hiding itself
    EXPECT_TRUE(UIPopup::Load("ui_base", "plain_window", false)) << "a hidden copy is closed to the player";
}

// Boxes wait their turn, so a flood of them would wait for ever: one that says what an open one says joins it, which
// then answers for all, and of the others the oldest that waits goes as a new one comes, as if closed unanswered. The
// box on top, which the player reads, stays.
TEST_F(Popups, BoxesThatComeAgainAndAgainOpenAFew) {
    for (int i = 0; i < 6; ++i)
        MessageBox::Inst()->ShowWithDestroy(Note(Format("ok{0}", i)), Note("cancel"), "Same",
                                            Note(Format("gone{0}", i)));
    MessageBox::Inst()->Show("Same");  // Says it with OK alone, which is another box.
    Step();
    ASSERT_EQ(FindAll("message_box").size(), 2);
    EXPECT_EQ(heard, "");
    Press(FindAll("message_box/ok").back());  // The first lies on top.
    Step();
    EXPECT_EQ(std::exchange(heard, {}), "ok0 ok1 ok2 ok3 ok4 ok5 gone0 gone1 gone2 gone3 gone4 gone5 ");
    Press(WaitFor("message_box/ok"));
    WaitUntilGone("message_box");

    const auto show = [&](int box) {
        MessageBox::Inst()->ShowWithDestroy(Note("ok"), Note("cancel"), Format("Box {0}", box),
                                            Note(Format("box{0}", box)));
    };
    // Those that go make room for those that come, so that one frame of a flood makes no more boxes than stay.
    for (int box = 1; box <= 6; ++box) show(box);
    const auto boxes = [] {
        return std::ranges::count_if(UIPopup::inst()->canvas->ChildrenView(),
                                     [](const Ref<Node>& popup) { return bool(popup->Get<MessageBox>()); });
    };
    EXPECT_LE(boxes(), MessageBox::kMostOpen + 1);
    Step();
    EXPECT_EQ(std::exchange(heard, {}), "box2 box3 ");
    // And a frame apart, as a server sends them.
    for (int box = 7; box <= 9; ++box) {
        show(box);
        Step();
    }
    EXPECT_EQ(std::exchange(heard, {}), "box4 box5 box6 ");
    const std::vector<Ref<Node>> open = FindAll("message_box");  // From the bottom up.
    for (size_t above = 1; above < open.size(); ++above)
        EXPECT_LT(open[above - 1]->Get<Canvas>()->sortingOrder, open[above]->Get<Canvas>()->sortingOrder)
            << "a box is drawn where it lay before it took another's place";
    std::vector<std::string> shown;
    for (const Ref<Node>& message : FindAll("message_box/message")) shown.push_back(message->Get<Text>()->text);
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"Box 1", "Box 7", "Box 8", "Box 9"}));
    // The one on top takes the press, and the back key closes the next: either way they go in the order they came.
    for (const char* next : {"ok box1 ", "box7 ", "ok box8 ", "box9 "}) {
        if (next[0] == 'o')
            Press(FindAll("message_box/ok").back());
        else
            Back();
        Step();
        EXPECT_EQ(std::exchange(heard, {}), next);
    }
    EXPECT_FALSE(IsShown("message_box"));
    // A box after the flood shows as any box does.
    MessageBox::Inst()->Show(Note("last"), "Last");
    Step();
    EXPECT_EQ(Find("message_box/message")->Get<Text>()->text, "Last");
    EXPECT_FALSE(IsShown("message_box/cancel"));
    Press("message_box/ok");
    EXPECT_EQ(heard, "last ");
}

TEST_F(Popups, StackByOrderAndGoWithTheScene) {
    const Ref<Node> lower = UIPopup::Load("ui_base", "message_box");
    EXPECT_FALSE(UIPopup::Load("ui_base", "message_box"));
    const Ref<Node> toast = MessageTip::Inst()->GetNode();
    const Ref<Node> upper = UIPopup::Load("ui_base", "message_box", false);
    Step();

    // The later box waits beneath the earlier one.
    const std::vector stack{upper, lower, toast};
    EXPECT_EQ(UIPopup::inst()->canvas->Children(), stack);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stack[i]->LocalPosition().z, -i);
        EXPECT_EQ(stack[i]->Get<Canvas>()->sortingOrder, i + 1);
    }

    Scene::Unload();
    EXPECT_FALSE(UIPopup::CheckViewExist("ui_base_message_box"));
    EXPECT_TRUE(UIPopup::Load("ui_base", "message_box"));
    UIPopup::Clear();
    WaitUntilGone("message_box");
    EXPECT_THROW(PopUpQueue::Show("ui_base", "message_box"), Error);
}

TEST_F(Popups, OrderAndDepthPlaceEachPopup) {
    AddTemplates("popups", {{"ui_base/stack_a.yaml", "size: [100, 100]"},
                            {"ui_base/stack_b.yaml", "UIPopupProperty: {order: 5}"},
                            {"ui_base/stack_c.yaml", "UIPopupProperty: {depth: 3}"},
                            {"ui_base/3day_gift.yaml", "{}"},
                            {"ui_base/sign_in.yaml", "{}"}});

    const Ref<Node> a = UIPopup::Load("ui_base", "stack_a"), b = UIPopup::Load("ui_base", "stack_b");
    Node::Create("dragged", UIPopup::inst()->canvas);  // As a dragged copy of an item is.
    const Ref<Node> c = UIPopup::Load("ui_base", "stack_c");
    EXPECT_TRUE(WasLogged("Popup child error dragged"));
    const auto indexOf = [](const Ref<Node>& node) { return node->SiblingIndex(); };
    EXPECT_LT(indexOf(a), indexOf(c));
    EXPECT_LT(indexOf(c), indexOf(b)) << "an equal order goes above, a higher one stays above";
    EXPECT_EQ(a->Get<UIPopupProperty>()->nodeName, "ui_base_stack_a");
    EXPECT_EQ(c->LocalPosition().z - a->LocalPosition().z, -1);
    EXPECT_EQ(b->LocalPosition().z - c->LocalPosition().z, -3);

    PopUpQueue::Show("ui_base", "sign_in");
    PopUpQueue::Show("ui_base", "3day_gift");
    PopUpQueue::StartPopTask();
    EXPECT_TRUE(UIPopup::CheckViewExist("ui_base_3day_gift"));
    EXPECT_FALSE(UIPopup::CheckViewExist("ui_base_sign_in"));
    PopUpQueue::ContinuePopTask();
    EXPECT_TRUE(UIPopup::CheckViewExist("ui_base_sign_in"));
}

/// Counts the windows that have finished popping in.
class ShownProbe : public WindowBase {
public:
    static void Describe(Class<ShownProbe>& c) { c.Base<WindowBase>(); }
    static inline int shown = 0;

private:
    void OnShown() override { ++shown; }
};

TEST_F(Popups, OnlyTheNewestWindowDarkensTheScreen) {
    const auto shade = [](const Ref<Node>& window) { return window->At("mask")->Get<Graphic>()->color; };
    const Color dark = Color::Bytes(0, 0, 0, 240), clear = Color::Bytes(0, 0, 0, 0);
    const Ref<Node> first = Build("{use: ui_base/popup_window, title: string_title_notice, WindowBase: {}}");
    const Ref<Node> second = Build("{use: ui_base/popup_window, title: string_title_notice, WindowBase: {}}");
    EXPECT_EQ(shade(first), clear) << "a second backdrop would darken the first window and the game twice";
    EXPECT_EQ(shade(second), dark);
    Destroy(second);
    Step();
    EXPECT_EQ(shade(first), dark) << "closing the window on top gives the one beneath its backdrop again";
    Destroy(first);
    Step();
}

TEST_F(Popups, AFeatureWindowPopsInAndClosesByItsButton) {
    Register<ShownProbe>();
    ShownProbe::shown = 0;
    const Ref<Node> window = Build("{use: ui_base/popup_window, title: string_title_notice, ShownProbe: {}}");
    EXPECT_EQ(window->At("mask")->Get<Graphic>()->color, Color::Bytes(0, 0, 0, 240));
    EXPECT_EQ(window->At("anchor")->LocalScale().x, 0.2f);
    Wait(0.2f);
    EXPECT_EQ(ShownProbe::shown, 0);
    Wait(0.2f);
    EXPECT_EQ(window->At("anchor")->LocalScale().x, 1);
    EXPECT_EQ(ShownProbe::shown, 1);
    EXPECT_EQ(TextOf("window_caption"), "Notice");
    Press("close");
    EXPECT_FALSE(window);
    EXPECT_EQ(Sound::Played().back(), "window_hide");

    // Without an anchor nothing pops in, and closing by its own code is silent and leaves the back key alone.
    const Ref<Node> plain = Build("{size: [200, 100], scale: 0.5, ShownProbe: {}}");
    Wait(0.4f);
    EXPECT_EQ(plain->LocalScale().x, 0.5f);
    EXPECT_EQ(ShownProbe::shown, 1);
    Destroy(plain);
    Step();
    const size_t sounds = Sound::Played().size();
    Back();
    EXPECT_EQ(Sound::Played().size(), sounds);
}

TEST_F(Popups, ToastsLeaveOnTime) {
    using enum MessageTip2::MessageTypes;
    Game::seatId = 3;
    MessageTip::Inst()->Show("First");
    MessageTip2::Inst()->Show("Not enough diamonds", skill);
    const Ref<MessageTip2> centered = MessageTip2::Inst();
    const float depth = centered->GetNode()->LocalPosition().z;
    centered->Show("The tide is coming in", center);
    EXPECT_NE(depth, 0);
    EXPECT_EQ(centered->GetNode()->LocalPosition().z, depth) << "the layer's depth stays";
    Wait(1.5f);
    MessageTip::Inst()->Show("Your name has been changed");
    Screenshot("toasts");
    EXPECT_EQ(TextOf("message_tips"), "Your name has been changed");
    EXPECT_NEAR(Find("message_tips2[0]")->LocalPosition().x, -227.2f, 0.01f);
    Wait(0.6f);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Not enough diamonds"});
    Wait(1);
    EXPECT_TRUE(ShownTexts().empty());

    // A skill button pressed in the frame after the table was left has no seat to stand above.
    Game::seatId = 0;
    const Ref<MessageTip2> seatless = MessageTip2::Inst();
    seatless->Show("The skill is cooling down", skill);
    EXPECT_EQ(seatless->GetNode()->LocalPosition().xy(), Position::Percent2ValueUI(0, -0.25f));
}

TEST_F(Popups, ATooltipStaysOnTheCanvas) {
    Build(R"(
anchor: fill
children:
  held: {use: reward_slot, position: [500, 0], CommonTipsPointer: {title: Freeze, desc: Stops every fish on the table for ten seconds.}}
  tapped: {use: reward_slot, CommonTipsPointer: {title: Lock, desc: Follows one fish., autoHide: false}}
  tips: {use: ui_base/common_tips})");
    Hold("held");
    Screenshot("tooltip");
    EXPECT_EQ(Find("tips/view")->AnchoredPosition().x, 418);
    FingerUp();
    EXPECT_FALSE(IsShown("tips/view"));

    Press("tapped");
    Wait(0.2f);
    EXPECT_EQ(TextOf("tips/title"), "Lock");
    PressAt({10, 10});
    EXPECT_FALSE(IsShown("tips/view"));
}

TEST_F(Popups, ACountdownRunsDownAndGoes) {
    const Ref<CommonCount> count = Asset::LoadPrefab<CommonCount>(UI::canvas, "ui_base", "count_down");
    count->ShowCountDown(3);
    for (const char* digit : {"countdown_text_3", "countdown_text_2", "countdown_text_1"}) {
        Wait(0.4f);
        EXPECT_EQ(count->textImg1->sprite->name, digit);

        Wait(0.6f);
    }
    Wait(6.1f);
    EXPECT_FALSE(count);
}

}  // namespace
}  // namespace Fish
