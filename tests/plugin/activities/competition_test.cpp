/*
 * Builds the competition widgets from short text descriptions and checks how they answer events,
 * presses and closing. A widget is first built on the stage and then stepped, and its public state
 * is read after a further step.
 */
#include "plugin/activities/events/competition/competition.h"

#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/ui.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

class CompetitionWidgets : public FishStage {};

TEST_F(CompetitionWidgets, AnAnimationIsPlayedByItsIndexWithinTheCache) {
    const Ref<Node> node = Build(R"(
competitionAnimation: {ani: .}
Animator:
  default: none
  states:
    first: {length: 1}
    second: {length: 1}
)");
    Step();
    const Ref<competitionAnimation> animation = node->Get<competitionAnimation>();
    EXPECT_THAT(animation->names, testing::ElementsAre("first", "second"));
    // With two cached names the valid indexes are 0 and 1, so -1 and 2 are the nearest values
    // outside either end. Both must be logged and leave the animator without a state.
    for (const int index : {-1, 2}) {
        EventCenter::Trigger("play_com_ani_with_index", {Value(index)});
        EXPECT_TRUE(WasLogged("play animation overflow cache  id = " + std::to_string(index) + ", cacheCnt = 2"));
    }
    EXPECT_EQ(node->Get<Animator>()->CurrentState().name, "") << "nothing played";
    EventCenter::Trigger("play_com_ani_with_index", {Value(1)});
    Step();
    EXPECT_EQ(node->Get<Animator>()->CurrentState().name, "second");
}

TEST_F(CompetitionWidgets, TheTipStaysForAPressOnItsEdgeAndTheBoxWindowGoesAtOnceInTheLobby) {
    // The area is centred on the point across: 500 - 160 = 340 for a width of 320, and 500 - 60 =
    // 440 for the small width of 120.
    const Rect wide = customeRewardInfoTip::KeepArea({500, 300}, false);
    EXPECT_EQ(wide, (Rect{340, 310, 320, 81})) << "from 10 above the point, upwards";
    const Rect small = customeRewardInfoTip::KeepArea({500, 300}, true);
    EXPECT_EQ(small, (Rect{440, 300, 120, 85}));

    const Restoring<std::string> scene{Global::currentScene};
    Global::currentScene = "lobby";
    const Ref<Node> window = Build("competitionGetBoxRewards: {gifts: [gift]}\nchildren: {gift: {}}");
    window->Get<competitionGetBoxRewards>()->CloseWnd();
    // The node goes during a step, after which the held reference tests false.
    Step();
    EXPECT_FALSE(window) << "no flights in the lobby";
}

}  // namespace
}  // namespace Fish
