/*
 * Feeds the board game's handlers with replies written as JSON and checks the static MonopolyData
 * that they fill, then tests the layout and clock functions and the windows built on that data.
 * Replies pass through the real message conversion, so the parsing is tested along with the
 * handlers. MonopolyData is shared by all the tests and BoardTest adds no reset of its own, so a
 * test should set the fields that it depends on.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/board/monopoly.h"
#include "plugin/activities/events/board/monopoly_board.h"
#include "plugin/activities/events/board/monopoly_handlers.h"
#include "plugin/activities/events/board/monopoly_reward.h"
#include "plugin/config/item_id.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/ui/ui.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/monopoly_data.h"
#include "plugin/messages/monopoly_records.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

// Lets the replies be written with single quotes. Every apostrophe becomes a double quote, so no
// text inside a reply may contain one.
Json Parse(std::string_view text) { return Json::Parse(Replace(text, "'", "\"")); }

// Wraps the reply in "result" and converts it by its key. Kind must be the message type that
// belongs to the key, or the cast yields a null pointer.
template <class Kind>
std::shared_ptr<Kind> Record(std::string_view key, std::string_view result) {
    return std::dynamic_pointer_cast<Kind>(MsgBase::Convert(key, Parse("{'result': " + std::string(result) + "}")));
}

// An accepted map with the piece on cell 3 and two boards' prizes, 100 gold at index 0 and 200 at
// index 1. Mission ids count from 1, so mission 2 is the prize at index 1.
void Map(const std::string& maps) {
    MonopolyHandlers::OnMap(Record<MsgMonopolyMap>(
        "game_monopoly_map", "{'code': 0, 'pos': 3, 'maps': " + maps +
                                 ", 'mission_prize_summary': [[{'name': 'user:chip', 'count': 100}], [{'name': "
                                 "'user:chip', 'count': 200}]]}"));
}

class BoardTest : public FishStage {};

TEST_F(BoardTest, TheMapSetsTheBoardAndItsRowsFromTheFinalCell) {
    // Rows are the final cell divided by the ten columns, with the remainder dropped: 47 gives 4.
    const struct { int finalCell, rows; } cases[] = {{60, 6}, {30, 3}, {47, 4}};
    for (const auto& c : cases) {
        Map("{'mission_id': 2, '10001': [14], '10002': [5], '10003': " + std::to_string(c.finalCell) +
            ", '10004': {'3': 22}}");
        EXPECT_EQ(MonopolyData::row, c.rows) << c.finalCell;
        EXPECT_EQ(MonopolyData::col, 10);
        EXPECT_EQ(MonopolyData::finalPos, c.finalCell);
    }
    EXPECT_EQ(MonopolyData::chessIndex, 3);
    EXPECT_EQ(MonopolyData::transfers.at(3), 22);
    // A refused map changes nothing.
    MonopolyHandlers::OnMap(Record<MsgMonopolyMap>("game_monopoly_map", "{'code': 1, 'pos': 9}"));
    // The refused reply carried position 9, so a handler that ignored the code would show here.
    EXPECT_EQ(MonopolyData::chessIndex, 3);
}

TEST_F(BoardTest, AMoveReplacesTheCurrentPrizeOnlyWhenTheMissionIsOneOfTheBoards) {
    // Path and rewards go together by index: cell 1 has nothing and cell 5 a bonus of 0.05.
    const auto move = [] {
        MonopolyHandlers::OnMove(Record<MsgMonopolyMove>(
            "game_monopoly_move",
            "{'code': 0, 'move_result': {'spin_num': 4, 'mission_prize': [{'name': 'user:chip', "
            "'count': 150}], 'move_path_list': [1, 5], 'move_reward_list': [{'type': 'empty'}, "
            "{'type': 'ratio', 'reward': 0.05}]}}"));
    };
    Map("{'mission_id': 2, '10001': [], '10002': [], '10003': 60, '10004': {}}");
    // Counted beforehand, since the list may already hold other credits.
    const size_t credits = HandlerPlayerProperty::inst()->evtLists.size();
    move();
    // Mission 2 is current, so the 200 at index 1 becomes 150 and the other board's 100 stays.
    EXPECT_EQ(MonopolyData::mission_rewards.at(1).at(0).itemCount, 150);
    EXPECT_EQ(MonopolyData::mission_rewards.at(0).at(0).itemCount, 100);
    EXPECT_EQ(MonopolyData::move_list, (std::vector<int>{1, 5}));
    ASSERT_EQ(MonopolyData::move_rewards.size(), 2u);
    // An empty reward keeps its place as an empty list; dropping it would shift the bonus to the
    // wrong cell.
    EXPECT_TRUE(MonopolyData::move_rewards[0].empty());
    EXPECT_FLOAT_EQ(MonopolyData::move_rewards[1].at(0).addition, 0.05f);
    ASSERT_EQ(HandlerPlayerProperty::inst()->evtLists.size(), credits + 1) << "the die that the roll cost";
    EXPECT_EQ(HandlerPlayerProperty::inst()->evtLists.back().count, -1);

    // A mission that names no board keeps the prizes as they are.
    Map("{'mission_id': 7, '10001': [], '10002': [], '10003': 60, '10004': {}}");
    move();
    // The second map had set the prize back to 200. Mission 7 lies outside the two boards, so the
    // 150 must not be written anywhere.
    EXPECT_EQ(MonopolyData::mission_rewards.at(1).at(0).itemCount, 200);
    EXPECT_EQ(MonopolyData::spin_num, 4);
}

TEST_F(BoardTest, CellsRunInTurnsFromTheStartBesideTheFirstRow) {
    // The height depends on the number of rows, as the board is centred: six rows 106 apart run
    // from -265 to 265.
    MonopolyData::row = 6;
    // Cells are 104.5 apart. Cell 0 lies one step left of cell 1; 1 to 10 run right, 11 sits
    // straight above 10, and 11 to 20 run back left. The cases take the cells around these turns.
    const struct {
        int cell;
        float x, y;
    } cases[] = {{0, -574.75f, -265}, {1, -470.25f, -265},  {2, -365.75f, -265}, {10, 470.25f, -265},
                 {11, 470.25f, -159}, {20, -470.25f, -159}, {21, -470.25f, -53}, {30, 470.25f, -53},
                 {31, 470.25f, 53},   {59, -365.75f, 265},  {60, -470.25f, 265}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MonopolyMap::GetPt(c.cell).x, c.x) << c.cell;
        EXPECT_FLOAT_EQ(MonopolyMap::GetPt(c.cell).y, c.y) << c.cell;
    }
    // Cell 16 is where a transfer from 7 ends, and its reward has full size; cell 8 has no part in
    // a transfer and gets three quarters.
    MonopolyData::transfers = {{7, 16}};
    EXPECT_EQ(MonopolyMap::GetRewardScale(16).x, 1);
    EXPECT_EQ(MonopolyMap::GetRewardScale(8).x, 0.75f);
}

TEST_F(BoardTest, BarsAndClocksWithoutAGoalOrTime) {
    EXPECT_FLOAT_EQ(MonopolyDock::BarFill(5, 20), 0.25f);
    EXPECT_FLOAT_EQ(MonopolyDock::BarFill(3, 0), 0) << "a bar without a goal stays empty";
    // 90061 seconds are a day, an hour, a minute and a second: from a full day on, only the days
    // show. 86399 is the last value shown as a clock.
    EXPECT_EQ(MonopolyLevel::TimeLeft(90061), "1 d");
    EXPECT_EQ(MonopolyLevel::TimeLeft(3661), "01:01:01");
    EXPECT_EQ(MonopolyLevel::TimeLeft(86399), "23:59:59");
    // The fraction is cut off and not rounded, which would give a full hour; time already past
    // shows as zero.
    EXPECT_EQ(MonopolyDailyReward::Clock(3599.7f), "00:59:59");
    EXPECT_EQ(MonopolyDailyReward::Clock(-2), "00:00:00");
}

TEST_F(BoardTest, TheRewardWindowShowsAtMostThreeItemsOrTheBonus) {
    // One window serves all the cases below, so each call must also hide or move what the call
    // before it had shown.
    const Ref<MonopolyReward> window = Asset::LoadPrefab<MonopolyReward>(UI::canvas, "ui_monopoly", "monopoly_reward");
    MonopolyData::Rewards four;
    // Amounts of 1000 to 4000 tell the items apart: the third place must hold 3,000, and the
    // fourth item is left out.
    for (int i = 1; i <= 4; ++i) four.push_back({.itemId = ItemId::kGold, .itemCount = i * 1000});
    window->InitRewardPanel(four);
    EXPECT_TRUE(window->itemGo->IsActiveSelf());
    EXPECT_TRUE(window->item3->IsActiveSelf());
    EXPECT_EQ(window->item1->AnchoredPosition(), (Vec2{-170, -12}));
    EXPECT_EQ(window->item3->Find("count")->Get<Text>()->text, "3,000");

    window->InitRewardPanel(
        {{.itemId = ItemId::kGold, .itemCount = 5}, {.itemId = ItemId::MONOPOLY_DICE, .itemCount = 1}});
    EXPECT_FALSE(window->item3->IsActiveSelf());
    // With two items the places are set anew, so that the pair does not keep the spacing of three.
    EXPECT_EQ(window->item2->AnchoredPosition(), (Vec2{90, -12}));
    // An item that the tables don't know shows as the corsair's die, without a count.
    window->InitRewardPanel({{.itemId = ItemId::kGold, .itemCount = 5}, {.itemId = 9999, .itemCount = 2}});
    EXPECT_EQ(window->item2->Find("frame/Image")->Get<Image>()->sprite,
              Asset::LoadSprite("atlas_game_rarevuv", "icon_taikongzuozhan_shaizi"));
    EXPECT_EQ(window->item2->Find("count")->Get<Text>()->text, "");
    Step(20);
    Screenshot("board-reward-unknown-item");

    // The label shows the bonus just won, 5 percent, while the running total goes from 0.1 to
    // 0.15. Showing a bonus therefore changes shared data, and a second call would add it again.
    MonopolyData::addition = 0.1f;
    window->InitRewardPanel({{.addition = 0.05f, .type = MonoPolyRewardItem::kRatio}});
    EXPECT_TRUE(window->additionGo->IsActiveSelf());
    EXPECT_FALSE(window->itemGo->IsActiveSelf());
    EXPECT_EQ(window->additionText->text, "+5%");
    EXPECT_NEAR(MonopolyData::addition, 0.15f, 1e-6f);

    // Nothing won hides both halves, including the bonus left from the call before.
    window->InitRewardPanel({});
    EXPECT_FALSE(window->additionGo->IsActiveSelf());
    EXPECT_FALSE(window->itemGo->IsActiveSelf());
}

TEST_F(BoardTest, TheTreasureKeepsOneTitleAndAnEmptyBarWithoutAGoal) {
    MonopolyData::dailyTaskId = 1;
    // With a goal of 0 the bar must not divide by it: the fill is 0 although 3 were used.
    MonopolyData::dailyRewardTotalCount = 0;
    MonopolyData::dailyRewardDayUseCount = 3;
    const Ref<Node> treasure = Asset::LoadPrefab(UI::canvas, "ui_monopoly", "monopoly_treasure");
    Step();
    // Two notices in a row: each refresh must replace the task's title, or two would hang under
    // the root.
    EventCenter::Trigger(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD);
    EventCenter::Trigger(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD);
    Step();
    const Ref<MonopolyDailyReward> view = treasure->Get<MonopolyDailyReward>();
    EXPECT_EQ(view->taskTitleRoot->ChildCount(), 1);
    EXPECT_EQ(view->dailyRewardSlider->fillAmount, 0);
    EXPECT_EQ(view->dailyRewardtext->text, "3/0");
}

// A roll that cannot go on ends as a finished one does, and the next press is taken.
TEST_F(BoardTest, ARollThatCannotGoOnGivesTheRollBack) {
    const Ref<MonopolyBoard> board = Node::Create("board", UI::canvas)->Add<MonopolyBoard>();
    Step();
    board->canMove = false;  // The press was taken while a die was left, and none is left at the release.
    board->OnBtnPointUp();
    EXPECT_TRUE(board->canMove);
    EXPECT_TRUE(board->canClick);

    // Two ways for a roll to fail: the server refuses it, or accepts it with a path and no reward
    // for its cell.
    const struct {
        const char* what;
        const char* reply;
    } refusals[] = {
        {"a refused roll", "{'code': 3}"},
        {"a path without the cell that the roll reached",
         "{'code': 0, 'move_result': {'spin_num': 2, 'move_path_list': [4], 'move_reward_list': []}}"},
    };
    for (const auto& refusal : refusals) {
        // Puts the board into the middle of a roll. The board is not called after this; the
        // handler's reply alone must free both flags.
        board->canMove = board->canClick = false;
        MonopolyHandlers::OnMove(Record<MsgMonopolyMove>("game_monopoly_move", refusal.reply));
        EXPECT_TRUE(board->canMove && board->canClick) << refusal.what;
    }
}

TEST_F(BoardTest, AFlightOfManyDiceFliesAFewAndCreditsAllOnce) {
    const Ref<Node> dock = Node::Create("dock", UI::canvas);
    // The credit for 25 dice is registered first, and its id ties the flight to it.
    const int evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(30, 25, ItemId::MONOPOLY_DICE);
    const Ref<MonopolyItem> flight = Asset::LoadPrefab<MonopolyItem>(UI::canvas, "ui_monopoly", "monopoly_item");
    flight->Init(evtId, dock, 25, 0);
    // Child 0 is there besides the copies, whose number stops at kMaxCopies although 25 dice were
    // won. The first copy is thus child 1.
    EXPECT_EQ(flight->GetNode()->ChildCount(), 1 + MonopolyItem::kMaxCopies);
    Wait(1.3f);
    const Ref<Node> first = flight->GetNode()->Child(1);
    EXPECT_TRUE(first->IsActiveInHierarchy()) << "the first die is on its way";
    // Long enough for copies that leave 0.2 seconds apart, the last one's flight and a margin for
    // the landing.
    Wait(flight->flyTime + MonopolyItem::kMaxCopies * 0.2f + 1.5f);
    EXPECT_FALSE(flight) << "the flight goes when it has landed";
    // The credit has left the list, so the 25 dice were settled as one and cannot be paid out a
    // second time.
    EXPECT_TRUE(std::ranges::none_of(HandlerPlayerProperty::inst()->evtLists,
                                     [evtId](const auto& credit) { return credit.evtId == evtId; }));
}

}  // namespace
}  // namespace Fish
