// The competition: while it is open, catches at the tables of its rooms may drop trophies, which the server keeps on
// the account and announces to the catcher; the chests of the competition's page spend them for rewards.
#include "engine/base/settings.h"
#include "standin/features/account_rewards.h"
#include "standin/features/event_calendar.h"
#include "standin/features/lottery_types.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

// Lets catches in a range of rooms drop trophies while the event is open, and lets players trade
// those trophies for the contents of boxes. DropTrophies runs on each catch and credits the
// account, and OpenBox spends from the same balance. Both take their figures from one data file,
// though settings can replace the drop chance and count.
constexpr const char* kEvent = "competition";
constexpr int kTrophy = 3021;
constexpr int kServerOffset = 10000;
constexpr int kRefused = 1;

const Json& CompetitionData() {
    static const Json data = Data("activity/competition");
    return data;
}

/// A figure of the data file, unless the setting "standin.competition.<name>" gives another.
Json Param(std::string_view name) {
    const std::string key = "standin.competition." + std::string(name);
    // The setting is looked up on every call, so it isn't fixed at startup as the data is.
    return engine::Settings::Has(key) ? engine::Settings::Get(key) : CompetitionData()[name];
}

// Both the first and the last room belong to the competition.
bool InRooms(int roomId) {
    return roomId >= CompetitionData().GetInt("first_room") && roomId <= CompetitionData().GetInt("last_room");
}

bool IsCompetitionTable(Server& server, const Table& table) {
    return EventCalendar::IsOpen(server, kEvent) && InRooms(table.roomId);
}

void DropTrophies(Server& server, Catch& caught) {
    Seat& seat = caught.seat;
    if (seat.IsRobot() || !IsCompetitionTable(server, seat.table)) return;
    if (!server.dice.Chance(Param("drop_chance").AsDouble())) return;
    // The pair gives the lowest and highest count, both included: [1, 3] drops 1 to 3 trophies,
    // because Range leaves out its upper bound.
    const Json range = Param("drop_count");
    const int count = server.dice.Range(range[0].AsInt(), range[1].AsInt() + 1);
    seat.account.Add(kTrophy, count);
    // The client's item name carries the offset, item:13021, while the account stores plain 3021.
    seat.Send("cmp_rank", {{"action", "competition_drop_info"},
                           {"res",
                            {{"count", count},
                             {"fishId", caught.fish.id},
                             {"name", "item:" + std::to_string(kServerOffset + kTrophy)}}}});
    if (Session* client = seat.Client()) client->Send(seat.account.ChangeMessage({kTrophy}));
}

void OpenBox(Request& request) {
    Account& account = request.GetAccount();
    const Json& boxes = CompetitionData()["boxes"];
    // Box ids count from 1, so 0 becomes -1 and is refused.
    const int index = request.params.GetInt("boxId") - 1;
    if (index < 0 || index >= boxes.Size()) return request.Reply({{"code", kRefused}});
    const Json& box = boxes[index];
    // Spending is the last check, so a refused request costs no trophies.
    if (!account.Spend(kTrophy, box.GetInt("cost"))) return request.Reply({{"code", kRefused}});
    request.Reply({{"code", 0}, {"boxId", index + 1}, {"rewards", box["rewards"]}});
    PayLines(request, box["rewards"]);
    request.session.Send(account.ChangeMessage({kTrophy}));
}

const Feature competition("competition", [](Server& server) {
    EventCalendar::Add(server, kEvent, {CompetitionData().GetDouble("opens"), CompetitionData().GetDouble("closes")});
    // Uses the same test as the drops, so both follow the same hours and rooms.
    LotteryTypes::Of(server).Offer("competition", [](Server& server, int roomId) {
        return EventCalendar::IsOpen(server, kEvent) && InRooms(roomId);
    });
    Tables::Of(server).catching.Add([&server](Catch& caught) { DropTrophies(server, caught); });
    server.fish.On("game/competition_open_box", OpenBox);
});

}  // namespace
}  // namespace standin
