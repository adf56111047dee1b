#include "engine/assets/scenes.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/field/robots/robot_model.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/net/net_center.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

/// What a robot sends, command by command. The offline table lends the seats and the fish; the server only listens.
class HostedRobot : public FishJourney {
protected:
    static constexpr int64_t kRobot = 10003;
    static constexpr int kSeat = 3;

    void SeatRobot() {
        Scenes::LoadNow("stage");
        LogIn();
        Scenes::LoadNow("guide");
        Destroy(Find("Canvas/guide"));  // the table alone, without the tutorial's steps
        Step();
        GameSingleMode::AddRobot();
        Game::fishManagerSingleMode->Clear();
        standIn->fish.SetSilent(true);
        Announce(Me::userId);
    }

    void Announce(int64_t host) {
        Command("send_robot_info",
                {{"userId", host}, {"robot_info", Json::Array({Json{{"robot_id", kRobot}, {"seat_id", kSeat}}})}});
    }

    void Fire(int type, int seconds) {
        Command("send_robot_fire_msg", {{"userId", kRobot}, {"fire_type", type}, {"fire_interval", seconds}});
    }

    // Wraps the result as a game command, then steps, so handling gets a frame before the caller
    // looks at anything.
    void Command(const char* action, Json result) {
        NetCenter::OnRecv(Json{{"cmd", "game"}, {"result", result.Set("action", action)}});
        Step();
    }

    /// What the server has had of that key since the last look.
    std::vector<Json> Take(const std::string& key) {
        const std::vector<Json> all = standIn->fish.Received(key);
        // The exchange stores the new count and yields the old one: with 3 seen and 5 received,
        // the last two are returned and 5 is kept. A key not asked for before starts at 0, so its
        // first look returns everything.
        return {all.begin() + std::exchange(seen_[key], std::ssize(all)), all.end()};
    }

private:
    std::map<std::string, ptrdiff_t> seen_;
};

TEST_F(HostedRobot, FiresAtItsWeaponsPaceForAsLongAsItIsToldAndHostedHere) {
    SeatRobot();
    EXPECT_TRUE(RobotModel::isMyRobot(kSeat) && Game::players->Get(kSeat)->isRobot);
    EXPECT_FALSE(RobotModel::isMyRobot(2));

    Fire(0, 1);
    // Half a second longer than the order, so the count also covers the time after it has run out.
    Wait(1.5f);
    const std::vector<Json> shots = Take("fire_verify");
    // Asserted, not expected, because the lines below index the first two shots.
    ASSERT_THAT(shots.size(), testing::AllOf(testing::Ge(4u), testing::Le(6u)));
    EXPECT_EQ(shots[1].GetInt("seatId"), kSeat);
    EXPECT_EQ(shots[1].GetInt("bulletId"), 2);
    EXPECT_EQ(shots[1]["x"], shots[0]["x"]) << "it holds its aim";

    // Fifteen seconds far outlast the waits below, so the silence after the host changes to 777
    // cannot come from an expired order.
    Fire(0, 15);
    Announce(777);
    // The result is dropped on purpose: this only moves the mark past shots sent before the
    // handover.
    Take("fire_verify");
    Wait(0.5f);
    EXPECT_THAT(Take("fire_verify"), testing::IsEmpty());

    // Nothing of it outlives the view.
    Announce(Me::userId);
    RobotModel::Inst().Release();
    Take("fire_verify");
    Wait(0.5f);
    EXPECT_THAT(Take("fire_verify"), testing::IsEmpty());
}

TEST_F(HostedRobot, LocksTheBestFishOnceAndReportsItsHitsAndSkills) {
    SeatRobot();
    Game::fishManagerSingleMode->Cache("school_1", 100, -5);
    Game::fishManagerSingleMode->Cache("boss_kraken", 500, -15);
    Step(2);
    Fire(1, 15);
    Wait(1);
    const std::vector<Json> locks = Take("table_call/skill/fish");
    // One lock after a whole second of firing, and on fish 500 although 100 was cached first.
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].GetInt("fId"), 500);
    EXPECT_EQ(locks[0].GetInt("seatId"), kSeat);

    // Seat 2 is not hosted here, so of these two hits only the robot's own may reach the server.
    GameViewSingleMode::inst->BulletHit(2, 1, 500, {0, 1});
    GameViewSingleMode::inst->BulletHit(kSeat, 1, 500, {0, 1});
    for (const int skill : {5111, 5110}) Command("send_robot_skill_msg", {{"userId", kRobot}, {"skill_type", skill}});
    EXPECT_EQ(Take("catch_verify").size(), 1u);
    const std::vector<Json> skills = Take("table_call/skill/shot");
    // Of the two skills commanded, only 5110 is passed on.
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].GetInt("skillId"), 5110);

    EventCenter::Trigger(Events::PLAYER_LEAVE, kRobot, kSeat);
    EXPECT_FALSE(RobotModel::isMyRobot(kRobot));
}

}  // namespace
}  // namespace Fish
