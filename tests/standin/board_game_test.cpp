/*
 * Plays the board game through a connected client and compares each answer with the account behind
 * it. The fixture starts servers at nine in the morning and logs a client in; a test then writes
 * dice, position or level straight into the sample account, sends a "game" request, and checks
 * both the reply and the state it left. The request for the task notice also serves as a marker:
 * once it is answered, the login's own messages have been read.
 */
#include "standin/features/board_game.h"

#include <gtest/gtest.h>

#include "standin/features/event_calendar.h"
#include "standin/standin.h"
#include "tests/standin/client.h"

namespace standin {
namespace {

// 1'800'000'000 is 28'800 seconds past a midnight (UTC), so the day begins at 1'799'971'200 and
// nine o'clock is 1'800'003'600.
constexpr double kNineInTheMorning = 1'800'000'000 - 1'800'000'000 % 86'400 + 9 * 3600;

class BoardGameServer : public testing::Test {
protected:
    BoardGameServer() {
        // Nine in the morning is within the board's hours, once the servers' clock has moved.
        standIn->clock.Advance(1, kNineInTheMorning + 1);
        client.LogIn();
        Drain();
    }

    /// Skips what the server says unasked, up to the answer to `action`.
    Json Ask(std::string_view action, Json params = Json::Object()) {
        params.Set("action", action);
        client.Send("game", params);
        for (;;) {
            const Json message = client.Next();
            // Next gives "closed" also when a receive brings nothing, so a missing answer ends the
            // wait with an empty value.
            if (message.IsString() && message.AsString() == "closed") return {};
            if (message["result"].GetString("action") == action) return message["result"];
        }
    }

    void Drain() { Ask("monopoly_task_notify"); }

    Account& Player() { return standIn->accounts.Sample(); }
    BoardGame& Game() { return Player().State<BoardGame>(); }

    // Declared before the client, whose constructor connects to the servers' port and waits for a
    // first message.
    StandIn standIn{{.unixNow = kNineInTheMorning}};
    const Ports ports = standIn->ports;
    Client client{ports.fish};
};

TEST_F(BoardGameServer, ARollCostsADieAndWalksOnThroughLaddersAndRockets) {
    Player().Add(kBoardDice, 3 - Player().Count(kBoardDice));
    Game().pos = 1;
    const Json move = Ask("monopoly_move")["move_result"];
    const Json& path = move["move_path_list"];
    ASSERT_GE(path.Size(), 2);
    EXPECT_EQ(path[0].AsInt(), 1);
    EXPECT_EQ(path[1].AsInt(), 1 + move.GetInt("spin_num"));
    EXPECT_EQ(move["move_reward_list"].Size(), path.Size());
    // The die is not fixed: from square 1 only a roll of 2 reaches 3, so the ladder is checked
    // just in the runs that roll it.
    if (path[1].AsInt() == 3) EXPECT_EQ(path[2].AsInt(), 22) << "the ladder from 3 leads to 22";
    EXPECT_EQ(Game().pos, path[path.Size() - 1].AsInt());
    EXPECT_EQ(Game().rolls, 1);
    EXPECT_GE(move.GetInt("lottery_count"), 2);
}

TEST_F(BoardGameServer, RollsAreRefusedWithoutDiceOrOutsideTheEvent) {
    Player().Add(kBoardDice, -Player().Count(kBoardDice));
    EXPECT_EQ(Ask("monopoly_move").GetInt("code"), 2);
    Player().Add(kBoardDice, 1);
    // A die is in hand by now, so the code 1 below can come only from the closed event, and the
    // count at the end shows that a refusal costs nothing.
    EventCalendar::Set(*standIn.Lock(), "monopoly", false);
    EXPECT_EQ(Ask("monopoly_move").GetInt("code"), 1);
    EXPECT_EQ(Ask("monopoly_map").GetInt("code"), 1);
    EXPECT_EQ(Player().Count(kBoardDice), 1);
    EXPECT_EQ(Game().rolls, 0);
}

TEST_F(BoardGameServer, TheLastLevelPaysItsPrizeAndTheFinalPrizeAndStartsAgain) {
    Player().Add(kBoardDice, 1);
    Game().missionId = 3;
    // The roll is left to chance, so the test counts on any roll from 59 finishing the level.
    Game().pos = 59;
    const int64_t gold = Player().gold, diamonds = Player().diamonds;
    const Json move = Ask("monopoly_move")["move_result"];
    const Json& rewards = move["move_reward_list"];
    EXPECT_EQ(rewards[rewards.Size() - 1].GetString("type"), "mission");
    EXPECT_EQ(Player().gold - gold, 1'200'000 + 2'000'000);
    EXPECT_EQ(Player().diamonds - diamonds, 50 + 100);
    EXPECT_EQ(Game().missionId, 1);
    EXPECT_EQ(Game().pos, 0);
}

TEST_F(BoardGameServer, TheTreasureAndTheTasksPayOnceWhenDone) {
    const int dice = Player().Count(kBoardDice);
    EXPECT_EQ(Ask("monopoly_task_get").GetInt("code"), 3) << "no dice rolled today";
    Game().rolls = 10;
    EXPECT_EQ(Ask("monopoly_task_get").GetInt("code"), 0);
    EXPECT_EQ(Ask("monopoly_task_get").GetInt("code"), 3);
    EXPECT_TRUE(Ask("monopoly_task_notify").GetBool("recvFlag"));
    EXPECT_EQ(Player().Count(kBoardDice), dice + 5);

    // Logging in and five rolls are done; the catches are not.
    const Json all = Ask("monopoly_quest_task_reward");
    EXPECT_EQ(all["reward_items"][0].GetInt("count"), 2 + 3);
    EXPECT_EQ(Ask("monopoly_quest_task_reward").GetInt("code"), 3);
    const Json tasks = Ask("monopoly_quest_task_info")["quest_task_info"];
    EXPECT_TRUE(tasks[0].GetBool("rewarded"));
    EXPECT_FALSE(tasks[2].GetBool("rewarded"));
    EXPECT_EQ(Player().Count(kBoardDice), dice + 5 + 5);
}

}  // namespace
}  // namespace standin
