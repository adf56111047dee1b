/*
 * Plays three small games of the activity window in one session, through presses, holds and flicks
 * on named nodes, and checks the texts and geometry on screen against the games' own models. The
 * window is opened once and each game is reached by its tab, so every stage relies on the one
 * before having left the page at rest. Timing comes from polling model state, such as whether a
 * box may be dropped or how far a jump is charged. The push game reports through events instead,
 * which free functions collect in two vectors for comparison at the end.
 */
#include "engine/ui/text.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/util/utils.h"
#include "plugin/minigames/small_games/jump/jump_main.h"
#include "plugin/minigames/small_games/push/push_push_move.h"
#include "plugin/minigames/small_games/stack_up/stack_up.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

// Kept at namespace scope because the listeners are plain functions, which can't capture a
// journey's locals.
std::vector<int> predicted;
void OnPredicted(int slot, int /*touched*/) { predicted.push_back(slot); }
std::vector<int> stopped;
void OnStopped(int slot, int /*touched*/) { stopped.push_back(slot); }

class SmallGamesJourney : public FishJourney {
protected:
    void OpenActivityWindow() {
        LogInToQuietLobby();
        // The entry is pressed only once its `syncing` flag has dropped.
        WaitUntil("the activity pages are on the device", [] { return !Find<ActivityBtn>("activity_entry")->syncing; });
        Press("activity_entry");
        WaitFor("activity/anchor/window_body/page");
        Wait(0.5f);
    }

    /// Chooses the tab whose label reads `label`, and waits for its page.
    void ChooseTab(std::string_view label, std::string_view page) {
        const std::string column = "activity/anchor/window_body/tabs/column";
        for (const Ref<Node>& tab : Find(column)->Children()) {
            // Tabs are told apart by the text they show, not by node name, and inactive ones are
            // passed over before their label is read.
            if (!tab->IsActiveSelf() || TextOf(column + "/" + tab->Name() + "/label") != label) continue;
            Press(tab);
            WaitFor(page);
            Wait(0.3f);
            return;
        }
        // Throws rather than noting a failure, since the steps that follow would look for nodes of
        // a page that was not opened.
        throw Error("no tab reads {0}", label);
    }

    /// Each figure of the Stack Up ladder, once the ladder rests, is either whole inside the play or out of it.
    void ExpectTheLadderWholeOrHidden() {
        const Rect play = ScreenRect("stack_up/play");
        for (int line = 1; line <= 6; ++line) {
            const Rect figure = ScreenRect(Format("stack_up/play/ladder/line{0}/reward", line));
            // Touching the edge still counts as whole. With a play spanning x 100 to 500, a figure
            // at 450 to 500 passes, one at 520 to 560 is out of it, and one at 480 to 520 fails.
            const bool whole = figure.x >= play.x && figure.y >= play.y && figure.Max().x <= play.Max().x &&
                               figure.Max().y <= play.Max().y;
            EXPECT_TRUE(whole || !figure.Overlaps(play)) << "line " << line << " is cut at the edge";
        }
    }

    /// Through a whole swing, the crab and the box it carries stay inside the page.
    void ExpectTheSwingInsideThePage(const StackUpModel& field) {
        // Call this while a box is being carried: the last entry of `usedBox` is taken for the
        // crab's load. Only the left and right edges are compared.
        const Rect play = ScreenRect("stack_up/play");
        for (int frame = 0; frame < 200; ++frame) {
            Step();
            for (const Ref<Node>& part : {field.mascot_node->FindDescendant("crab"), field.usedBox.back()}) {
                const Rect shown = ScreenRect(part);
                if (shown.x < play.x || shown.Max().x > play.Max().x) {
                    ADD_FAILURE() << part->Name() << " passes the page's edge at frame " << frame;
                    // One overshoot ends the check; otherwise a bad swing could report up to 400
                    // failures, two parts over 200 frames.
                    return;
                }
            }
        }
    }

    /// The crab holds the box it carries by the box's top: no gap between them, and it covers little of the box.
    void ExpectTheCrabOnItsBox(const StackUpModel& field) {
        const Rect crab = ScreenRect(field.mascot_node->FindDescendant("crab"));
        const Rect box = ScreenRect(field.usedBox.back());
        // Positive is the empty space between the two, negative the depth of their overlap. A crab
        // at y 300 to 400 over a box at 220 to 310 gives 300 - 310 = -10, within the -25 that a
        // crab 100 high is allowed.
        const float gap = std::max(crab.y, box.y) - std::min(crab.Max().y, box.Max().y);
        EXPECT_LE(gap, 0) << "the crab hangs " << gap << " px off box " << field.usedBox.size();
        EXPECT_GE(gap, -0.25f * crab.height) << "the crab covers its box " << field.usedBox.size();
    }

    /// For a second, the Stack Up result covers neither the swinging crab, nor a box of the tower, nor the score or
    /// the button.
    void ExpectTheResultInTheClear(const StackUpModel& field) {
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            // Looked up afresh each frame, so that the crab's current place and the current list
            // of boxes are what is compared.
            std::vector<Ref<Node>> others = {field.mascot_node->FindDescendant("crab"),
                                             Find("stack_up/play/view/score"), Find("stack_up/play/view/again")};
            others.insert(others.end(), field.usedBox.begin(), field.usedBox.end());
            for (const Ref<Node>& other : others)
                EXPECT_FALSE(Overlap(Find("stack_up/play/view/result"), other))
                    << "the result covers " << other->Name();
        }
    }
};

JOURNEY(SmallGamesJourney, SmallGames) {
    OpenActivityWindow();

    // Stacking: every box dropped while the crab is over the stack.
    ChooseTab("Stack Up", "stack_up");
    Screenshot("stack_up_rules");
    Press("stack_up/rule/start");
    const auto field = WaitFor("stack_up/play/field")->Get<StackUpModel>();
    // Held by reference to read live values; it is used again for the later games, after the page
    // has been left and reopened.
    const StackUp& stack = *StackUp::inst();
    EXPECT_EQ(stack.curScore, 0);
    ExpectTheLadderWholeOrHidden();
    Screenshot("stack_up_start");
    for (int box = 1; box < 7; ++box) {
        WaitUntil("a box is carried", [&] { return stack.isCanPutDown; });
        ExpectTheCrabOnItsBox(*field);
        // The last entry is the carried box, so the one before it is the top of the tower. On the
        // first drop that is the ground box, at index 0.
        const Ref<Node> below = field->usedBox[field->usedBox.size() - 2];
        WaitUntil("the crab is over the stack",
                  [&] { return std::abs(field->mascot_node->LocalPosition().x - below->LocalPosition().x) < 0.08f; });
        Press("stack_up/play/view/drop");
        if (box == 3) {
            Wait(0.2f);
            Screenshot("stack_up_falling");
        }
    }
    WaitFor("stack_up/play/view/result");
    Wait(1);
    EXPECT_EQ(stack.curHeight, 715);
    EXPECT_EQ(stack.curScore, 9'667'987) << "each landing adds every line below it once more";
    EXPECT_EQ(TextOf("stack_up/play/view/result"), "All stacked! Score 9,667,987");
    EXPECT_EQ(TextOf("stack_up/play/view/score/num"), "9,667,987");
    // Checked at seven digits, the widest score this journey reaches.
    EXPECT_FALSE(Overlap(Find("stack_up/play/view/score/title"), Find("stack_up/play/view/score/num")));
    ExpectTheResultInTheClear(*field);
    ExpectTheLadderWholeOrHidden();
    Screenshot("stack_up_done");

    // A second game starts from the ground, and a box dropped beside the stack ends it.
    ChooseTab("Penguin Push", "push_push");
    ChooseTab("Stack Up", "stack_up");
    Press("stack_up/rule/start");
    // The model is looked up anew after the change of tabs. The replay further down stays on the
    // page and goes on using `again`.
    const auto again = WaitFor("stack_up/play/field")->Get<StackUpModel>();
    WaitUntil("a box is carried", [&] { return stack.isCanPutDown; });
    // The first game left 9,667,987 and 715 behind, so these two values show that the new game has
    // reset them.
    EXPECT_EQ(stack.curScore, 0);
    EXPECT_EQ(stack.curHeight, 75);
    // Only the ground box stands, so index 0 is the whole stack. The distance is fifteen times the
    // 0.08 that counts as over it.
    WaitUntil("the crab is far from the stack", [&] {
        return std::abs(again->mascot_node->LocalPosition().x - again->usedBox[0]->LocalPosition().x) > 1.2f;
    });
    Press("stack_up/play/view/drop");
    WaitFor("stack_up/play/view/result");
    EXPECT_EQ(TextOf("stack_up/play/view/result"), "It fell off! Score 0");
    ExpectTheResultInTheClear(*again);
    EXPECT_FALSE(IsShown("stack_up/play/view/drop")) << "the game is over";
    Wait(1);
    // The missed box stays in the list, hidden, beside the ground box, and no further box has been
    // handed out.
    EXPECT_EQ(again->usedBox.size(), 2u);
    EXPECT_FALSE(again->usedBox.back()->IsActiveSelf()) << "the missed box fell off the page";
    Screenshot("stack_up_missed");

    // Another game, from the same page.
    Press("stack_up/play/view/again");
    WaitUntil("a box is carried", [&] { return stack.isCanPutDown; });
    EXPECT_EQ(stack.curScore, 0);
    EXPECT_EQ(stack.curHeight, 75);
    EXPECT_EQ(again->usedBox.size(), 2u);
    EXPECT_FALSE(IsShown("stack_up/play/view/result"));
    EXPECT_FALSE(IsShown("stack_up/play/view/again"));
    ExpectTheLadderWholeOrHidden();
    ExpectTheSwingInsideThePage(*again);
    Screenshot("stack_up_again");

    // Jumping: each hold lasts until the charge reaches the next box.
    ChooseTab("Hop Chick", "jump_jump");
    const auto jump = Find<JumpMain>("jump_jump/area");
    const Ref<Node> boxes = Find("jump_jump/area/world/boxes");
    for (int hop = 1; hop <= 5; ++hop) {
        WaitUntil("the chick may jump", [] { return JumpMain::_enableInput; });
        // The newest box is the last child, and the distance to it is read while the chick rests,
        // before the hold begins.
        const float gap =
            boxes->Child(boxes->ChildCount() - 1)->LocalPosition().x - jump->xiaojiMove->LocalPosition().x;
        // A full unit of charge carries 0.35 along x. A gap of 0.28 needs 0.28 / 0.35 = 0.8, and
        // the finger lifts on the first polled frame at 0.79 or more.
        const float charge = gap / 0.35f;
        Hold("jump_jump/area");
        WaitUntil("the charge is enough", [&] { return jump->Charge() >= charge - 0.01f; });
        if (hop == 1) Screenshot("jump_charging");
        FingerUp();
        WaitUntil("the chick has landed", [&] { return !jump->_sliderInput && jump->Charge() < 0.01f; });
    }
    WaitFor("jump_jump/result");
    EXPECT_EQ(TextOf("jump_jump/result"), "5 hops! Well done.");
    EXPECT_EQ(TextOf("jump_jump/score/num"), "5");
    Wait(0.5f);
    Screenshot("jump_done");
    // A hold after the end must not start a charge. The finger is lifted again before the next
    // button is pressed.
    Hold("jump_jump/area");
    Wait(0.5f);
    EXPECT_FALSE(jump->_sliderInput) << "the game is over";
    FingerUp();
    // "Play again" starts a new game on the page: one hop lands, the next falls short, and the game may start again.
    Press("jump_jump/again");
    WaitUntilGone("jump_jump/result");
    EXPECT_FALSE(IsShown("jump_jump/again"));
    EXPECT_EQ(TextOf("jump_jump/score/num"), "0");
    EXPECT_EQ(boxes->ChildCount(), 2) << "a new game's two boxes";
    // The full share lands. At 0.3, a gap of 0.28 asks for a charge of only 0.24, which carries
    // about 0.08, well short of the box.
    for (const float share : {1.f, 0.3f}) {
        WaitUntil("the chick may jump", [] { return JumpMain::_enableInput; });
        const float gap =
            boxes->Child(boxes->ChildCount() - 1)->LocalPosition().x - jump->xiaojiMove->LocalPosition().x;
        Hold("jump_jump/area");
        WaitUntil("the charge is enough", [&] { return jump->Charge() >= share * gap / 0.35f - 0.01f; });
        FingerUp();
        WaitUntil("the chick has landed", [&] { return !jump->_sliderInput && jump->Charge() < 0.01f; });
    }
    WaitFor("jump_jump/again");
    Wait(0.5f);
    Screenshot("jump_missed");
    EXPECT_EQ(TextOf("jump_jump/result"), "Missed! 1 hop");

    // Pushing: three flicks, each predicted where it stops.
    predicted.clear();
    stopped.clear();
    // Registered before the page opens, so that the first push is already heard.
    EventCenter::Listen(Events::EVT_PUSH_PUSH_MOVE_RESULT, &OnPredicted);
    EventCenter::Listen(Events::EVT_PUSH_PUSH_MOVE_END, &OnStopped);
    ChooseTab("Penguin Push", "push_push");
    const auto push = Find<PushPushMove>("push_push/area/track");
    for (int flick = 1; flick <= 3; ++flick) {
        WaitUntil("a push is allowed", [&] { return !push->isEnding && push->allowGame; });
        const Vec2 at = ScreenPoint("push_push/area");
        FingerDown(at);
        // The flicks grow longer, 140, 180 and 220 px, so the predictions are tried on different
        // slides.
        FingerTo(at + Vec2{0, 100.0f + 40.0f * flick}, 4);
        FingerUp();
        WaitUntil("the penguin slides", [&] { return push->isMoveing; });
        if (flick == 1) {
            Wait(0.3f);
            Screenshot("push_sliding");
        }
        // Waits for the end event rather than for `isMoveing` to drop, so the slot is already
        // stored when the next flick starts.
        WaitUntil(
            "the penguin has stopped", [&] { return static_cast<int>(stopped.size()) == flick; }, 40);
        EXPECT_LT(push->power, 60) << "a flick of a tenth of a second";
    }
    WaitFor("push_push/result");
    // Removed ahead of the `ASSERT_EQ` below, which leaves the journey on failure and would
    // otherwise keep both functions registered.
    EventCenter::Ignore(Events::EVT_PUSH_PUSH_MOVE_RESULT, &OnPredicted);
    EventCenter::Ignore(Events::EVT_PUSH_PUSH_MOVE_END, &OnStopped);
    // Compares whole sequences: each slide must have given exactly one prediction, in order and
    // with the same slot.
    EXPECT_EQ(predicted, stopped) << "the prediction runs the slide's own steps";
    ASSERT_EQ(stopped.size(), 3u);
    // Indexed by slot from 0, so a stop must lie in 0 to 14. The total follows from where the
    // penguin really stopped: slots 2, 4 and 7 would give 300 + 800 + 2000 = 3100.
    const int prizes[] = {100, 200, 300, 500, 800, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000, 8000, 10000};
    int total = 0;
    for (const int slot : stopped) total += prizes[slot];
    EXPECT_EQ(TextOf("push_push/result"), "Game over: " + Utils::GetGainNumberString(total) + " points");
    EXPECT_EQ(TextOf("push_push/side/total/num"), Utils::GetGainNumberString(total));
    EXPECT_EQ(TextOf("push_push/side/pushes/num"), "0");
    for (const char* other : {"push_push/area/track/lane/mountain", "push_push/area/track/lane/bed",
                              "push_push/area/progress", "push_push/side"})
        EXPECT_FALSE(Overlap(Find("push_push/result"), Find(other))) << "the result lies over " << other;
    Wait(0.5f);
    Screenshot("push_done");
}

}  // namespace
}  // namespace Fish
