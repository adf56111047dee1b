/*
 * Checks the offline table's rules for pausing, paying for shots, robots and seats, then fills it
 * with fish for a screenshot. Both journeys open the table with a fixed balance and put shots
 * straight into the bullet manager instead of touching the screen. The first is one chain: the
 * fish, its position and the pause time noted early on are compared again after the table resumes.
 */
#include "engine/assets/scenes.h"
#include "engine/base/random.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class OfflineTableJourney : public FishStage {
protected:
    static constexpr int kGold = 5000;

    Ref<GameViewSingleMode> OpenTable() {
        Me::userId = 10001;
        GameSingleMode::gold = kGold;
        Scenes::LoadNow("guide");
        Destroy(Find("Canvas/guide"));  // the table alone, without the tutorial's steps
        Step();
        return GameViewSingleMode::inst;
    }

    // The seat must be taken, because its player's current weapon is read here; seats 2 and up
    // therefore need AddRobot first. The fish id is the shot's target, left at 0 for a shot that
    // names none.
    static void QueueShot(int seatId, int fishId = 0) {
        Game::bulletManager->Cache(seatId, 0, false, Game::players->Get(seatId)->curWeapon, fishId, {});
    }
};

JOURNEY(OfflineTableJourney, OfflineTable) {
    const Ref<GameViewSingleMode> view = OpenTable();
    ASSERT_TRUE(Game::playing && Game::isSingleMode);
    EXPECT_FALSE(Game::players->Get(2));
    EXPECT_THAT(FindAll("player_waitting_panel"), testing::IsEmpty()) << "an empty seat waits for nobody";
    WaitUntil("the tutorial's fish swim", [&] { return view->GetFishesInScreen().size() >= 6; });

    // A pause holds the fish that swim and those that wait.
    const Ref<FishNode> fish = view->GetFishesInScreen().front();
    const int fishId = fish->fishId;
    view->StopMove();
    const double pausedAt = Game::play->frozenBgnTime;
    const Vec2 stood = view->GetFishPosUI(fishId);
    const int entered = view->fishRoot->ChildCount();
    Wait(4);
    // A second pause within the first must not move its start time, which ContinueMove is given
    // later on.
    view->StopMove();
    EXPECT_EQ(Game::play->frozenBgnTime, pausedAt);
    EXPECT_EQ(view->GetFishPosUI(fishId), stood);
    EXPECT_EQ(view->fishRoot->ChildCount(), entered);

    // The player's shot is paid for at once, and hits.
    Game::play->lastFirePtUI = stood;
    QueueShot(1);
    WaitFor("bullet_1");
    EXPECT_EQ(Game::players->me()->gold, kGold - 10);
    EXPECT_EQ(Me::gold, kGold - 10);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, kGold - 10);
    WaitFor("net_1");

    // Robots fire only at the player's locked fish, and at their own cost.
    GameSingleMode::AddRobot();
    // The player has locked no fish yet, so the robot's shot must cost nothing and its gold stays
    // at 3000.
    QueueShot(2, 3);
    Wait(0.5f);
    EXPECT_EQ(Game::players->Get(2)->gold, 3000);
    const int lockedId = view->GetFishesInScreen().back()->fishId;
    Game::players->me()->lockFishId = lockedId;
    for (int seatId = 2; seatId <= kSeatCount; ++seatId) QueueShot(seatId, 3);
    // Two frames are enough for the three robots' bullets to appear, and they are counted while
    // still in flight. Seat 4 pays 20 of its 3000, while the player stays at 5000 - 10 = 4990.
    Step(2);
    EXPECT_EQ(FindAll("bullet_1").size(), 3u);
    EXPECT_EQ(Game::players->Get(4)->gold, 2980);
    EXPECT_EQ(Me::gold, kGold - 10);

    EventCenter::Trigger(Events::PLAYER_LEAVE, int64_t{10003}, 3);
    Step();
    EXPECT_THAT(FindAll("player_waitting_panel"), testing::SizeIs(1)) << "the seat that was left";
    EXPECT_THAT(FindAll("seat_3/player_battery"), testing::IsEmpty());

    view->ContinueMove(pausedAt, pausedAt + 5);
    Wait(3);
    EXPECT_NE(view->GetFishPosUI(fishId), stood);
    // Fish 130 must still be waiting after the table has resumed, with its entry time ahead of the
    // clock.
    EXPECT_GT(Game::fishManagerSingleMode->GetByFishId(130)->enterTime, Utils::GetServerTimeElapse());

    Scenes::LoadNow("stage");
    EXPECT_FALSE(Game::playing || Game::isSingleMode);
}

JOURNEY(OfflineTableJourney, CrowdedTable) {
    // The offline table decides its own catches; this crowd is to stay whole.
    Random::SetSource([] { return 0.999; });
    const Ref<GameViewSingleMode> view = OpenTable();
    GameSingleMode::AddRobot();
    // The id is raised before each call, so the first track starts at 2000 and the fourth,
    // boss_longgui, at 5000, which is the fish marked as locked below.
    int firstFishId = 1000;
    for (const char* track :
         {"group_01", "group_05", "school_2", "boss_longgui", "bonus_1205", "bonus_1303", "special_bomb"})
        Game::fishManagerSingleMode->Cache(track, firstFishId += 1000, track[0] == 'g' ? -8 : 4);
    Wait(14);
    view->SetFishLockMark(5000, true);
    Game::play->lastFirePtUI = {-60, 20};
    for (int shot = 0; shot < 5; ++shot)
        for (int seatId = 1; seatId <= kSeatCount; ++seatId) QueueShot(seatId);
    Wait(0.9f);
    EXPECT_GT(view->GetFishesInScreen().size(), 30u);
    EXPECT_TRUE(IsShown("1506/lock_mark"));
    Screenshot("crowded_table");
}

}  // namespace
}  // namespace Fish
