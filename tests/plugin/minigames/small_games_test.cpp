/*
 * Checks three small games, first through their rules alone and then on their loaded pages. The
 * plain tests call the stacking score and the push game's power and prediction directly, with no
 * stage. The page tests load a prefab under the canvas, drive it with presses, holds and waits,
 * and read back its nodes, fields and events. Some state is reached through the class and not the
 * page, such as the jump game's input switches, so those tests set what they need before they
 * start.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/minigames/small_games/jump/jump_main.h"
#include "plugin/minigames/small_games/push/push_push_move.h"
#include "plugin/minigames/small_games/stack_up/stack_up.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

TEST(StackUp, EachLandingAddsTheLinesBelowItsHeight) {
    StackUp game;
    game.InitRewardDict();
    ASSERT_EQ(game.rewardDict.size(), 6u);
    EXPECT_EQ(game.rewardDict.at(300), 24345);
    EXPECT_EQ(game.rewardDict.at(700), 9183022);
    // The score is a running total, and a landing pays again for lines passed before. At 260 it
    // gains 12000; at 370 it gains 12000 + 24345, which makes 48345; at 470 it gains those two and
    // 26690, which makes 111380.
    const std::pair<float, float> landings[] = {{75, 0},       {135, 0},      {260, 12000},  {370, 48345},
                                                {470, 111380}, {545, 256661}, {715, 9667987}};
    for (const auto& [height, score] : landings) {
        game.curHeight = height;
        game.SetScore();
        EXPECT_EQ(game.curScore, score) << height;
    }
    // The result includes the score so far, so a height of exactly 200, which passes no line,
    // gives back curScore unchanged.
    EXPECT_EQ(game.GetScoreByHeight(200), game.curScore) << "a line counts only once it is passed";
    game.NewGame();
    EXPECT_EQ(game.curScore, 0);
    EXPECT_EQ(game.curHeight, 0);
}

TEST(PushPushMove, AFlicksPowerIsItsSpeedOnTheScreen) {
    // 200 pixels in 0.1 s is 2000 a second, and 2000 / 45 is 44.44. A screen of 1280 halves the
    // distance in design units, so the next case gives 22.22.
    EXPECT_NEAR(*PushPushMove::FlickPower(200, 0.1f, 640), 44.44f, 0.01f);
    EXPECT_NEAR(*PushPushMove::FlickPower(-200, 0.1f, 1280), 22.22f, 0.01f) << "either way, in design units";
    EXPECT_EQ(PushPushMove::FlickPower(200, 0, 640), std::nullopt) << "a flick without time is refused";
    EXPECT_EQ(*PushPushMove::FlickPower(10000, 0.02f, 640), 300) << "capped";
    Settings::Set("push_push.max_power", 80);
    EXPECT_EQ(*PushPushMove::FlickPower(10000, 0.02f, 640), 80);
    // An empty value takes the place of the 80, so that this cap does not carry over into later
    // tests.
    Settings::Set("push_push.max_power", Json());
}

TEST(PushPushMove, ThePredictionEndsAndBouncesAtBothEnds) {
    // Fourteen widths span the track, which gives slots 0 to 14: a push that does not move from
    // 6.932 stays in slot 14.
    const float width = 6.932f / 14;
    EXPECT_EQ(PushPushMove::Predict(1, 0, 6.932f, width).slot, 0) << "too weak to move";
    EXPECT_EQ(PushPushMove::Predict(1, 6.932f, 6.932f, width).slot, 14);
    const PushOutcome strong = PushPushMove::Predict(74.5f, 0, 6.932f, width);
    EXPECT_TRUE(strong.touched);
    EXPECT_GE(strong.slot, 0);
    EXPECT_LE(strong.slot, 14);
    const PushOutcome huge = PushPushMove::Predict(1e9f, 0, 6.932f, width);
    EXPECT_TRUE(huge.touched) << "a bounded number of steps, even for an absurd power";
}

/// A game's page on its own, as the activity window places it.
class SmallGamePage : public FishStage {
protected:
    Ref<Node> Open(std::string_view bundle, std::string_view page) {
        const Ref<Node> node = Asset::LoadPrefab(Find("Canvas"), bundle, page);
        Step();
        return node;
    }
};

TEST_F(SmallGamePage, ABoxOffByHalfTheLowerBoxsWidthFalls) {
    const Ref<Node> page = Open("ui_stack_up", "stack_up");
    Press("stack_up/rule/start");
    const auto field = WaitFor("stack_up/play/field")->Get<StackUpModel>();
    // Each line of the ladder shows what passing it adds at a landing, and the ladder rises line by line.
    const char* worth[] = {"12,000", "24,345", "26,690", "82,246", "83,023", "9,183,022"};
    for (int line = 1; line <= 6; ++line)
        EXPECT_EQ(TextOf(Format("stack_up/play/ladder/line{0}/reward", line)), worth[line - 1]) << line;
    WaitUntil("a box is carried", [] { return StackUp::inst()->isCanPutDown; });
    const Ref<Node> base = field->usedBox.front();
    const float half = 0.5f * base->LocalScale().x;
    // A tween still running on the mascot would move it away from the position set next.
    Tween::KillAll(field->mascot_node);
    // The carried box is centred over the lower box's edge, half a width off, which is already too
    // far to stay up.
    field->mascot_node->SetLocalPosition({base->LocalPosition().x + half, 1.6f, 0});
    Press("stack_up/play/view/drop");
    Press("stack_up/play/view/drop");  // While it falls: nothing.
    EXPECT_FALSE(field->isSuccess);
    WaitFor("stack_up/play/view/result");
    EXPECT_EQ(TextOf("stack_up/play/view/result"), "It fell off! Score 0");
    EXPECT_FALSE(IsShown("stack_up/play/view/drop"));

    // The end's other go starts again from the ground.
    Press("stack_up/play/view/over/again");
    WaitUntilGone("stack_up/play/view/over");
    WaitUntil("a box is carried again", [] { return StackUp::inst()->isCanPutDown; });
    // The ground counts as height 75, below the first line at 200, so the new round starts without
    // a score.
    EXPECT_EQ(StackUp::inst()->curHeight, 75);
    EXPECT_TRUE(IsShown("stack_up/play/view/drop"));
    EXPECT_TRUE(Find<StackUpView>("stack_up")->scrollView) << "the rules' scroll view is the page's";
    Destroy(page);
}

TEST_F(SmallGamePage, AnEmptyChargeLeavesTheAimingDotsAsTheyAre) {
    const Ref<Node> page = Open("ui_jump_jump", "jump_jump");
    const auto jump = Find<JumpMain>("jump_jump/area");
    JumpMain::EnableInputState(true);
    JumpMain::LineInputState(true);
    Hold("jump_jump/area");
    EXPECT_TRUE(jump->_sliderInput);
    // An assertion, since the loop below skips empty entries and would pass even if no dot were
    // there.
    ASSERT_TRUE(jump->lineChild[7]);
    for (const Ref<Node>& dot : jump->lineChild)
        if (dot) EXPECT_EQ(dot->LocalScale().x, 1);
    Wait(0.6f);
    // 0.6 s of holding gives 1.2 * 0.6 * 0.75 = 0.54, and the first dot's scale is then 1.2 /
    // 0.54, about 2.2. At zero charge that division has no finite result, which is why the dots
    // must still be at 1 above.
    EXPECT_NEAR(jump->Charge(), 1.2f * 0.6f * 0.75f, 0.05f);
    EXPECT_NEAR(jump->lineChild[0]->LocalScale().x, 1.2f / jump->Charge(), 0.01f);
    FingerUp();
    EXPECT_FALSE(JumpMain::_enableInput) << "the scripts switch it on again";
    Hold("jump_jump/area");
    EXPECT_FALSE(jump->_sliderInput) << "a press while input is off does nothing";
    FingerUp();
    Destroy(page);
}

TEST_F(SmallGamePage, OnlyThePushsFirstBounceAtTheMountainIsHeard) {
    const Ref<Node> page = Open("ui_push_push", "push_push");
    const auto push = Find<PushPushMove>("push_push/area/track");
    int mountains = 0, ends = 0;
    // Both handlers write to the local counters by reference, so they must not be called once this
    // test has returned.
    EventCenter::Listen(Events::EVT_PUSH_PUSH_TOUCH_MOUNTAIN, {page, [&] { ++mountains; }});
    EventCenter::Listen(Events::EVT_PUSH_PUSH_MOVE_END, {page, [&] { ++ends; }});
    // The strongest push runs up and down the track several times.
    push->InitGame();
    // 300 is the default cap on a flick's power. Setting it and isMoveing by hand starts the push
    // without a gesture.
    push->power = 300;
    push->isMoveing = true;
    float braking = 0;
    while (push->isMoveing) {
        Step();
        // The peak is kept because the value is sampled after each step and may have dropped again
        // by the time the push stops.
        if (push->collideDrag > braking) braking = push->collideDrag;
    }
    EXPECT_GE(braking, 30) << "it bounced off both ends more than once, each time braking";
    EXPECT_EQ(mountains, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(push->isTouchMountain, 1);
    Destroy(page);
}

}  // namespace
}  // namespace Fish
