// The golden pig: while the event is open, a golden pig swims at the tables of its three rooms. Every shot there
// feeds the room's jackpot, which the tables are told of; the seat that catches the pig draws three symbols, is paid
// their scores, and joins the records.
#include "standin/features/golden_pig.h"

#include <algorithm>
#include <array>

#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr const char* kEvent = "golden_pig";
constexpr std::array<int, 3> kRooms{28002, 28003, 28005};
constexpr int kGameId = 28;
constexpr int kHallGameId = 9999;
constexpr int kPigResId = 1701;
constexpr const char* kTrack = "golden_pig";
/// Seconds between the pig's visits to a table, and between the jackpots' news.
constexpr double kVisitPeriod = 60;
constexpr double kPoolPeriod = 5;
/// The share of each shot's cost that feeds the jackpot, in percent.
constexpr int64_t kPoolSharePercent = 2;
/// Three of the top symbol win this share of the jackpot, in percent.
constexpr int kJackpotSpoils = 20;
constexpr size_t kRecordsKept = 20;
// The score of each symbol, from 1 (wealth) to 6, for a shot of the room's least weapon.
constexpr std::array<int, 6> kScores{50000, 30000, 20000, 15000, 10000, 8000};

/// The pig's room tier of a table, if it has one.
std::optional<size_t> TierOf(const Table& table) {
    const int room = table.roomId / 10000;
    for (size_t tier = 0; tier < kRooms.size(); ++tier)
        if (kRooms[tier] == room) return tier;
    return std::nullopt;
}

Json PoolTexts(const GoldenPigState& pig) {
    Json texts = Json::Array();
    for (const int64_t pool : pig.pools) texts.Add(std::to_string(pool));
    return texts;
}

void Visit(Table& table) {
    if (!EventCalendar::IsOpen(table.server, kEvent)) return;
    for (const LiveFish& fish : table.sea.LiveFishes())
        if (fish.resId == kPigResId) return;  // One pig at a time.
    table.Spawn(kTrack);
}

void StartAt(Table& table) {
    GoldenPigState& pig = GoldenPigState::Of(table.server);
    table.Broadcast("game", {{"action", "gold_pig_start"}, {"gameId", kGameId}, {"lotteryPool", PoolTexts(pig)}});
    Visit(table);
}

void ForPigTables(Server& server, const std::function<void(Table&)>& run) {
    for (const std::shared_ptr<Table>& table : Tables::Of(server).open)
        if (TierOf(*table)) run(*table);
}

void OnChanged(Server& server, bool open) {
    if (open) return ForPigTables(server, StartAt);
    ForPigTables(server, [](Table& table) {
        std::vector<int> pigs;
        for (const LiveFish& fish : table.sea.LiveFishes())
            if (fish.resId == kPigResId) pigs.push_back(fish.id);
        table.RemoveFishes(pigs);
        table.Broadcast("game", {{"action", "gold_pig_end"}, {"gameId", kGameId}});
    });
}

void OnOpened(Table& table) {
    if (!TierOf(table)) return;
    table.Every(kVisitPeriod, Visit);
}

void OnSeated(Seat& seat) {
    if (!TierOf(seat.table)) return;
    Server& server = seat.table.server;
    const bool open = EventCalendar::IsOpen(server, kEvent);
    seat.Send("goldenPigInfo",
              {{"goldenPigState", open ? 1 : 0}, {"goldenPigLotteryPool", PoolTexts(GoldenPigState::Of(server))}});
    if (open) Visit(seat.table);
}

void OnFired(Seat& seat) {
    const std::optional<size_t> tier = TierOf(seat.table);
    if (!tier || !EventCalendar::IsOpen(seat.table.server, kEvent)) return;
    GoldenPigState::Of(seat.table.server).pools[*tier] += WeaponCost(seat.weaponId) * kPoolSharePercent / 100;
}

/// Everyone hears of the jackpots while the event is open: the tables' titles and the lobby's cards show them.
void TellPools(Server& server) {
    if (!EventCalendar::IsOpen(server, kEvent)) return;
    server.fish.Push(
        "game",
        {{"action", "co_lottery_pool"}, {"gameId", kGameId}, {"lotteryPool", PoolTexts(GoldenPigState::Of(server))}});
}

/// The catch is announced as any other; then the seat draws its three symbols.
void OnPigCaught(const Catch& caught) {
    AnnounceCatch(caught);
    Seat& seat = caught.seat;
    Server& server = seat.table.server;
    GoldenPigState& pig = GoldenPigState::Of(server);
    std::array<int, 3> symbols{};
    for (int& symbol : symbols) symbol = server.dice.Range(1, 7);
    const bool pair = symbols[0] == symbols[1] || symbols[1] == symbols[2] || symbols[0] == symbols[2];
    const int scoreDouble = pair ? 2 : 1;
    Json list = Json::Array(), scores = Json::Array();
    int64_t reward = 0;
    for (const int symbol : symbols) {
        const int score = kScores[static_cast<size_t>(symbol - 1)];
        reward += score;
        list.Add(std::to_string(symbol));
        scores.Add(std::to_string(score));
    }
    reward *= scoreDouble;
    const size_t tier = TierOf(seat.table).value_or(0);
    int spoils = 0;
    if (std::ranges::all_of(symbols, [](int symbol) { return symbol == 1; })) {
        spoils = kJackpotSpoils;
        const int64_t share = pig.pools[tier] * spoils / 100;
        pig.pools[tier] -= share;
        reward += share;
    }
    Pay(seat, reward);
    seat.table.Broadcast("game", {{"action", "golden_pig_kill_reward"},
                                  {"gameId", kGameId},
                                  {"seatId", seat.id},
                                  {"code", 0},
                                  {"rewardChip", reward},
                                  {"scoreDouble", scoreDouble},
                                  {"lotteryList", list},
                                  {"lotteryScore", scores}});
    if (seat.IsRobot()) return;
    pig.records.insert(pig.records.begin(),
                       {seat.account.name, seat.account.userData.GetString("purl"), seat.account.vipLevel, reward,
                        kRooms[tier] % 10, spoils, server.clock.Now()});
    if (pig.records.size() > kRecordsKept) pig.records.resize(kRecordsKept);
}

Json RecordJson(const GoldenPigRecord& record, double now) {
    return {{"name", record.name},
            {"purl", record.head},
            {"vipLevel", record.vipLevel},
            {"lotteryChip", record.gold},
            {"minGunLv", record.room},
            {"spoils", record.spoils},
            {"fromNow", static_cast<int64_t>(now - record.at)}};
}

void SendRecords(Request& request) {
    const GoldenPigState& pig = GoldenPigState::Of(request.server);
    const double now = request.server.clock.Now();
    Json list = Json::Array();
    for (const GoldenPigRecord& record : pig.records) list.Add(RecordJson(record, now));
    const auto best = std::ranges::max_element(pig.records, {}, &GoldenPigRecord::gold);
    Json pools = Json::Array();
    for (const int64_t pool : pig.pools) pools.Add(pool);
    request.Reply({{"highestRecord", best == pig.records.end() ? Json::Object() : RecordJson(*best, now)},
                   {"lotteryPool", pools},
                   {"recordList", list}});
}

/// While the event is open, the lobby shows the jackpots on the cards of the pig's rooms.
void TellPoolsAtLogin(Server& server, Session& session) {
    if (!EventCalendar::IsOpen(server, kEvent)) return;
    session.Send("goldenPigInfo",
                 {{"goldenPigState", 1}, {"goldenPigLotteryPool", PoolTexts(GoldenPigState::Of(server))}});
}

const Feature goldenPig("golden_pig", [](Server& server) {
    Tables& tables = Tables::Of(server);
    tables.opened.Add(OnOpened);
    tables.seated.Add(OnSeated);
    tables.fired.Add(OnFired);
    tables.announcers[kPigResId] = OnPigCaught;
    server.fish.On("game/get_golden_pig_lottery_record", SendRecords);
    server.fish.OnLoggedIn([&server](Session& session) { TellPoolsAtLogin(server, session); });
    OnGameData(server, [](Account&, int gameId, Json& gdata) {
        if (gameId == kHallGameId) gdata.Set("isShowLotteryPool", true);
    });
    server.clock.Every(kPoolPeriod, [&server] { TellPools(server); });
    EventCalendar::Add(server, kEvent, {12 * 3600, 14 * 3600}, OnChanged);
});

}  // namespace
}  // namespace standin
