/*
 * Drives the achievement window, the unlock toasts and the daily quests from replies written as
 * Json. The fixture's helpers assemble a reply, pass it through NetCenter::OnRecv and step the
 * stage; the tests then read the shared models and the nodes that the reply produced. Window tests
 * build the AchievementView first, since it has to be on the stage when the reply arrives. The
 * quest tests at the end set their model or raise its events directly.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/net/net_center.h"
#include "plugin/tutorial/achievements/achievement.h"
#include "plugin/tutorial/achievements/views/achievement_views.h"
#include "plugin/tutorial/quests/daily_task.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

/// The achievement window and the daily quests, fed by hand the way the server would.
class Achievements : public FishStage {
protected:
    // Both models are shared instances that outlive a test, so fresh values go in here; otherwise
    // a legend or a quest list would carry over into the next test.
    ~Achievements() override {
        *Achievement::inst() = Achievement();
        *ActivityDailyTask::inst() = ActivityDailyTask();
    }

    void Receive(Json message) {
        NetCenter::OnRecv(std::move(message));
        Step();
    }

    // The row is read by position, not by name: id first, process and total fourth and fifth,
    // state seventh, the sub-category last. Numbers travel as strings, so an inserted or dropped
    // entry shifts the meaning of those after it.
    static Json Row(int64_t id, int process, int total, int state, int sub) {
        return Json::Array({std::to_string(id), "10", "0", std::to_string(process), std::to_string(total), "icon_gold2",
                            std::to_string(state), "0", "", "100", "101", std::to_string(sub)});
    }

    /// The first main category, with a legend of `points` unless it is negative.
    void ReceiveInfo(int mainId, int points, int claimedState = 1) {
        // mainId goes into main_id alone; main_list offers categories 1 and 2 whatever is passed,
        // which lets a test answer about a category that is not listed. The first row is full at
        // 20 of 20 and takes the caller's state, the second stands at 5 of 200.
        Json ret = {
            {"main_id", mainId},
            {"active_sub_id", 0},
            {"main_list", Json::Array({Json{{"name", "A"}, {"main_id", 1}}, Json{{"name", "B"}, {"main_id", 2}}})},
            {"sub_list", Json::Array({Json{{"name", "S"}, {"sub_id", 1}, {"main_id", 1}}})},
            {"achievement_list", Json::Array({Row(1010001, 20, 20, claimedState, 1), Row(1010002, 5, 200, 0, 1)})}};
        // Zero points still send a legend; only a negative number leaves the key out. The total is
        // fixed at 100, so 30 points show as "30/100".
        if (points >= 0)
            ret.Set("legend", Json::Array({"1099999", "0", "0", std::to_string(points), "100", "icon_paotai", "0", "0",
                                           "", "1", "3554", "0"}));
        Receive({{"cmd", "game"}, {"result", {{"action", "get_achievement_info_new"}, {"gameId", 28}, {"ret", ret}}}});
    }

    /// The first main category with `count` achievements in one sub-category, and no legend. The table knows three
    /// achievements of that category, which the list repeats in turn.
    void ReceiveMany(int count) {
        Json rows = Json::Array();
        // The ids run 1010001, 1010002, 1010003 and then start over, so row 4 holds 1010002 again.
        for (int i = 0; i < count; ++i) rows.Add(Row(1010001 + i % 3, 1, 20, 0, 1));
        Json ret = {{"main_id", 1},
                    {"active_sub_id", 0},
                    {"main_list", Json::Array({Json{{"name", "A"}, {"main_id", 1}}})},
                    {"sub_list", Json::Array({Json{{"name", "S"}, {"sub_id", 1}, {"main_id", 1}}})},
                    {"achievement_list", rows}};
        Receive({{"cmd", "game"}, {"result", {{"action", "get_achievement_info_new"}, {"gameId", 28}, {"ret", ret}}}});
    }

    void ReceiveReward(int points) {
        // replace_show gives 1010001 as both the new and the old achievement, once as text and
        // once as a number, now in state 2.
        Receive({{"cmd", "game"},
                 {"result",
                  {{"action", "get_achievement_reward"},
                   {"code", 0},
                   {"achievemtnt_point", points},
                   {"replace_show",
                    {{"achievement_id", "1010001"},
                     {"old_achievement_id", 1010001},
                     {"state", 2},
                     {"process", 20},
                     {"total", 20}}},
                   {"rewards", Json::Array({Json{{"name", "user:diamond"}, {"count", 10}}})}}}});
    }

    Ref<AchievementMain> Window() {
        // The window's node can be there before its content is, so three more steps pass before a
        // test reads it.
        const Ref<Node> window = WaitFor("achievement_main");
        Step(3);
        return window->Get<AchievementMain>();
    }
};

TEST_F(Achievements, ARewardAddsItsPointsOnceWhetherOrNotTheRefreshCameFirst) {
    Build("AchievementView: {}");
    ReceiveInfo(1, 30);
    const Ref<AchievementMain> window = Window();
    EXPECT_EQ(window->achievePro->text, "30/100");

    // The points fly before the refreshed legend arrives: they are added to the legend claimed from.
    ReceiveReward(10);
    // The wait covers the flight of the points: 30 from the legend and 10 from the reward make 40.
    Wait(1);
    EXPECT_EQ(Achievement::inst()->legend->process, 40);

    // The refreshed legend, which holds the points already, arrives before they land: nothing more is added.
    ReceiveReward(10);
    ReceiveInfo(1, 50);
    Wait(1);
    // Adding the flown points to the refreshed legend would give 60 here.
    EXPECT_EQ(Achievement::inst()->legend->process, 50);
    EXPECT_THAT(window->achievePro->text, testing::HasSubstr("50/100"));
}

TEST_F(Achievements, WithoutALegendOrAKnownCategoryTheWindowStillStands) {
    Build("AchievementView: {}");
    ReceiveInfo(1, -1);
    const Ref<AchievementMain> window = Window();
    EXPECT_FALSE(Achievement::inst()->legend.has_value());
    // The claim has no legend to add its points to, and the window must survive that.
    ReceiveReward(10);
    Wait(1.5f);
    EXPECT_TRUE(IsShown("achievement_main"));

    // A reply about a category that the column lacks selects and opens nothing there.
    Achievement::inst()->listType = Achievement::kRebuild;
    // Category 7 is not among the two that ReceiveInfo lists, so mainIndex ends at kNoMain.
    ReceiveInfo(7, 0);
    Step(3);
    EXPECT_EQ(window->mainIndex, Achievement::kNoMain);
    EXPECT_TRUE(IsShown("achievement_main"));
}

TEST_F(Achievements, AClaimButtonSendsOnceInThreeSeconds) {
    Build("AchievementView: {}");
    ReceiveInfo(1, 0);
    Window();
    const Ref<AchievementDetail> row =
        FindAll("achievement_main/rows/viewport/content/row").front()->Get<AchievementDetail>();
    // isReward is the lock against a second claim: the call sets it, and it must be down again
    // after 3.1 seconds, just past the three it lasts.
    row->OnBtnReward();
    EXPECT_TRUE(row->isReward);
    Wait(3.1f);
    EXPECT_FALSE(row->isReward);
}

// A category reopened while its long list is still being made shows each achievement once, in order.
TEST_F(Achievements, AListRebuiltDuringItsBatchesHoldsEachRowOnce) {
    Build("AchievementView: {}");
    ReceiveMany(45);
    WaitFor("achievement_main");
    // A single step instead of the three in Window(), so that the clicks below come while rows are
    // still being made.
    Step();
    const Ref<AchievementMainItem> main =
        FindAll("achievement_main/mains/viewport/content/main").front()->Get<AchievementMainItem>();
    main->OnClickItem();
    main->OnClickItem();
    Step(8);
    const Ref<AchievementDetailScrollView> rows = Find<AchievementDetailScrollView>("achievement_main/rows");
    // Rows left from the interrupted build would raise these counts above 45. The array and the
    // node's children are both counted, as a stale row could remain in just one of them.
    ASSERT_EQ(rows->rectTransforms.size(), 45u);
    EXPECT_EQ(rows->content->ChildCount(), 45);
    for (int i = 0; i < 45; ++i) {
        const Ref<Node>& row = rows->rectTransforms[i];
        // Rows hang downwards, so row 2 sits at minus two cell heights. Position, detailId and
        // achievement_id must all agree with the index: row 44 has 44 % 3 = 2 and so holds
        // 1010003.
        EXPECT_EQ(row->AnchoredPosition().y, -AchievementDetailScrollView::cellHeight * i) << "row " << i;
        EXPECT_EQ(row->Get<AchievementDetail>()->detailId, i);
        EXPECT_EQ(row->Get<AchievementDetail>()->achievement_id, 1010001 + i % 3) << "row " << i;
    }
}

TEST_F(Achievements, ToastsComeInWavesOfOneOrTwo) {
    Game::playing = true;
    Build("AchievementView: {}");
    Step(2);
    // The flag is static, so the test takes it back itself once the view has been built and
    // stepped.
    Game::playing = false;
    const Ref<AchievementUnlock> toasts = WaitFor("achievement_unlock_view")->Get<AchievementUnlock>();
    for (int i = 0; i < 3; ++i)
        Receive({{"cmd", "game"},
                 {"result",
                  {{"action", "get_achievement_detail"},
                   {"ret", {{"main_id", 1}, {"title", "T"}, {"icon", "icon_gold2"}}}}}});
    // The first toast takes slot 0 alone; the other two go to pendingItems although slot 1 is
    // free.
    EXPECT_TRUE(toasts->unlockStatus[0]);
    EXPECT_FALSE(toasts->unlockStatus[1]) << "one toast waits for the other even with a free slot";
    EXPECT_EQ(toasts->pendingItems.size(), 2u);
    // After 3.6 seconds the first wave is over and the two waiting toasts enter together, one in
    // each slot.
    Wait(3.6f);
    EXPECT_TRUE(toasts->unlockStatus[0] && toasts->unlockStatus[1]);
    EXPECT_TRUE(toasts->pendingItems.empty());
}

TEST_F(Achievements, TheActivityBarIsNotLinearAndNeedsAThreshold) {
    // The factor depends on the value reached: 30 of 120 gives 0.25 * 0.7 * 1.1 = 0.1925, while 25
    // of 120 is scaled by 0.55 instead. At the full threshold no such factor is left, and the
    // result is 1.1.
    EXPECT_FLOAT_EQ(DailyTask::CaclPercent(30, 120), 30.0f / 120 * 0.7f * 1.1f);
    EXPECT_FLOAT_EQ(DailyTask::CaclPercent(25, 120), 25.0f / 120 * 0.55f * 1.1f);
    EXPECT_FLOAT_EQ(DailyTask::CaclPercent(120, 120), 1.1f);
    // A threshold of 0 gives 0 rather than a division by zero.
    EXPECT_EQ(DailyTask::CaclPercent(30, 0), 0);
}

TEST_F(Achievements, QuestsListUnfinishedFirstAndBoxesFollowTheirThresholds) {
    MsgDailyTaskUpdate update;
    update.totalValue = 45;
    update.gotReward = {1};
    update.list = {{"6301", 30}, {"6302", 1}, {"6303", 1}, {"6305", 0}, {"9999", 3}};
    ActivityDailyTask& model = *ActivityDailyTask::inst();
    model.SetUpdate(update);
    std::vector<int> ids;
    for (const ActivityDailyTask::Item& item : model.items) ids.push_back(item.id);
    // 6305 moves from fourth place to the front and 6301 from the front to the end, while 6302 and
    // 6303 keep their order.
    EXPECT_THAT(ids, testing::ElementsAre(6305, 6302, 6303, 6301)) << "an unknown quest is left out";
    // The first box is in gotReward and shows 2; the second is reached with a total of 45 but not
    // yet claimed and shows 1; the rest are out of reach at 0.
    EXPECT_THAT(model.rewardStatue, testing::ElementsAre(2, 1, 0, 0, 0));
}

// Without an answer the big box's button comes back; a position that has no slot ends the lottery without a light.
TEST_F(Achievements, TheBigBoxLotteryNeverStaysStuck) {
    const Ref<DailyTaskLottery> lottery = UIPopup::Load<DailyTaskLottery>("ui_activity_daily_task", "lottery");
    Step(2);
    lottery->OnBtnGo();
    EXPECT_FALSE(lottery->btnGo->interactable);
    // Nothing answers the request here, so only the retry time can enable the button again; half a
    // second is added as margin.
    Wait(DailyTaskLottery::kRetrySeconds + 0.5f);
    EXPECT_TRUE(lottery->btnGo->interactable);

    bool reloaded = false;
    Object listener;
    EventCenter::Listen(Events::EVT_DAILY_RELOAD, {&listener, [&] { reloaded = true; }});
    // The event is raised by hand with position 9, which the ring lacks. The reload must still be
    // announced, and the window must close within the next second.
    EventCenter::Trigger(Events::EVT_DAILY_BOX_BIGREWARD, 9);
    Step(2);
    EXPECT_TRUE(reloaded);
    EXPECT_FALSE(IsShown("lottery/ring/light")) << "no light ran";
    Wait(1);
    EXPECT_FALSE(IsShown("lottery"));
}

}  // namespace
}  // namespace Fish
