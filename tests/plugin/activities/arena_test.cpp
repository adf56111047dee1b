/*
 * Plays the client's side of a prize match against made-up server messages and events, with the
 * local player at seat 1. A test seats the player with SitAtMatch, then either sends a message
 * through Receive or triggers the event that such a message would lead to, and reads the outcome
 * from Arena's shared fields and from the nodes on the screen. Sign-up, entry and reward tests
 * need no table and leave out the seating. Arena's state is static and outlives a test, so the
 * fixture puts it back around each one.
 */
#include "plugin/battle/table/arena.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/arena/arena_lobby.h"
#include "plugin/activities/events/arena/arena_table.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/plugin/battle/skill_stage.h"

namespace Fish {
namespace {

class ArenaStage : public SkillStage {
protected:
    // Assigning a new Arena replaces the instance's fields alone; arenaTaskScore is static and
    // needs its own reset, or a bonus still pending from one test would be taken off the scores of
    // the next. The single room in matchList is the one that the sign-up test alters.
    void SetUp() override {
        SkillStage::SetUp();
        Arena::inst() = Arena{};
        Arena::inst().matchList = {{.rid = 28010, .sceneName = "arena_reef", .type = "1"}};
        Arena::arenaTaskScore = 0;
    }

    // The flag is cleared here for all tests, whether or not they sat down, so that what runs next
    // does not believe it is in a match.
    void TearDown() override {
        Arena::inArena = false;
        SkillStage::TearDown();
    }

    /// A match table with the local player at seat 1, who has those goals still open and bullets left.
    void SitAtMatch(std::vector<int> openGoals = {}, int bullets = 2000) {
        // The order matters: the flag is up before the player is seated, and goals and bullets are
        // in place before ArenaView is built, so the view starts from them. The display can be
        // looked up only after the view exists.
        Arena::inArena = true;
        SitWithEffects();
        Game::players->me()->dailyTask = std::move(openGoals);
        Game::players->me()->leftBullet = bullets;
        Build("{ArenaView: {}}");
        Step(2);
        display = Find<ArenaScore>("arena_pro_left");
    }

    // Filled by SitAtMatch, so a test that reads it must sit down first.
    Ref<ArenaScore> display;

    // One step of the timed task: "ready", "start" or "finish". On a finish the score is the bonus
    // won, and 0 means that the task was lost.
    void Task(const char* action, int score, int timeLong = 60) {
        Receive("tlmt_task", {{"action", action}, {"taskId", 1}, {"score", score}, {"timeLong", timeLong}});
    }

    // Triggers the event for seat 1 directly, without a server message. The score is the new total
    // and not an increment.
    static void SyncScore(int score) { EventCenter::Trigger(Events::ARENA_SYNC_SCORE, 1, score); }
};

TEST_F(ArenaStage, AWonTasksBonusIsShownWhenItsCupLandsAndALostTaskTakesNothingOff) {
    SitAtMatch();
    Task("ready", 300);
    Task("start", 300);
    WaitFor("arena_task_title");
    Task("finish", 300);
    SyncScore(1500);
    // The total of 1500 includes the bonus of 300, which is held back until the cup lands: 1500 -
    // 300 = 1200.
    EXPECT_EQ(Arena::arenaScore, 1200) << "the bonus is already in the server's score";
    Wait(7.2f);
    EXPECT_EQ(Arena::arenaScore, 1500);
    EXPECT_FALSE(Arena::inst().isArenaTaskRewardEnd);

    // The second task offers 200 and is lost. Were its 200 still held back, the total of 1600
    // below would show as 1400.
    Task("ready", 200);
    Task("start", 200);
    Task("finish", 0);
    EXPECT_TRUE(IsShown("arena_failure"));
    EXPECT_FALSE(Arena::inst().isArenaTaskRewardEnd);
    Task("ready", 400);
    SyncScore(1600);
    EXPECT_EQ(Arena::arenaScore, 1600) << "a lost task leaves no correction for the next one";
}

// A client that missed the start has no task panel to close, so the finish must cope without one
// and still give the notice.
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
    // A tick comes every 0.97 seconds. The first, at once, shows 59, so zero is due 59 ticks
    // later, after 57.23 seconds; this wait ends 0.1 seconds before that and the next one 0.1
    // seconds after it.
    Wait(0.97f * 59 - 0.1f);
    EXPECT_EQ(panel->textTime->text, "00:01");
    Wait(0.2f);
    EXPECT_EQ(panel->textTime->text, "00:00");
    EXPECT_EQ(panel->leftTime, 0);
    // Two more ticks' time shows that the clock does not run on below zero.
    Wait(2);
    EXPECT_EQ(panel->leftTime, 0);
    EXPECT_EQ(ArenaTaskPanel::FormatTime(61), "01:01");
}

TEST_F(ArenaStage, TheSignUpCheckNamesWhatIsMissing) {
    // Gold is ample at first, so the first two refusals can come only from the room and the
    // cannon.
    HandlerPlayerProperty::inst()->gold = 200000;
    Arena::inst().matchList.front().sceneName = "no such scene";
    EXPECT_EQ(ArenaMain::GetChallengeState(), 0);
    // Gives a wrongly opened box a frame to appear in before its absence is checked.
    Step();
    EXPECT_FALSE(IsShown("message_box")) << "a room that the tables lack is refused in silence";

    Arena::inst().matchList.front().sceneName = "arena_reef";
    Me::weaponId = 2101;
    EXPECT_EQ(ArenaMain::GetChallengeState(), 0);
    WaitForText("unlock the x1000 cannon first");
    Press("message_box/anchor/ok");

    Me::weaponId = 2123;
    EXPECT_EQ(ArenaMain::GetChallengeState(), 1);
    // One short of the 100,000 needed, with the room and the cannon now in order.
    HandlerPlayerProperty::inst()->gold = 99999;
    EXPECT_EQ(ArenaMain::GetChallengeState(), 0);
    WaitForText("you need at least 100,000 gold to enter the prize match");
}

TEST_F(ArenaStage, AnEntryReplyIsARefusalWithItsReason) {
    // The reason picks the text: 4 stands for too few diamonds.
    Receive("match_enter", {{"reason", 4}});
    WaitForText("Sorry, you do not have the diamonds to enter again.");
}

// A refused claim, with its lines or without them, says so and pays nothing: the gold of its lines never reaches the
// screen, not even when their credits would have run out. An accepted one shows its lines and pays them.
TEST_F(ArenaStage, ARefusedRewardClaimPaysNothing) {
    HandlerPlayerProperty::inst();  // The counters, which pay the credits out.
    std::vector<int64_t> told;
    // Keeps each reported amount and not just the last, so that gold shown for a moment and taken
    // back would be noticed too.
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG,
                        {&listener, [&](int64_t, int64_t gold, bool) { told.push_back(gold); }});
    const engine::Json lines = engine::Json::Array({engine::Json{{"name", "user:chip"}, {"count", 500}}});
    Receive("match_reward", {{"reason", 3}, {"reward", lines}});
    WaitForText("The reward could not be collected.");
    Wait(41);
    // Each also holds for an empty list: no report at all is as good as reports of the unchanged
    // gold.
    EXPECT_THAT(told, testing::Each(Me::gold)) << "the refused lines were credited";
    Press("message_box/ok");
    WaitUntilGone("message_box");

    Receive("match_reward", {{"reason", 3}});  // A refusal need not list what it refused.
    WaitForText("The reward could not be collected.");
    Press("message_box/ok");

    Receive("match_reward", {{"reason", 0}, {"reward", lines}});
    WaitFor("reward_5");
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    // The 500 shows on top of Me::gold, which the claim itself has not raised.
    EXPECT_THAT(told, testing::Contains(Me::gold + 500));
}

TEST_F(ArenaStage, TheOpenRewardListIsRefreshedAndNotOpenedTwice) {
    // The window lists the prizes first and the "goto" entries after them: two and one make three
    // cells, so the last has index 2. A start time of 0 shows as "--".
    const engine::Json twoPrizes{
        {"lst",
         engine::Json::Array(
             {engine::Json{{"rank", 1}, {"stime", 0}, {"etime", 0}, {"rwx", engine::Json::Object()}},
              engine::Json{{"rank", 7}, {"stime", 1700000000}, {"etime", 1700050000}, {"rwx", {{"item:13106", 3}}}}})},
        {"goto", engine::Json::Array({engine::Json{{"state", 0}}})}};
    Receive("match_reward_list", twoPrizes);
    WaitFor("arena_reward_cell[2]");
    EXPECT_EQ(TextOf("arena_reward_cell[0]/time"), "--");
    EXPECT_EQ(TextOf("arena_reward_cell[1]/prize"), "3 × Bronze Laser");
    EXPECT_EQ(TextOf("arena_reward_cell[2]/button/label"), "Play");
    // Sent while the window is open: its old cells must go, leaving the one "goto" cell in the
    // same window.
    Receive("match_reward_list",
            {{"lst", engine::Json::Array()}, {"goto", engine::Json::Array({engine::Json{{"state", 0}}})}});
    EXPECT_EQ(FindAll("arena_reward").size(), 1u);
    EXPECT_EQ(FindAll("arena_reward_cell").size(), 1u);
    Press("arena_reward/anchor/close");
    WaitUntilGone("arena_reward");
    EXPECT_FALSE(Arena::inst().matchRewardInfo);
}

TEST_F(ArenaStage, GoalMarkersFollowTheScoreAndTheSecondWaitsForAThousand) {
    SitAtMatch({800, 3000});
    EXPECT_TRUE(display->reward1->IsActiveSelf());
    EXPECT_FALSE(display->reward2->IsActiveSelf());
    SyncScore(400);
    // The marker moves down 330 units in proportion to the score: 400 of 800 is half, hence -165.
    EXPECT_FLOAT_EQ(display->reward1->LocalPosition().y, -165);
    EXPECT_FALSE(display->reward2->IsActiveSelf()) << "not before the score passes 999";
    SyncScore(1000);
    EXPECT_TRUE(display->stage1);
    EXPECT_FALSE(display->reward1->IsActiveSelf());
    EXPECT_TRUE(display->reward2->IsActiveSelf());
    // The second marker's share is counted from zero and not from the first goal: 1000 of 3000
    // gives -110.
    EXPECT_FLOAT_EQ(display->reward2->LocalPosition().y, 1000.0f / 3000 * -330);
}

TEST_F(ArenaStage, OneSyncPastBothGoalsPaysTheDiamondsAndThenTheGold) {
    SitAtMatch({800, 3000});
    HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
    const int64_t gold = shown.gold, diamonds = shown.diamond;
    // A single total jumps over 800 and 3000, so both stages must be handled in one call. The
    // first goal pays 20 diamonds and the second 50,000 gold.
    SyncScore(3500);
    EXPECT_TRUE(display->stage1 && display->stage2);
    EXPECT_FALSE(display->reward1->IsActiveSelf() || display->reward2->IsActiveSelf());
    EXPECT_TRUE(IsShown("diamond_fly"));
    WaitUntil(
        "the diamonds land", [&] { return shown.diamond == diamonds + 20; }, 3);
    WaitUntil(
        "the gold lands", [&] { return shown.gold == gold + 50000; }, 5);
}

TEST_F(ArenaStage, GoalsReachedBeforeTodayShowNoMarkerAndPayNothing) {
    // The list holds the goals still open, so an empty one means that no score, however high, has
    // anything left to pay.
    SitAtMatch({});
    EXPECT_FALSE(display->reward1->IsActiveSelf() || display->reward2->IsActiveSelf());
    SyncScore(5000);
    Step();
    EXPECT_FALSE(IsShown("diamond_fly"));
}

TEST_F(ArenaStage, TheBulletGaugeTakesItsColourFromTheShareLeft) {
    SitAtMatch();
    // Pairs on either side of both borders. Of the 2000 bullets given at the start, 1200 is 60
    // percent and already yellow, and 800 is 40 percent and already red.
    const std::pair<int, const char*> cases[] = {
        {1201, "arena_img_green"}, {1200, "arena_img_yellow"}, {801, "arena_img_yellow"}, {800, "arena_img_red"}};
    for (const auto& [bullets, sprite] : cases) {
        EventCenter::Trigger(Events::ARENA_SYNC_BULLET, 1, bullets);
        EXPECT_EQ(Arena::leftBullet, bullets);
        EXPECT_THAT(display->bulletBg->sprite->name, testing::HasSubstr(sprite)) << bullets;
    }
    EventCenter::Trigger(Events::ARENA_SYNC_BULLET, 2, 5);
    EXPECT_EQ(Arena::leftBullet, 800) << "another seat's stock is not ours";
    // A shot with an empty stock must leave it at 0 and not at -1. This event names the player by
    // user id, where the sync names the seat.
    EventCenter::Trigger(Events::ARENA_SYNC_BULLET, 1, 0);
    EventCenter::Trigger(Events::PLAYER_FIRE, Me::userId);
    EXPECT_EQ(Arena::leftBullet, 0);
}

TEST_F(ArenaStage, ARivalsPanelShowsItsStockAndNeverCountsBelowZero) {
    SitAtMatch();
    const PlayerPtr rival = Game::players->Get(2);
    // One bullet and two shots: the second must not bring the panel to -1.
    rival->leftBullet = 1;
    rival->score = 40;
    LoadArenaProperties(UI::canvas, rival);
    const Ref<ArenaPlayerProperties> panel = Find<ArenaPlayerProperties>("arena_property");
    EventCenter::Trigger(Events::EVT_ARENA_SUB_BULLET, 2);
    EventCenter::Trigger(Events::EVT_ARENA_SUB_BULLET, 2);
    EXPECT_EQ(panel->Text_Bullet->text, "0");
    EventCenter::Trigger(Events::ARENA_SYNC_SCORE, 2, 90);
    // The local player's score goes out on the same event, and the rival's panel must pass it
    // over.
    EventCenter::Trigger(Events::ARENA_SYNC_SCORE, 1, 999);
    EXPECT_EQ(panel->Text_Score->text, "90");
}

TEST_F(ArenaStage, AMatchCutShortByTheDaysEndSaysSoAndEndsNoResult) {
    SitAtMatch();
    Record({"arena_end", "arena_abortion"});
    Receive("match_result", {{"reason", 1}});
    WaitForText("The match ended at 24:00 before you finished it.");
    // Take hands over what was recorded since the last call, so this also proves that no arena_end
    // came with the abortion.
    EXPECT_THAT(Take(), testing::ElementsAre("arena_abortion"));
    Receive("match_result", {{"rank", 3}, {"score", 700}});
    EXPECT_THAT(Take(), testing::ElementsAre("arena_end _")) << "without a reason the match ended as it should";
    WaitFor("arena_bullet_useup");
    WaitFor("arena_end/ok", 5);
    EXPECT_EQ(TextOf("arena_end/lines/score/value"), "700");
}

}  // namespace
}  // namespace Fish
