#include "plugin/battle/table/arena.h"

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "plugin/activities/events/arena/arena_lobby.h"
#include "plugin/activities/events/arena/arena_table.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/plugin/battle/skill_stage.h"

namespace Fish {
namespace {

class ArenaStage : public SkillStage {
protected:
    void SetUp() override {
        SkillStage::SetUp();
        Arena::inst() = Arena{};
        Arena::inst().matchList = {{.rid = 28010, .sceneName = "arena_reef", .type = "1"}};
        Arena::arenaTaskScore = 0;
    }

    void TearDown() override {
        Arena::inArena = false;
        SkillStage::TearDown();
    }

    /// A match table with the local player at seat 1.
    void SitAtMatch() {
        Arena::inArena = true;
        Sit();
        Build("{ArenaView: {}}");
        Step(2);
    }

    void Task(const char* action, int score, int timeLong = 60) {
        Receive("tlmt_task", {{"action", action}, {"taskId", 1}, {"score", score}, {"timeLong", timeLong}});
    }

    static void SyncScore(int score) { EventCenter::Trigger(Events::ARENA_SYNC_SCORE, 1, score); }
};

TEST_F(ArenaStage, AWonTasksBonusIsShownWhenItsCupLandsAndALostTaskTakesNothingOff) {
    SitAtMatch();
    Task("ready", 300);
    Task("start", 300);
    WaitFor("arena_task_title");
    Task("finish", 300);
    SyncScore(1500);
    EXPECT_EQ(Arena::arenaScore, 1200) << "the bonus is already in the server's score";
    Wait(7.2f);
    EXPECT_EQ(Arena::arenaScore, 1500);
    EXPECT_FALSE(Arena::inst().isArenaTaskRewardEnd);

    Task("ready", 200);
    Task("start", 200);
    Task("finish", 0);
    EXPECT_TRUE(IsShown("arena_failure"));
    EXPECT_FALSE(Arena::inst().isArenaTaskRewardEnd);
    Task("ready", 400);
    SyncScore(1600);
    EXPECT_EQ(Arena::arenaScore, 1600) << "a lost task leaves no correction for the next one";
}

TEST_F(ArenaStage, AFinishWithoutItsStartOnlySaysThatTheTaskWasLost) {
    SitAtMatch();
    Task("finish", 0);
    EXPECT_FALSE(IsShown("arena_task_title"));
    EXPECT_TRUE(IsShown("arena_failure"));
}

TEST_F(ArenaStage, TheTasksClockCountsDownAndStopsAtZero) {
    SitAtMatch();
    Task("start", 100, 60);
    const Ref<ArenaTaskPanel> panel = Find<ArenaTaskPanel>("arena_task_title");
    EXPECT_EQ(panel->textTime->text, "00:59") << "the first tick comes at once";
    Wait(0.97f * 59 + 1.5f);  // Each tick waits for a frame as well.
    EXPECT_EQ(panel->textTime->text, "00:00");
    EXPECT_EQ(panel->leftTime, 0);
    Wait(2);
    EXPECT_EQ(panel->leftTime, 0);
    EXPECT_EQ(ArenaTaskPanel::FormatTime(61), "01:01");
}

TEST_F(ArenaStage, TheSignUpCheckNamesWhatIsMissing) {
    HandlerPlayerProperty::inst()->gold = 200000;
    Arena::inst().matchList.front().sceneName = "no such scene";
    EXPECT_EQ(ArenaMain::GetChallengeState(), 0);
    Step();
    EXPECT_FALSE(IsShown("message_box")) << "a room that the tables lack is refused in silence";

    Arena::inst().matchList.front().sceneName = "arena_reef";
    Me::weaponId = 2101;
    EXPECT_EQ(ArenaMain::GetChallengeState(), 0);
    WaitForText(ArenaMain::kNeedsCannonText);
    Press("message_box/anchor/ok");

    Me::weaponId = 2123;
    EXPECT_EQ(ArenaMain::GetChallengeState(), 1);
    HandlerPlayerProperty::inst()->gold = 99999;
    EXPECT_EQ(ArenaMain::GetChallengeState(), 0);
    WaitForText(ArenaMain::kNeedsGoldText);
}

TEST_F(ArenaStage, AnEntryReplyIsARefusalWithItsReason) {
    Receive("match_enter", {{"reason", 4}});
    WaitForText("非常抱歉，您再次报名需要的钻石不足，无法参赛。");
}

TEST_F(ArenaStage, TheOpenRewardListIsRefreshedAndNotOpenedTwice) {
    const engine::Json twoPrizes{
        {"lst",
         engine::Json::Array(
             {engine::Json{{"rank", 1}, {"stime", 0}, {"etime", 0}, {"rwx", engine::Json::Object()}},
              engine::Json{{"rank", 7}, {"stime", 1700000000}, {"etime", 1700050000}, {"rwx", {{"item:13106", 3}}}}})},
        {"goto", engine::Json::Array({engine::Json{{"state", 0}}})}};
    Receive("match_reward_list", twoPrizes);
    WaitFor("arena_reward_cell[2]");
    EXPECT_EQ(TextOf("arena_reward_cell[0]/time"), "--");
    EXPECT_EQ(TextOf("arena_reward_cell[1]/prize"), "3个Bronze Laser");
    EXPECT_EQ(TextOf("arena_reward_cell[2]/button/label"), "挑战");
    Receive("match_reward_list",
            {{"lst", engine::Json::Array()}, {"goto", engine::Json::Array({engine::Json{{"state", 0}}})}});
    EXPECT_EQ(FindAll("arena_reward").size(), 1u);
    EXPECT_EQ(FindAll("arena_reward_cell").size(), 1u);
    Press("arena_reward/anchor/close");
    WaitUntilGone("arena_reward");
    EXPECT_FALSE(Arena::inst().matchRewardInfo);
}

}  // namespace
}  // namespace Fish
