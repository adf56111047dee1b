/*
 * Tests what a new player meets: the first tasks, the chip draw, the online, three-day and growth
 * gifts, the guide mask and the fire hint. Most tests send a reply through NetCenter or raise an
 * event, let the stage step, and compare the model with the window that shows it. Sit() comes
 * first where a seat at the table is needed, and a room id set after it chooses the kind of room.
 * The models are shared instances, so the fixture clears them when a test ends.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/newbie_records.h"
#include "plugin/net/net_center.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"
#include "plugin/tutorial/gifts/online_gift_model.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"
#include "plugin/tutorial/gifts/views/gift_views.h"
#include "plugin/tutorial/newbie/newbie_models.h"
#include "plugin/tutorial/newbie/views/newbie_views.h"
#include "tests/plugin/battle/battle_stage.h"

namespace Fish {
namespace {

/// The newcomer's models and windows, fed by hand the way the server would.
class Newcomer : public BattleStage {
protected:
    Newcomer() {
        // Both events write their names into one list, so a test can check the order across them
        // as well as the number. The name is captured on its own because event ends with the loop.
        for (const auto& event : {Events::EVT_NEWBIE_TASK_SYNC, Events::EVT_SHOW_MID_TIPS})
            EventCenter::Listen(event, {&listener, [this, name = event.name] { heard.emplace_back(name); }});
    }
    ~Newcomer() override {
        *NewbieTaskModel::inst() = NewbieTaskModel();
        // NewbieReward also has static members, such as isShowNewbieTask and rewardNum, which the
        // assignment of a fresh object below does not reach.
        NewbieReward::ResetNewbieData();
        *NewbieReward::inst() = NewbieReward();
        *GrowthGiftData::inst() = GrowthGiftData();
        // These last two models are cleared field by field, not replaced; a test that changes
        // another of their fields has to restore it too.
        ThreeDayGiftModel::inst()->ledItems.clear();
        OnlineGiftModel::inst()->ErrorCode = OnlineGiftModel::kNoGift;
        OnlineGiftModel::inst()->RewardItems.clear();
    }

    void Receive(const char* cmd, Json result) {
        NetCenter::OnRecv(Json{{"cmd", cmd}, {"result", std::move(result)}});
        Step();
    }

    // isFinish follows from the numbers: 5 of 5 sends 1, 0 of 5 sends 0. The two reward lines
    // differ in name and count, so a test can tell which of them the model kept.
    static Json Task(int id, int progress, int number) {
        return {{"code", 0},
                {"new_user_task_info",
                 {{"missionId", id},
                  {"target", "string_newbie_task_fish"},
                  {"target_icon", "newbie_task_fish"},
                  {"number", number},
                  {"progress", progress},
                  {"isFinish", progress >= number ? 1 : 0},
                  {"reward", Json::Array({Json{{"name", "user:chip"}, {"count", 1}},
                                          Json{{"name", "user:diamond"}, {"count", 7}}})}}}};
    }

    /// A draw state for room 28001 with these amounts.
    static MsgNewBieRewardInfo Draw(std::vector<float> amounts) {
        MsgNewBieRewardInfo record;
        record.isShow = true;
        record.endTime = 3600;
        record.leftLotteryCount = 3;
        // One chip cost for each of the three draws left. The amounts come from the caller and may
        // be fewer or more than the window's cards.
        record.costChipConfig = std::vector<double>{100, 200, 300};
        record.rewardConfig = std::move(amounts);
        return record;
    }

    Object listener;
    std::vector<std::string> heard;
};

TEST_F(Newcomer, TheFirstTaskOfATableIsAnnouncedOnceAndAFullOneIsDoneAtOnce) {
    Sit();
    Game::roomId = 280030001;  // not a newbie room: the free pane is not in use
    Receive("newUserTaskInfo", Task(1001, 0, 5));
    // A task seen for the first time raises the tip and then two syncs; the later reply about the
    // same task raises a single sync.
    EXPECT_THAT(heard, testing::ElementsAre("EVT_SHOW_MID_TIPS", "EVT_NEWBIE_TASK_SYNC", "EVT_NEWBIE_TASK_SYNC"));
    const NewbieTaskModel& model = *NewbieTaskModel::inst();
    EXPECT_EQ(model.taskInfo.rewardName, "user:diamond") << "the last reward line stays";
    EXPECT_EQ(model.taskInfo.rewardCount, 7);
    ASSERT_EQ(model.taskQueue.size(), 1u);

    // Emptied so that the next check sees the second reply's events alone.
    heard.clear();
    Receive("newUserTaskInfo", Task(1001, 5, 5));
    EXPECT_TRUE(model.taskQueue.empty()) << "the goal reached takes the task off the queue";
    EXPECT_THAT(heard, testing::ElementsAre("EVT_NEWBIE_TASK_SYNC"));

    // This reply carries no task, only a code: the code is stored and the task from before stays.
    Receive("newUserTaskInfo", {{"code", 3}});
    EXPECT_EQ(model.ErrorCode, 3);
    EXPECT_EQ(model.taskInfo.taskId, 1001) << "a refusal keeps the task";
}

// Goals of tens of thousands show whole; from 100000 on, in ten-thousands. The free pane and the task title alike.
TEST_F(Newcomer, ProgressIsWholeUpToNinetyNineThousandNineHundredAndNinetyNine) {
    Sit();
    Game::roomId = 280030001;
    const Ref<Node> pane = Build("{use: ui_dock/btnFreeNewbieTask}");
    const Ref<Node> title = Build("{use: ui_game/newbie_task_title}");
    // The first case reads 23456/50000. In the second the goal of 250000 goes through AbbrWan,
    // while the progress of 99999, one below the limit, keeps all its digits.
    const std::pair<int, int> cases[] = {{23456, 50000}, {99999, 250000}};
    for (const auto& [progress, number] : cases) {
        Receive("newUserTaskInfo", Task(1001, progress, number));
        for (const Ref<Node>& shown : {pane->Find("pane/bar/label"), title->Find("panel/bar/label")})
            EXPECT_EQ(shown->Get<Text>()->text,
                      Format("{0}/{1}", progress, number < 100000 ? ToText(number) : Utils::AbbrWan(number)))
                << shown->Path();
    }
}

TEST_F(Newcomer, TheDrawCountsChipsAndShots) {
    Sit();
    NewbieReward& draw = *NewbieReward::inst();
    struct Case {
        double needed;
        int64_t shot;
        int multiple;
        double leftChips, leftShots;
    };
    // A shot of 150 against a need of 100 stops at 0 and does not go negative. 130 - 30 leaves
    // 100, and at 30 a shot that is 3.33, rounded up to 4. 1001 - 1000 leaves a single chip, which
    // still takes one whole shot.
    for (const Case& c : {Case{100, 150, 10, 0, 0}, Case{130, 30, 30, 100, 4}, Case{1001, 1000, 1000, 1, 1}}) {
        // The flag, the need and the chips spent are set anew for each case, so no case builds on
        // the one before.
        NewbieReward::isShowNewbieTask = true;
        draw.needCostChip = c.needed;
        draw.costChip = 0;
        Game::players->me()->curWeapon.multiple = c.multiple;
        draw.OnFireResponse(c.shot, 0);  // a weapon that the table lacks counts at the seat's multiple
        EXPECT_EQ(draw.needCostChip, c.leftChips);
        EXPECT_EQ(draw.needFireNum, c.leftShots);
        // The chips spent count the whole shot, 150 in the first case, even where only 100 were
        // needed.
        EXPECT_EQ(draw.costChip, static_cast<double>(c.shot));
    }
    draw.SetNewbieReward(Draw({1, 2, 3, 4, 5}));
    // Draw() lists three chip costs, so after a draw made with lotteryNum at 2 there is no further
    // cost to take, and both the need and the shots go to 0.
    draw.lotteryNum = 2;
    draw.SetNewbieRewardLottery(4);
    EXPECT_EQ(draw.needCostChip, 0) << "past the room's last draw no more chips are needed";
    EXPECT_EQ(draw.needFireNum, 0);
    // The argument is the amount won, not a card's index; read as an index into these amounts, 4
    // would give 5.
    EXPECT_FLOAT_EQ(NewbieReward::rewardNum, 4);
}

TEST_F(Newcomer, TheDrawWindowShowsAmountsAndTimes) {
    // 0.3 has no exact binary form, so the amount has to be rounded for the text or stray digits
    // would show.
    EXPECT_EQ(NewbieRewardMain::Yuan(0.1f + 0.2f), "¥0.3");
    EXPECT_EQ(NewbieRewardMain::Yuan(12.5), "¥12.5");
    // 3725 is 1 * 3600 + 2 * 60 + 5. Below an hour the hour part is dropped, and exactly 86400
    // seconds already switch to days.
    EXPECT_EQ(NewbieRewardMain::FormatLeftTime(3725), "01:02:05");
    EXPECT_EQ(NewbieRewardMain::FormatLeftTime(125), "02:05");
    EXPECT_EQ(NewbieRewardMain::FormatLeftTime(86400), "1 d");

    Sit();
    // Three amounts for more cards than that: index 2 is the last card to get one.
    NewbieReward::inst()->SetNewbieReward(Draw({0.1f, 0.2f, 0.5f}));
    const Ref<NewbieRewardMain> window = UIPopup::Load<NewbieRewardMain>("ui_newbie_reward", "newbie_reward_view");
    Step(2);
    EXPECT_EQ(window->textRewards[2]->text, "¥0.5");
    EXPECT_NE(window->textRewards[3]->text, "¥0.5") << "a card without an amount keeps its text";
}

// Seven amounts for five cards: a win beyond them stops the light on the first card, and every roll ends.
TEST_F(Newcomer, ARollEndsOnItsCardOrOnTheFirst) {
    Sit();
    NewbieReward::inst()->SetNewbieReward(Draw({1, 2, 3, 4, 5, 6, 7}));
    const Ref<NewbieRewardMain> window = UIPopup::Load<NewbieRewardMain>("ui_newbie_reward", "newbie_reward_view");
    Step(2);
    // 7 stands at index 6, beyond the five cards, and 9 is not listed at all, so both end on card
    // 0; 3 stands at index 2 and ends there. The rolls share one window, so each later roll starts
    // from the state the previous one left.
    for (const auto& [amount, card] : {std::pair{7.0f, 0}, std::pair{3.0f, 2}, std::pair{9.0f, 0}}) {
        EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE_LOTTERY, amount);
        WaitUntil(
            "the roll ends", [&] { return !window->isLottery; }, 20);
        EXPECT_EQ(window->curPos, card) << amount;
        // The bound holds for every roll, including those whose win has no card to stop on.
        EXPECT_LE(window->rollSteps, 19);
        // The result popups are removed after each roll so that they do not pile up over the next
        // one.
        for (const Ref<Node>& pop : FindAll("newbie_reward_pop2")) Destroy(pop);
    }
}

TEST_F(Newcomer, TheOnlineGiftGrantsWhatItListedBeforeAndCountsCoupons) {
    OnlineGiftModel& gift = *OnlineGiftModel::inst();
    const Json lines =
        Json::Array({Json{{"name", "user:coupon"}, {"count", 20}}, Json{{"name", "user:chip"}, {"count", 5}}});
    // With isEnter true the reply only lists the gift: the lines are stored, "user:coupon" as item
    // 103 with its count of 20, and no reward window opens.
    Receive("game", {{"action", "room_user_online_gift_info"},
                     {"code", 0},
                     {"reward_ts", 1},
                     {"isEnter", true},
                     {"reward_items", lines}});
    ASSERT_EQ(gift.RewardItems.size(), 2u);
    EXPECT_EQ(gift.RewardItems[0].itemId, 103);
    EXPECT_EQ(gift.RewardItems[0].Count, 20);
    EXPECT_FALSE(IsShown("reward_5")) << "entering a room grants nothing";

    Receive("game", {{"action", "room_user_online_gift_info"}, {"code", -2}});
    EXPECT_EQ(gift.ErrorCode, 0) << "a notice changes nothing";
    // The claim's reply names no items, so the window can only show the list stored on entering;
    // that list has to last until here and is used up afterwards.
    Receive("game", {{"action", "room_user_online_gift_info"}, {"code", -1}, {"isEnter", false}});
    Step(3);
    EXPECT_TRUE(IsShown("reward_5")) << "the claim shows what was listed";
    EXPECT_FALSE(gift.HasReward());
    EXPECT_EQ(OnlineGfitEntry::FormatCountdown(-1), "00:00");
    // Minutes are not carried into hours: 6005 is 100 * 60 + 5. A negative time shows as zero.
    EXPECT_EQ(OnlineGfitEntry::FormatCountdown(6005), "100:05");
}

// The claim reads its names by the handlers' table; a name that table does not know is left out, not the whole reply.
TEST_F(Newcomer, TheThreeDayClaimShowsEveryLineItsNamesGive) {
    // Names with and without the "user:" prefix are both understood. "item:" has no id behind it
    // and drops out, so of four lines three remain.
    const Json rewards =
        Json::Array({Json{{"name", "user:conch"}, {"count", 5}}, Json{{"name", "chip"}, {"count", 100}},
                     Json{{"name", "item:"}, {"count", 1}}, Json{{"name", "item:13101"}, {"count", 2}}});
    Receive("game", {{"action", "get_new_user_3day_gift_reward"}, {"code", 0}, {"rewards", rewards}});
    Step(2);
    const Ref<GameRewardView> popup = Find<GameRewardView>("reward_5");
    ASSERT_TRUE(popup) << "the reply was lost";
    std::vector<int64_t> counts;
    for (const Ref<GameRewardItem>& slot : popup->itemList) counts.push_back(slot->count);
    // Which counts appear matters here, not the order of the slots; the missing 1 is the line that
    // was dropped.
    EXPECT_THAT(counts, testing::UnorderedElementsAre(5, 100, 2));
}

TEST_F(Newcomer, TheTickerAsksForMoreOnceThreeLinesAreLeft) {
    ThreeDayGiftModel& model = *ThreeDayGiftModel::inst();
    Json msgs = Json::Array();
    for (int i = 0; i < 4; ++i) msgs.Add(Json{{"show_type", 1}, {"user_name", "A"}, {"reward_name", "120万金币"}});
    // The window opens before the lines arrive, so that it is there to take the first one.
    const Ref<ThreeDayGift> window = UIPopup::Load<ThreeDayGift>("ui_lobby", "3day_gift");
    Step(2);
    Receive("game", {{"action", "get_new_user_3day_gift_leds"}, {"msgs", msgs}});
    // Four lines came and the window took one to show, which leaves the three at which more are
    // asked for.
    EXPECT_EQ(model.ledItems.size(), 3u);
    EXPECT_TRUE(window->isDelaying) << "three left after the first: a request is due";
    EXPECT_THAT(window->txt_1->text, testing::HasSubstr("120"));
}

// A refill comes while a line stands in view; the next line then rises into view too, rather than out of it.
TEST_F(Newcomer, ARefilledTickerShowsItsNextLineInView) {
    Json msgs = Json::Array();
    // Each line has its own name, so the text tells which line of the list is showing.
    for (const char* name : {"A", "B", "C", "D", "E"})
        msgs.Add(Json{{"show_type", 1}, {"user_name", name}, {"reward_name", "20 diamonds"}});
    const Ref<ThreeDayGift> window = UIPopup::Load<ThreeDayGift>("ui_lobby", "3day_gift");
    Step(2);
    const Json ticker{{"action", "get_new_user_3day_gift_leds"}, {"msgs", msgs}};
    Receive("game", ticker);
    const Ref<Node> line = window->txt_1->GetNode();
    Wait(1);
    ASSERT_FLOAT_EQ(line->LocalPosition().y, 0) << "the first line rests in view";
    // The second list comes while the first line rests at y = 0. The next line has to end at 0 as
    // well, and it is A again: the refill starts from its own first line, not from B of the old
    // list.
    Receive("game", ticker);
    Wait(1);
    EXPECT_FLOAT_EQ(line->LocalPosition().y, 0);
    EXPECT_THAT(window->txt_1->text, testing::HasSubstr("A"));
}

TEST_F(Newcomer, TheGrowthGiftDrawsNothingBeforeItsListAndOpensOnTheFirstOpenPackage) {
    const Ref<GrowthGift> window = UIPopup::Load<GrowthGift>("ui_growth_gift", "growth_gift");
    Step(2);
    // Both buttons are pressed before any package has arrived; with nothing to buy or claim, no
    // box may open.
    window->OnBtnBuy();
    window->OnBtnGet();
    Step(2);
    EXPECT_FALSE(IsShown("message_box"));

    // A multiple of 0 makes level 0; a level with a multiple gets levelId 1.
    const auto level = [](int stat, int multiple = 0) {
        return Json{
            {"levelId", multiple == 0 ? 0 : 1}, {"multiple", multiple}, {"stat", stat}, {"items", Json::Array()}};
    };
    const auto package = [](int id, bool bought, std::vector<Json> levels) {
        return Json{{"packageId", id}, {"packageName", "P"}, {"price", 10},
                    {"value", 100},    {"bought", bought},   {"levels", Json::Array(std::move(levels))}};
    };
    // Package 1 is bought and has level 0 and a level at 50; package 2 is not bought and has level
    // 0 alone. In the window they are index 0 and index 1.
    Receive("growth_gift_info",
            {{"packages", {{"1", package(1, true, {level(2), level(2, 50)})}, {"2", package(2, false, {level(0)})}}}});
    EXPECT_EQ(window->selectIndex, 0) << "an open window draws package 0 from the first list";
    std::vector<std::string> multiples;
    // Level 0 gets no row of its own under levelRoot, so the two levels of package 1 give the
    // single text "x50".
    for (const Ref<GrowthGiftLevel>& row : window->levelRoot->GetAllInChildren<GrowthGiftLevel>())
        multiples.push_back(row->multiple->text);
    EXPECT_EQ(multiples, std::vector<std::string>{"x50"}) << "a multiple is written as the table writes it";
    // Two packages make 1 the last index, so 5 is out of range for both ways of selecting and for
    // the claim after them.
    window->SelectPackage(5);
    window->OnSelectPackage(5, true);
    window->OnBtnGet();
    Step(2);
    EXPECT_FALSE(IsShown("message_box")) << "a package beyond the list is neither drawn nor claimed";
    Destroy(window->GetNode());
    Step(2);
    // The list is known when this window opens, so it can choose its first package itself: index
    // 1, where the window opened before the list stayed at 0.
    const Ref<GrowthGift> again = UIPopup::Load<GrowthGift>("ui_growth_gift", "growth_gift");
    Step(2);
    EXPECT_EQ(again->selectIndex, 1) << "the package that is not bought";
    EXPECT_TRUE(again->btnBuy->IsActiveSelf());
    again->OnBtnGet();
    Step(2);
    EXPECT_TRUE(IsShown("message_box")) << "level 0 before the purchase asks to buy first";
}

TEST_F(Newcomer, AMaskForNoTimeClosesAtOnce) {
    FreeGuideMgr::ShowGuideMask(0);
    Step(2);
    EXPECT_FALSE(IsShown("free_guide_screen_mask"));
    FreeGuideMgr::ShowGuideMask(-1);
    Step(2);
    EXPECT_FALSE(IsShown("free_guide_screen_mask"));
    // A positive time keeps the mask up: it is there after two steps and gone 0.6 seconds later,
    // just past its half second.
    FreeGuideMgr::ShowGuideMask(0.5f);
    Step(2);
    EXPECT_TRUE(IsShown("free_guide_screen_mask"));
    Wait(0.6f);
    EXPECT_FALSE(IsShown("free_guide_screen_mask"));
}

// In the first room kind the fire hint goes with the player's first shot, however it was fired, and with its time.
TEST_F(Newcomer, TheFireHintGoesWithAnOwnShotAndWithItsTime) {
    Sit();
    // The room id is in place before PlayerGuide is built, so the guide starts in a room of the
    // kind that gives the hint.
    Game::roomId = 280010001;
    Build("{anchor: fill, TouchEngine: {}}");
    const Ref<PlayerGuide> guide = Build("{PlayerGuide: {}}")->Get<PlayerGuide>();
    // The two counters check that each showing of the hint is announced by one open event and each
    // hiding by one close event.
    int opened = 0, closed = 0;
    EventCenter::Listen(Events::EVT_FIRE_TIPS_OPEN, {&listener, [&] { ++opened; }});
    EventCenter::Listen(Events::EVT_FIRE_TIPS_CLOSE, {&listener, [&] { ++closed; }});
    Step(2);
    ASSERT_TRUE(IsShown("ui_yindao_kaipao_tishi"));
    EXPECT_EQ(opened, 1);

    // The event carries the seat that fired. It is raised directly, without a touch, so the hint
    // has to react to the shot itself and not to the press behind it.
    EventCenter::Trigger(Events::PLAYER_FIRE, kNeighbour);
    Step();
    EXPECT_TRUE(IsShown("ui_yindao_kaipao_tishi")) << "another seat's shot leaves it";
    EventCenter::Trigger(Events::PLAYER_FIRE, kMe);
    Step();
    EXPECT_FALSE(IsShown("ui_yindao_kaipao_tishi"));
    EXPECT_FALSE(IsShown("ui_yindao_click"));
    EXPECT_EQ(closed, 1);

    // Half a minute without a shot brings it back, and it goes again by itself.
    Wait(PlayerGuide::kRepeatSeconds + 0.5f);
    EXPECT_TRUE(IsShown("ui_yindao_kaipao_tishi"));
    EXPECT_EQ(opened, 2);
    // No shot comes this time, so the hint's own duration ends it; the close is announced again,
    // making two opens and two closes.
    Wait(PlayerGuide::kHintSeconds + 0.5f);
    EXPECT_FALSE(IsShown("ui_yindao_kaipao_tishi"));
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(guide) << "the guide stays for the next time";
}

}  // namespace
}  // namespace Fish
