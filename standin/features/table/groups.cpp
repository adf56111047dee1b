// Keeps every table's sea stocked, by the schedule in data/table/groups.json.

#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr double kSyncPeriod = 20;
/// A group is announced this long before it enters, so that no client sees it appear halfway in.
constexpr double kNotice = 2;

/// Starts one of its tracks after another, in a random order, but none twice in a row.
struct Stream {
    std::vector<Json> tracks;
    int period = 0;
    /// Negative before the table opens: those groups are swimming already.
    int secondsLeft = 0;
    size_t last = 0;

    std::string NextTrack(Dice& dice) {
        last = (last + dice.Range(1, std::max(static_cast<int>(tracks.size()), 2))) % tracks.size();
        return tracks[last].AsString();
    }
};

using Streams = std::vector<Stream>;

void SpawnDueGroups(Table& table) {
    for (Stream& stream : table.State<Streams>()) {
        for (; stream.secondsLeft <= 0; stream.secondsLeft += stream.period) {
            table.Spawn(stream.NextTrack(table.server.dice), stream.secondsLeft + kNotice);
        }
    }
}

void CountSecond(Table& table) {
    if (!Tables::Of(table.server).endlessGroups || table.sea.FrozenTime() > 0) return;
    for (Stream& stream : table.State<Streams>()) --stream.secondsLeft;
    SpawnDueGroups(table);
}

void Stock(Table& table) {
    const Json schedule = Data("table/groups");
    for (const Json& stream : schedule.Items()) {
        table.State<Streams>().push_back({stream["tracks"].Items(), stream.GetInt("period"), stream.GetInt("first")});
    }
    if (Tables::Of(table.server).endlessGroups) SpawnDueGroups(table);
    table.Every(1, CountSecond);
    table.Every(kSyncPeriod, &Table::SyncFish);
}

const Feature groups("table_groups", [](Server& server) {
    Tables::Of(server).opened.Add(Stock);
    OnSeat(server, "table_call/testGroup",
           [](Request& request, Seat& seat) { seat.table.Spawn(request.params.GetString("groupId")); });
});

}  // namespace
}  // namespace standin
