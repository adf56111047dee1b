#include <cmath>

#include "plugin/battle/field/robots/robot_model.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/items.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

class RobotsJourney : public TableJourney {
protected:
    RobotsJourney() {
        Rules().robots = true;
        Rules().catchChance = 1;
    }

    /// The seats whose robots this client plays.
    static std::vector<int> HostedSeats() {
        std::vector<int> seats;
        for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
            // The wait polls this from the start, so a table without players yet counts as no seat
            // hosted.
            const PlayerPtr player = Game::players ? Game::players->Get(seatId) : nullptr;
            if (player && player->isRobot && RobotModel::isMyRobot(seatId)) seats.push_back(seatId);
        }
        return seats;
    }

    Object listener;
};

JOURNEY(RobotsJourney, Robots) {
    SitDown();
    WaitUntil("robots sit down and are hosted here", [] { return !HostedSeats().empty(); });
    const int64_t gold = ServerGold();
    const int64_t shown = HandlerPlayerProperty::inst()->gold;

    std::vector<int> catchers;
    EventCenter::Listen(Events::CATCH_SUCCESS, {&listener, [&](int, int seatId, int, int, CommonItems, int, bool, int) {
                                                    catchers.push_back(seatId);
                                                }});
    const auto robotsHaveCaught = [&] {
        return std::ranges::any_of(catchers, [](int seatId) { return seatId != Game::seatId; });
    };
    WaitUntil("a robot catches a fish", robotsHaveCaught, 60);
    Screenshot("robots");

    const std::vector<Json> shots = standIn->fish.Received("fire_verify");
    // all_of holds for an empty list, so without this the checks below would pass with no shot
    // sent.
    ASSERT_FALSE(shots.empty());
    EXPECT_TRUE(std::ranges::all_of(shots, [](const Json& shot) { return shot.GetInt("seatId") != Game::seatId; }));
    // A shot at (0.25, -0.1) passes; a pixel position such as (300, 120) or the exact middle (0,
    // 0) fails.
    EXPECT_TRUE(std::ranges::all_of(shots, [](const Json& shot) {
        const double x = shot.GetDouble("x"), y = shot.GetDouble("y");
        return std::abs(x) < 0.5 && std::abs(y) < 0.5 && (x != 0 || y != 0);
    })) << "they aim at points of the table, as fractions of it from its middle";
    EXPECT_FALSE(standIn->fish.Received("catch_verify").empty());
    // A robot's catch must not change the player's gold on the server, in the property handler or
    // at the table.
    EXPECT_EQ(ServerGold(), gold);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, shown);
    EXPECT_EQ(Game::players->me()->gold, gold);
}

}  // namespace
}  // namespace Fish
