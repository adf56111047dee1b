#include "engine/platform/screen.h"
#include "plugin/activities/events/board/monopoly.h"
#include "plugin/activities/events/board/monopoly_board.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/monopoly_data.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/shop/bag/bag.h"
#include "standin/features/board_game.h"
#include "standin/features/event_calendar.h"
#include "tests/journeys/table_journey.h"
#include "tests/support/expected_errors.h"

namespace Fish {
namespace {

constexpr char kBoard[] = "monopoly/anchor/root/board";
constexpr char kRoll[] = "monopoly/anchor/root/board/side/roll";
constexpr char kReward[] = "monopoly_reward/anchor/window_body/collect";
constexpr char kFinish[] = "monopoly_finish/anchor/window_body/claim";

class BoardJourney : public FishJourney {
protected:
    Ref<MonopolyBoard> Board() { return Find<MonopolyBoard>(kBoard); }

    bool Idle() { return Board()->canMove && Board()->canClick; }

    /// The dice, gold and diamonds shown are the server's.
    void ExpectServersCounts() {
        WaitUntil("the shown dice, gold and diamonds are the server's", [this] {
            const standin::Account& account = standIn->accounts.Sample();
            return Bag::GetItemCount(standin::kBoardDice) == account.Count(standin::kBoardDice) &&
                   HandlerPlayerProperty::inst()->gold == account.gold &&
                   HandlerPlayerProperty::inst()->diamond == account.diamonds;
        });
    }

    /// Rolls once and answers what the move brings up, until the board takes the next roll.
    void RollAndFollow(int& rewardsSeen, int& finishesSeen) {
        Press(kRoll);
        WaitUntil("the move has ended", [&] {
            if (IsShown(kReward)) {
                if (rewardsSeen++ == 0) Screenshot("board_reward");
                Press(kReward);
            } else if (IsShown(kFinish)) {
                Screenshot(finishesSeen++ == 0 ? "board_finish" : "board_final_prize");
                Press(kFinish);
            } else if (IsShown("monopoly_level/anchor/close")) {
                Screenshot("board_levels");
                Press("monopoly_level/anchor/close");
            }
            return Idle() && !IsShown("monopoly_reward") && !IsShown("monopoly_finish");
        });
    }
};

JOURNEY(BoardJourney, Board) {
    standin::EventCalendar::Set(*standIn.Lock(), "monopoly", true);
    {
        auto lock = standIn.Lock();
        standin::Account& account = standIn->accounts.Sample();
        account.Add(standin::kBoardDice, 8 - account.Count(standin::kBoardDice));
        standin::BoardGame& game = account.State<standin::BoardGame>();
        game.missionId = 1;
        game.pos = 0;
        game.rolls = 0;
        account.weaponId = 2127;  // The lobby offers the board from the cannon of 3000 on.
    }
    LogInToQuietLobby();
    WaitFor("btnMonopolyLobby");
    Wait(1);
    Screenshot("board_lobby_button");
    Press("btnMonopolyLobby");
    WaitFor("monopoly/anchor/root/board/view/content/board_root/item/pointer_14");
    WaitUntil("the day's progress is shown", [] { return TextOf("monopoly/anchor/daily/bar/label") == "0%"; });
    Wait(1);
    Screenshot("board");
    EXPECT_EQ(TextOf("monopoly/anchor/root/board/side/dice_left"), "Dice left: 8");
    EXPECT_EQ(MonopolyData::row, 6);
    EXPECT_EQ(MonopolyData::mission_rewards.size(), 3u);

    // A refused roll opens the dice tasks and leaves the board ready for the next one.
    standIn->fish.Refuse("game/monopoly_move", 1);
    Press(kRoll);
    WaitFor("monopoly_get_dice/anchor/window_body/tasks/rows/task");
    EXPECT_TRUE(Idle());
    Wait(0.5f);
    Screenshot("board_dice_tasks");
    // Logging in today has earned two dice already.
    Press("monopoly_get_dice/anchor/window_body/tasks/rows/task/get");
    WaitFor("reward_5");
    Wait(0.5f);
    Screenshot("board_task_reward");
    WaitUntilGone("reward_5");
    ExpectServersCounts();
    EXPECT_EQ(standIn->accounts.Sample().Count(standin::kBoardDice), 10);
    WaitUntil("the claimed task shows as done",
              [] { return IsShown("monopoly_get_dice/anchor/window_body/tasks/rows/task/done"); });
    Press("monopoly_get_dice/anchor/close");
    WaitUntilGone("monopoly_get_dice");

    // Rolls walk the piece; the chests on the way pay.
    int rewards = 0, finishes = 0;
    for (int roll = 0; roll < 6 && rewards == 0; ++roll) RollAndFollow(rewards, finishes);
    EXPECT_GT(rewards, 0) << "six rolls from the start pass a chest";
    EXPECT_EQ(MonopolyData::chessIndex, standIn->accounts.Sample().State<standin::BoardGame>().pos);
    const Vec2 piece = Find("monopoly/anchor/root/board/view/content/board_root/chess")->AnchoredPosition();
    const Vec2 cell = MonopolyMap::GetPt(MonopolyData::chessIndex);
    EXPECT_NEAR(piece.x, cell.x, 0.5f);
    EXPECT_NEAR(piece.y, cell.y, 0.5f);
    ExpectServersCounts();

    // The last level's end pays its prize and the final prize, and the board starts again at the first level.
    {
        auto lock = standIn.Lock();
        standin::BoardGame& game = standIn->accounts.Sample().State<standin::BoardGame>();
        game.missionId = 3;
        game.pos = 59;
        game.rolls = 9;
    }
    NetSender::SendFishMsg("game", "monopoly_map");
    WaitUntil("the third board is shown",
              [] { return MonopolyData::missionId == 3 && MonopolyData::chessIndex == 59; });
    Wait(0.5f);
    const int64_t gold = standIn->accounts.Sample().gold;
    RollAndFollow(rewards, finishes);
    EXPECT_EQ(finishes, 2) << "the level's prize, then the final prize";
    EXPECT_GE(standIn->accounts.Sample().gold - gold, 1200000 + 2000000);
    WaitUntil("the first board is back", [] { return MonopolyData::missionId == 1 && MonopolyData::chessIndex == 0; });
    ExpectServersCounts();

    // That was the tenth die today: the treasure opens by itself, and pays.
    WaitFor("monopoly_treasure/anchor/window_body/open/claim");
    Wait(0.5f);
    Screenshot("board_treasure");
    const int dice = standIn->accounts.Sample().Count(standin::kBoardDice);
    Press("monopoly_treasure/anchor/window_body/open");
    WaitFor("monopoly_treasure/monopoly_reward/anchor/window_body/collect");
    Wait(0.5f);
    Screenshot("board_treasure_reward");
    Press("monopoly_treasure/monopoly_reward/anchor/window_body/collect");
    WaitFor("monopoly_treasure/anchor/window_body/open/tomorrow");
    EXPECT_EQ(standIn->accounts.Sample().Count(standin::kBoardDice), dice + 5);
    Press("monopoly_treasure/anchor/close");
    WaitUntilGone("monopoly_treasure");
    ExpectServersCounts();

    if (IsShown("monopoly_level")) Press("monopoly_level/anchor/close");
    WaitUntilGone("monopoly_level");
    Press("monopoly/anchor/root/board/side/levels");
    WaitFor("monopoly_level/anchor/window_body/levels/viewport/content/level_3");
    Wait(0.5f);
    Screenshot("board_level_list");
    Press("monopoly_level/anchor/close");
    Press("monopoly/anchor/close");
    WaitUntilGone("monopoly");
    EXPECT_THAT(LoggedLines(engine::LogLevel::Warning), testing::IsEmpty()) << "the board's road logs no warning";

    // Once the event has closed, the server refuses the board and the window goes at once.
    standin::EventCalendar::Set(*standIn.Lock(), "monopoly", false);
    Wait(0.5f);
    const size_t asked = standIn->fish.Received("game/monopoly_map").size();
    Monopoly::Open();
    WaitForRequest("game/monopoly_map", asked + 1);
    WaitUntilGone("monopoly");
}

class BoardDropsJourney : public TableJourney {
protected:
    BoardDropsJourney() {
        standin::EventCalendar::Set(*standIn.Lock(), "monopoly", true);
        Rules().catchChance = 1;
    }
};

// At a table the catches fill the dock's bar, and a full bar drops a die that flies from its fish to the dock.
JOURNEY(BoardDropsJourney, BoardDiceDrops) {
    standIn->accounts.Sample().State<standin::BoardGame>().joined = true;
    SitDown();
    FingerDown(Screen::Size() / 2);
    WaitFor("monopoly_dock", 60);
    // The next catch fills the bar.
    standIn->accounts.Sample().State<standin::BoardGame>().pool = 199;
    const int dice = standIn->accounts.Sample().Count(standin::kBoardDice);
    WaitUntil(
        "a fish drops a die", [] { return IsShown("monopoly_item"); }, 60);
    FingerUp();
    Wait(1.4f);
    Screenshot("board_dice_drop");
    WaitUntilGone("monopoly_item");
    EXPECT_EQ(standIn->accounts.Sample().Count(standin::kBoardDice), dice + 1);
    WaitUntil("the dock shows the server's dice", [this] {
        return TextOf("monopoly_dock/dice/count") ==
               std::to_string(standIn->accounts.Sample().Count(standin::kBoardDice));
    });
    Screenshot("board_dock");
    Press("monopoly_dock/dice");
    WaitFor("monopoly/anchor/root/board/side/roll");

    // At a table the dice tasks are asked for in the table's form, and the way to the catching task is back to it.
    Press("monopoly/anchor/root/board/side/get_dice");
    WaitForRequest("table_call2/monopoly_quest_task_info");
    WaitFor("monopoly_get_dice/anchor/window_body/tasks/rows/task[2]/go");
    Wait(0.5f);
    Screenshot("board_table_dice_tasks");
    Press("monopoly_get_dice/anchor/window_body/tasks/rows/task[2]/go");
    WaitUntilGone("monopoly");
}

}  // namespace
}  // namespace Fish
