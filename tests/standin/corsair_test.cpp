/*
 * Sails the corsair map through a client, one request at a time, and checks the replies against
 * the voyage kept in the sample account. The fixture removes chance: it fills the map with one
 * kind of cell, puts a whirlpool in the first, leaves a single compass and allows one direction.
 * The tests then follow a paid move, a free one and a refused one, a meeting with a pirate, and
 * which event's draw button each room gets.
 */
#include "standin/features/corsair.h"

#include <gtest/gtest.h>

#include "standin/features/event_calendar.h"
#include "standin/features/lottery_types.h"
#include "standin/features/pearl_gift.h"
#include "standin/standin.h"
#include "tests/standin/client.h"

namespace standin {
namespace {

constexpr int kCompass = 3559;

class CorsairThreads : public testing::Test {
protected:
    CorsairThreads() { Sail(); }

    void Sail() {
        const auto server = standIn.Lock();
        EventCalendar::Set(*server, "corsair", true);
        Account& sample = server->accounts.Sample();
        sample.items[kCompass] = 1;
        CorsairVoyage& voyage = sample.State<CorsairVoyage>();
        // A uniform map makes cell 0 the one cell that matters. From position 6, the last of a row
        // of seven, a step east wraps round to it.
        voyage.map.assign(CorsairVoyage::kCells, 3);
        voyage.map[0] = 7;
        voyage.pos = 6;
        CorsairRules::Of(*server).directions = {1};
    }

    /// The next reply or notice of the corsair map with that action.
    Json Next(std::string_view action) {
        // Messages with another action are dropped, so replies and notices must be asked for in
        // the order the servers send them. The first text message ends the search as a failure.
        for (Json message = client.Next(); !message.IsString(); message = client.Next()) {
            if (message["result"].GetString("action") == action) return message["result"];
        }
        ADD_FAILURE() << "no " << action;
        return {};
    }

    StandIn standIn{{.unixNow = 1'800'000'000}};
    const Ports ports = standIn->ports;
    Client client{ports.fish};
};

TEST_F(CorsairThreads, AMoveCostsACompassWrapsAtTheEdgeAndIsRefusedWithoutOne) {
    client.LogIn();
    client.Send("game", {{"action", "get_pirate_mission"}});
    const Json map = Next("get_pirate_mission")["res"];
    EXPECT_EQ(map.GetInt("pos"), 6);
    EXPECT_EQ(map["map"].Size(), 35);
    EXPECT_EQ(map["chips"].Size(), 6);
    EXPECT_GT(map.GetInt("leftSeconds"), 0);

    client.Send("game", {{"action", "pirate_move"}});
    const Json move = Next("pirate_move");
    EXPECT_EQ(move.GetInt("code"), 0);
    EXPECT_EQ(move["res"].GetInt("nextPos"), 0) << "east of the last column is the first";
    EXPECT_EQ(move["res"].GetInt("moveType"), 2);
    EXPECT_EQ(move["res"]["dir"].Dump(), "[0,1]");
    // The notice comes after the reply to the move, so it has to be read before the next request,
    // whose search would pass over it.
    EXPECT_EQ(Next("notify_pirate_daily_reward")["res"].GetInt("dayUseCount"), 1);
    EXPECT_EQ(standIn->accounts.Sample().Count(kCompass), 0);

    // From the whirlpool the boat sails on for nothing; then there is no compass to pay with.
    client.Send("game", {{"action", "pirate_move"}});
    EXPECT_EQ(Next("pirate_move")["res"].GetInt("moveType"), 3);
    client.Send("game", {{"action", "pirate_move"}});
    EXPECT_EQ(Next("pirate_move").GetInt("code"), 1);
    client.Send("game", {{"action", "get_pirate_daily_reward"}});
    EXPECT_EQ(Next("get_pirate_daily_reward").GetInt("code"), 1) << "one voyage of ten";

    const Json saved = standIn->accounts.Sample().State<CorsairVoyage>().Save();
    CorsairVoyage loaded;
    loaded.Load(saved);
    // Comparing the two saved forms covers each member that Save writes, without naming them here.
    EXPECT_EQ(loaded.Save(), saved);
}

TEST_F(CorsairThreads, APirateIsHuntedWhereTheBoatMeetsItAndBeatenWhenTheMapIsOpenedAgain) {
    // Replaces the whirlpool that the fixture put in cell 0, where the first move ends.
    standIn->accounts.Sample().State<CorsairVoyage>().map[0] = 5;
    client.LogIn();
    client.Send("game", {{"action", "pirate_move"}});
    const Json met = Next("pirate_move")["res"];
    ASSERT_EQ(met.GetInt("nextPos"), 0);
    EXPECT_FALSE(met["pirate"].GetBool("isOver"));
    EXPECT_EQ(met["pirate"].GetInt("hurt"), 0);
    EXPECT_EQ(met["rewards"].Size(), 2) << "paid as the boat meets it";

    for (int look = 0; look < 2; ++look) {
        client.Send("game", {{"action", "get_pirate_mission"}});
        const Json map = Next("get_pirate_mission")["res"];
        EXPECT_EQ(map.GetInt("pos"), 0);
        // The default is false, so a reply that leaves "isOver" out fails too. The second look
        // shows that the pirate stays beaten.
        EXPECT_TRUE(map["pirate"].GetBool("isOver", false)) << "the hunt does not open again";
    }
}

// With every event open, each event that takes the table's draw button has it in some room.
TEST_F(CorsairThreads, WithEveryEventOpenEachDrawButtonHasItsRooms) {
    {
        // The braces release the lock before the client logs in, so it is not held while an answer
        // is awaited.
        const auto server = standIn.Lock();
        for (const char* event : {"competition", "corsair", PearlGift::kEvent})
            EventCalendar::Set(*server, event, true);
    }
    client.LogIn();
    // The client's names for the buttons differ from the events' names: the event "corsair" has
    // the button "pirate". All three are offered for each room, and the server picks one.
    const Json types = Json::Array({"competition", "pirate", "peal_present"});
    for (const auto& [roomId, type] : {std::pair{280010001, "peal_present"},
                                       {280030001, "competition"},
                                       {280050001, "pirate"},
                                       {280060001, "pirate"}}) {
        client.Send("game", {{"action", "update_lottery_types"}, {"roomid", roomId}, {"types", types}});
        EXPECT_EQ(Next("update_lottery_types").GetString("openType"), type) << roomId;
        const auto server = standIn.Lock();
        // The reply and the server's own record of the room's owner must agree.
        EXPECT_EQ(LotteryTypes::Of(*server).Owner(*server, roomId), type) << roomId;
    }
}

}  // namespace
}  // namespace standin
