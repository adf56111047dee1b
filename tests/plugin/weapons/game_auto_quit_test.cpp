/*
 * Checks the idle count that takes a player away from the table. GameAutoQuit counts its seconds
 * down while the game is played, shows the last ten in a tip and sends a single leave request when
 * they run out. The tests read the tip through Shown and the server's side through LeaveRequests.
 * They wait in whole seconds, so that each wait takes the count down by as many.
 */
#include "plugin/weapons/idle/game_auto_quit.h"

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/position.h"
#include "plugin/net/net_center.h"
#include "plugin/weapons/fire/auto_fire.h"
#include "tests/plugin/battle/battle_stage.h"
#include "tests/support/network/stepped_standin.h"

namespace Fish {
namespace {

/// The local player at a table with a server behind it, and the idle quit with its tip as the table scene has them.
class GameAutoQuitTest : public BattleStage {
protected:
    void SetUp() override {
        BattleStage::SetUp();
        Sit();
        // AutoFire is one shared instance, and while it shoots the count stands still, so it is
        // stopped both before and after a test.
        AutoFire::inst.StopAutoFire(false);
        standIn.ConnectTheSamplePlayer();
        quit = Build(
                   "{GameAutoQuit: {tipsNode: tip, tipsSecond: tip/second}, anchor: fill,"
                   " children: {tip: {use: ui_game/idle_quit_tip}}}")
                   ->Get<GameAutoQuit>();
        Step();
        // Throws away whatever was received during the setup, so that a test's first look starts
        // from zero.
        LeaveRequests();
    }

    void TearDown() override {
        AutoFire::inst.StopAutoFire(false);
        // The last test leaves the table and doesn't return to it.
        Game::playing = true;
        NetCenter::Shutdown();
        BattleStage::TearDown();
    }

    /// How many leave requests the server has got since the last look.
    size_t LeaveRequests() {
        // The order matters: the frame sends the request, Settle lets the server take it in, and
        // only then is it counted and forgotten.
        Step();
        standIn.Settle();
        const size_t count = standIn->fish.Received("table_call/leave").size();
        standIn->fish.ForgetReceived();
        return count;
    }

    /// The number that the tip shows; nothing while it is hidden.
    std::optional<int> Shown() const {
        if (!quit->tipsNode->IsActiveInHierarchy()) return std::nullopt;
        return std::stoi(quit->tipsSecond->text);
    }

    void Tap() {
        FingerDown(Position::UI2Screen({0, 0}));
        FingerUp();
    }

    SteppedStandIn standIn;
    Ref<GameAutoQuit> quit;
};

TEST_F(GameAutoQuitTest, TheLastTenSecondsAreCountedAndThenThePlayerLeaves) {
    EXPECT_EQ(quit->seconds, GameAutoQuit::kIdleSeconds);
    EXPECT_EQ(Shown(), std::nullopt);
    // The count starts at 600, so 589 seconds leave 11, one more than the tip shows.
    Wait(589);
    EXPECT_EQ(Shown(), std::nullopt) << "11 seconds left";
    std::vector<std::optional<int>> shown;
    for (int second = 0; second < 10; ++second) {
        Wait(1);
        shown.push_back(Shown());
    }
    EXPECT_THAT(shown, testing::ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_EQ(LeaveRequests(), 0U);
    Wait(1);
    EXPECT_EQ(Shown(), std::nullopt);
    EXPECT_EQ(LeaveRequests(), 1U);
    Wait(3);
    EXPECT_EQ(LeaveRequests(), 0U) << "the count has stopped for good";
    EXPECT_LE(quit->seconds, 0);
}

TEST_F(GameAutoQuitTest, ATouchStartsTheCountAgain) {
    // Setting the count directly saves waiting through the ten minutes.
    quit->seconds = 4;
    Wait(1);
    ASSERT_EQ(Shown(), 3);
    Tap();
    EXPECT_EQ(Shown(), std::nullopt);
    EXPECT_EQ(quit->seconds, GameAutoQuit::kIdleSeconds);
    Wait(2);
    EXPECT_EQ(quit->seconds, GameAutoQuit::kIdleSeconds - 2);
    EXPECT_EQ(LeaveRequests(), 0U);
}

TEST_F(GameAutoQuitTest, AutoFireHoldsTheCountAndItsSkillsRefillIt) {
    quit->seconds = 5;
    AutoFire::inst.isAutoFire = true;
    Wait(3);
    Tap();
    EXPECT_EQ(quit->seconds, 5) << "neither a second nor a touch counts while auto-fire shoots";
    AutoFire::inst.isAutoFire = false;
    Wait(1);
    EXPECT_EQ(Shown(), 4) << "the count goes on from where it stood";

    // Automatic skills do more than hold the count: it jumps from 4 back to its full length.
    Game::play->isSkillAuto = true;
    Wait(1);
    EXPECT_EQ(quit->seconds, GameAutoQuit::kIdleSeconds);
    EXPECT_EQ(Shown(), std::nullopt);
    Game::play->isSkillAuto = false;

    quit->seconds = 3;
    Game::playing = false;
    // One second more than the count had left, so a count that still ran would have sent the
    // player away.
    Wait(4);
    EXPECT_EQ(quit->seconds, 3) << "off the table nothing runs";
    EXPECT_EQ(LeaveRequests(), 0U);
}

}  // namespace
}  // namespace Fish
