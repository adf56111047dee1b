// Robots take the empty seats. The server only says when they fire; one of the table's clients aims and shoots.

#include "standin/features/table/table.h"

namespace standin {
namespace {

// One robot at most arrives per tick, so three empty seats take three ticks, about 6 seconds, to
// fill.
constexpr double kArrivalPeriod = 2;
constexpr int64_t kFirstRobotId = 900001;
/// A robot owns the table's lowest weapon and this many above it.
constexpr int kWeaponChoices = 4;
constexpr int kFireAtRandomPoint = 0;

struct Span {
    int min, max;
};
constexpr Span kShotsAtArrival{2000, 6000};
constexpr Span kBurstSeconds{8, 20};
constexpr Span kRestSeconds{1, 4};
constexpr Span kLevels{5, 40};

struct RobotIds {
    int64_t next = kFirstRobotId;
};

// The upper bound of Range is exclusive, hence the 1: {8, 20} can yield 20.
int Roll(Table& table, Span span) { return table.server.dice.Range(span.min, span.max + 1); }

/// The first player who is connected hosts all of the table's robots.
void AssignHost(Table& table) {
    const auto seats = table.Seats();
    // Robots must be ruled out first, because their seats carry a client too, namely their host's.
    const auto host = std::ranges::find_if(seats, [](const auto& seat) { return !seat->IsRobot() && seat->Client(); });
    Json robots;
    for (const auto& seat : seats) {
        if (!seat->IsRobot()) continue;
        // Without a connected player this clears the robots' client, so that they don't hold on to
        // a host who has gone.
        seat->SetClient(host != seats.end() ? (*host)->Client() : nullptr);
        robots.Add({{"robot_id", seat->account.userId}, {"seat_id", seat->id}});
    }
    if (host == seats.end() || robots.IsAbsent()) return;
    table.Broadcast("game",
                    {{"action", "send_robot_info"}, {"userId", (*host)->account.userId}, {"robot_info", robots}});
}

void PlayRound(Seat& robot) {
    Table& table = robot.table;
    // The test uses the robot's highest weapon, not the one in hand, so any weapon rolled below is
    // affordable at the start of the round. Leaving here also ends the chain of rounds, as no
    // further one is scheduled.
    if (robot.account.gold < WeaponCost(robot.account.weaponId)) return table.Leave(robot);

    robot.weaponId = Roll(table, {table.MinWeaponId(), robot.account.weaponId});
    table.Broadcast("gchg", {{"reason", 0}, {"seatId", robot.id}, {"gLv", robot.weaponId}});
    const int seconds = Roll(table, kBurstSeconds);
    robot.Send("game", {{"action", "send_robot_fire_msg"},
                        {"userId", robot.account.userId},
                        {"fire_type", kFireAtRandomPoint},
                        {"fire_interval", seconds}});
    // A burst of 10 seconds and a rest of 3 start the next round after 13.
    robot.After(seconds + Roll(table, kRestSeconds), PlayRound);
}

void SeatRobot(Table& table, int seatId) {
    const int64_t userId = table.server.State<RobotIds>().next++;
    const Json looks = Data("table/robots");
    // Consecutive ids walk through the list of looks and wrap around: with 8 entries, 900001 takes
    // entry 1 and 900008 entry 0.
    const Json& look = looks.At(userId % looks.Size());

    auto account = std::make_unique<Account>();
    account->userId = userId;
    account->name = look.GetString("name");
    account->level = Roll(table, kLevels);
    account->diamonds = look.GetInt("diamonds");
    account->weaponId = table.MinWeaponId() + kWeaponChoices;
    // The gold is counted in shots of the highest weapon: 2000 shots at a cost of 100 make 200000.
    // Widening comes first so that the product is not computed as an int.
    account->gold = int64_t{Roll(table, kShotsAtArrival)} * WeaponCost(account->weaponId);

    auto seat = std::make_shared<Seat>(table, seatId, std::move(account));
    seat->cannonId = look.GetInt("cannonId");
    // The robot must be added before AssignHost runs, which finds robots by going through the
    // table's seats.
    table.Add(std::move(seat)).After(kRestSeconds.min, PlayRound);
    AssignHost(table);
}

void FillOneSeat(Table& table) {
    if (!Tables::Of(table.server).robots) return;
    for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
        if (!table.At(seatId)) return SeatRobot(table, seatId);
    }
}

const Feature robots("table_robots", [](Server& server) {
    Tables& tables = Tables::Of(server);
    tables.opened.Add([](Table& table) { table.Every(kArrivalPeriod, FillOneSeat); });
    // Each of these events can change who is connected, so the host is chosen anew and the robots
    // are passed on to whoever it is now.
    for (Hooks<Seat&>* change : {&tables.seated, &tables.disconnected, &tables.left}) {
        change->Add([](Seat& seat) { AssignHost(seat.table); });
    }
});

}  // namespace
}  // namespace standin
