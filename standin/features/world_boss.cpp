// The world boss: while its event is open, a round comes at set times, the first as it opens. Each is announced, then
// the boss swims into every table of the event's rooms, and all players wound it together until it dies or its time is
// up; its last minute is announced. Each hit pays its player; the killing blow pays more; the ranking of the damage
// pays each place once, when claimed.
#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/wall_clock.h"
#include "standin/features/account_rewards.h"
#include "standin/features/activity_list.h"
#include "standin/features/event_calendar.h"
#include "standin/features/game_configs.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr const char* kEvent = "world_boss";
constexpr int kBossResId = 1801;
constexpr int kRefused = 1;

// The numbers go out to the client as "bigNianStat", so they must not change. A round moves from
// None through Ready to Fight and back to None, where it stays until the next announcement.
enum class Phase { None = 0, Ready = 1, Fight = 2 };

const Json& BossData() {
    // Read once and kept for the life of the process, so the references that callers take into it
    // stay good.
    static const Json data = Data("activity/world_boss");
    return data;
}

/// A figure of the data file, unless the setting "standin.world_boss.<name>" gives another.
Json Param(std::string_view name) {
    const std::string key = "standin.world_boss." + std::string(name);
    // Looked up afresh on each call, so a setting changed while the server runs counts from the
    // next use. A fight already under way keeps the length and health that it began with.
    return engine::Settings::Has(key) ? engine::Settings::Get(key) : BossData()[name];
}

// The days of the event are those of the calendar where the servers stand, as the client reads its own days: a round
// belongs to the day on which it began there.
engine::DateTime LocalDay(double unixTime) {
    return engine::WallClock::ToLocal(static_cast<int64_t>(std::floor(unixTime))).Date();
}

double StartOf(const engine::DateTime& day) { return static_cast<double>(engine::WallClock::ToUnixSeconds(day)); }

std::string DayText(const engine::DateTime& day) {
    // Padded with zeros to eight digits, as 5 February 2018 gives "20180205". RankInfo compares
    // this text with the day that the client sends, so both must have the same form.
    return engine::Format("{0:D4}{1:D2}{2:D2}", day.year, day.month, day.day);
}

std::string DayOf(double unixTime) { return DayText(LocalDay(unixTime)); }

struct Damage {
    int64_t userId = 0;
    std::string name;
    int vip = 0;
    int64_t damage = 0;
};

/// A round that has ended, as the rankings show it.
struct Round {
    // The key of the round in WorldBoss::rounds, and what a player sends back to claim. It is a
    // Unix time in whole seconds, written as text.
    std::string version;
    // When the fight began, not when it was announced; this decides the day under which the round
    // is listed.
    double startedAt = 0;
    // 0 when time ran out and nobody killed the boss.
    int64_t catcherId = 0;
    std::string catcherName;
    int catcherVip = 0;
    std::vector<Damage> ranking;  ///< Most damage first.
    // User ids that have had their place's reward, so that a second claim is refused.
    std::set<int64_t> claimed;
};

struct WorldBoss {
    Phase phase = Phase::None;
    std::string version;
    double startedAt = 0;
    double phaseEnds = 0;
    int64_t hp = 0;
    // By user id. It outlives the fight, since FinishRound still reads it, and is emptied when the
    // next fight starts.
    std::map<int64_t, Damage> damage;
    /// The boss's fish id at each table that it swims in.
    std::map<int64_t, int> bossOf;
    // Timers set through Later. An id stays here after its timer has fired, until CancelTimers
    // empties the list.
    std::vector<Clock::TimerId> timers;
    std::map<std::string, Round> rounds;  ///< By version.
    double announcedAt = 0;               ///< Of the round now or last played.
    double nextRound = 0;
};

WorldBoss& BossOf(Server& server) { return server.State<WorldBoss>(); }

std::vector<int64_t> Stages() {
    std::vector<int64_t> stages;
    for (const Json& stage : Param("stages").Items()) stages.push_back(stage.AsInt64());
    return stages;
}

// The boss has one pool of health; the stages only divide it for the client. Stages of 100, 200
// and 300 make 600.
int64_t FullHp() {
    int64_t total = 0;
    for (const int64_t stage : Stages()) total += stage;
    return total;
}

bool IsEventTable(const Table& table) { return table.room.GetInt("rid") >= BossData().GetInt("first_room"); }

std::vector<std::shared_ptr<Table>> EventTables(Server& server) {
    // A list of its own that shares ownership, so the tables in it stay alive while a caller loops
    // over them and sends messages.
    std::vector<std::shared_ptr<Table>> tables;
    for (const auto& table : Tables::Of(server).open)
        if (IsEventTable(*table)) tables.push_back(table);
    return tables;
}

void ToEventTables(Server& server, std::string_view cmd, const Json& result) {
    for (const auto& table : EventTables(server)) table->Broadcast(cmd, result);
}

int LeftSeconds(Server& server) {
    // Rounded to the nearest second and never below 0: 12.6 seconds left show as 13, and an end
    // already past shows as 0.
    return std::max(0, static_cast<int>(std::lround(BossOf(server).phaseEnds - server.clock.Now())));
}

Json StagesJson() {
    Json stages = Json::Array();
    for (const int64_t stage : Stages()) stages.Add(stage);
    return stages;
}

/// "bigNianInfo": where the round stands, for a player who sits down.
Json TableInfo(Server& server, const Table& table) {
    // A table outside the event's rooms, or any table while the event is closed, gets 0 for the
    // open flag, the phase and the time left. Health is what remains during a fight and the full
    // amount otherwise, so a waiting client shows an unhurt boss.
    const WorldBoss& boss = BossOf(server);
    const bool open = EventCalendar::IsOpen(server, kEvent) && IsEventTable(table);
    return {{"bigNianOpen", open ? 1 : 0},
            {"bigNianStat", open ? static_cast<int>(boss.phase) : 0},
            {"bigNianLeftTs", open && boss.phase != Phase::None ? LeftSeconds(server) : 0},
            {"bigNianVersion", boss.version},
            {"bigNianHp", boss.phase == Phase::Fight ? boss.hp : FullHp()},
            {"stageHpInfo", StagesJson()}};
}

void Later(Server& server, double seconds, std::function<void(Server&)> run) {
    // The id is kept so that closing the event or ending a round can call off whatever is still
    // pending. A timer set straight on the clock would escape that.
    BossOf(server).timers.push_back(server.clock.After(seconds, [&server, run] { run(server); }));
}

void CancelTimers(Server& server) {
    for (const Clock::TimerId timer : std::exchange(BossOf(server).timers, {})) server.clock.Cancel(timer);
}

void ScheduleRound(Server& server, double delay);
/// The boss has died by that player's hand, or its time is up when nobody is named.
void FinishRound(Server& server, int64_t catcherId);

void PutBossIn(Server& server, Table& table) {
    WorldBoss& boss = BossOf(server);
    // 0 for the tables present when the fight starts; a table that joins 40 seconds later passes
    // -40 to Spawn. StartFight must therefore set startedAt before it calls this.
    const double elapsed = server.clock.Now() - boss.startedAt;
    // FinishRound needs this id to remove the boss, and the seating hook checks for it so that a
    // table does not get a second one.
    boss.bossOf[table.id] = table.Spawn(BossData().GetString("track"), -elapsed);
}

void StartFight(Server& server) {
    WorldBoss& boss = BossOf(server);
    const double fight = Param("fight_seconds").AsDouble();
    boss.phase = Phase::Fight;
    boss.startedAt = server.clock.Now();
    boss.phaseEnds = boss.startedAt + fight;
    boss.hp = FullHp();
    boss.damage.clear();
    // Must come before the loop below, which fills it again with this round's fish.
    boss.bossOf.clear();
    for (const auto& table : EventTables(server)) PutBossIn(server, *table);
    ToEventTables(server, "game_big_nian_start", {{"leftTs", static_cast<int>(fight)}, {"stageHpInfo", StagesJson()}});
    // Counted from the start of the fight: with 300 seconds of fight and 60 for the near end, it
    // fires after 240. A boss killed sooner takes this timer with it, as FinishRound cancels what
    // is pending.
    Later(server, fight - Param("near_end_seconds").AsDouble(), [](Server& server) {
        for (const auto& table : EventTables(server))
            for (const auto& seat : table->Seats())
                if (!seat->IsRobot()) seat->Send("game_big_nian_near_end", {{"userId", seat->account.userId}});
    });
    Later(server, fight, [](Server& server) { FinishRound(server, 0); });
}

void Announce(Server& server) {
    WorldBoss& boss = BossOf(server);
    const double ready = Param("ready_seconds").AsDouble();
    boss.phase = Phase::Ready;
    // The rhythm of the rounds is measured from here, not from the start or end of the fight.
    boss.announcedAt = server.clock.Now();
    // The fraction is cut off, so 1700000000.7 gives "1700000000". ClaimReward reads the version
    // back as an integer, so it has to remain a plain whole number.
    boss.version = std::to_string(static_cast<int64_t>(server.clock.Now()));
    boss.phaseEnds = server.clock.Now() + ready;
    ToEventTables(server, "game_big_nian_ready",
                  {{"leftTs", static_cast<int>(ready)}, {"bigNianVersion", boss.version}});
    Later(server, ready, StartFight);
}

void ScheduleRound(Server& server, double delay) {
    BossOf(server).nextRound = server.clock.Now() + delay;
    Later(server, delay, [](Server& server) {
        // Asked again when the timer fires, so nothing is announced if the event is no longer open
        // by then.
        if (EventCalendar::IsOpen(server, kEvent)) Announce(server);
    });
}

std::vector<Damage> Ranking(const WorldBoss& boss) {
    std::vector<Damage> ranking;
    for (const auto& [userId, done] : boss.damage) ranking.push_back(done);
    // The map yields entries by rising user id and the sort is stable, so equal damage puts the
    // lower id first. Places, and the rewards that hang on them, thus come out the same each time.
    std::ranges::stable_sort(ranking, std::greater<>(), &Damage::damage);
    return ranking;
}

// The rank page asks for the share buff field; the message at the end of a round goes without it.
Json RankRows(const std::vector<Damage>& ranking, bool withShareBuff) {
    Json rows = Json::Array();
    for (const Damage& entry : ranking) {
        Json row{{"userName", entry.name},
                 {"userIcon", ""},
                 {"vip_level", entry.vip},
                 {"userId", entry.userId},
                 {"damage", entry.damage}};
        if (withShareBuff) row.Set("hasShareBuff", 0);
        rows.Add(row);
    }
    return rows;
}

std::pair<double, double> EventDates(Server& server) {
    const engine::DateTime today = LocalDay(server.clock.Now());
    // The window moves with today. With 2 days before and 3 after, it runs from midnight two days
    // ago to the last second of the third day ahead: one day more is added, then one second taken
    // off.
    return {StartOf(today.AddDays(-BossData().GetDouble("days_before"))),
            StartOf(today.AddDays(BossData().GetDouble("days_after") + 1)) - 1};
}

void OnHit(Seat& seat, const LiveFish& fish, int weaponId) {
    Server& server = seat.table.server;
    WorldBoss& boss = BossOf(server);
    // A shot that lands after the boss has died or its time has run out does no damage and earns
    // nothing.
    if (boss.phase != Phase::Fight || boss.hp <= 0) return;
    const int stake = WeaponCost(weaponId);
    // The last shot takes only what is left: a stake of 500 against 200 health loses 200. Health
    // therefore ends at exactly 0, and the damage of all players never adds up to more than the
    // full health.
    const int64_t lose = std::min<int64_t>(stake, boss.hp);
    boss.hp -= lose;
    // The first hit creates the entry. Name and rank are written anew with each hit, so the
    // ranking shows them as they were at the player's last one.
    Damage& done = boss.damage[seat.account.userId];
    done.userId = seat.account.userId;
    done.name = seat.account.name;
    done.vip = seat.account.vipLevel;
    done.damage += lose;
    // Paid on the whole stake, even when the last shot takes less health than that. The stake is
    // widened first so that the product cannot overflow an int.
    const int64_t gold = int64_t{stake} * Param("hit_gold_per_stake").AsInt();
    seat.table.Broadcast("game_big_nian_lose_hp",
                         {{"catchUserId", seat.account.userId},
                          {"lose", lose},
                          {"fishId", fish.id},
                          {"leftHp", boss.hp},
                          {"rewards", Json::Array({{{"name", "user:chip"}, {"count", gold}}})}});
    Pay(seat, gold);
    // The player's own table has heard of the hit with its fish id; this tells every event table
    // the shared health, as the boss is a different fish at each.
    ToEventTables(server, "game_big_nian_co_hp", {{"currentHp", boss.hp}});
    // Comes last, so that clients see the final loss of health before the message that the boss is
    // dead.
    if (boss.hp == 0) {
        FinishRound(server, seat.account.userId);
    }
}

/// The reward table that the client shows: "0" for the killing blow, then each place.
Json RewardConfig(Request&) {
    Json config = Json::Object();
    const auto describe = [](const Json& lines) {
        Json rewards = Json::Array();
        for (const Json& line : lines.Items()) {
            const bool gold = line.GetString("name") == "user:chip";
            rewards.Add({{"icon", gold ? "icon_gold" : "icon_diamond"},
                         {"desc", engine::Format("{0:N0} {1}", line.GetInt64("count"), gold ? "gold" : "diamonds")}});
        }
        return rewards;
    };
    // Places count from 1, so "0" is free for the killing blow.
    config.Set("0", describe(BossData()["killing_blow"]));
    for (const Json::Member& rank : BossData()["ranks"].Members()) config.Set(rank.key, describe(rank.value));
    return config;
}

void Intro(Request& request) {
    const auto [start, end] = EventDates(request.server);
    Json days = Json::Array();
    // Steps by calendar day, so a change of the clocks cannot skip or repeat one. With 2 days
    // before and 3 after, the list has 6 days, today among them.
    for (engine::DateTime day = LocalDay(start); StartOf(day) < end; day = day.AddDays(1)) days.Add(DayText(day));
    request.Reply({{"code", 0},
                   {"startDate", std::to_string(static_cast<int64_t>(start))},
                   {"endDate", std::to_string(static_cast<int64_t>(end))},
                   {"dayList", days}});
}

/// The rounds that the server's other hunters fought on the days of the event before today, from the data file: each
/// of its rounds came at its time of the day.
std::map<std::string, Round> RivalsRounds(Server& server, const std::string& day) {
    std::map<std::string, Round> rounds;
    const engine::DateTime today = LocalDay(server.clock.Now());
    const Json pastRounds = Param("past_rounds");
    const double first = EventDates(server).first;
    // Goes from yesterday back to the event's first day. Today, a day to come or one before the
    // event matches nothing and gives an empty map.
    for (engine::DateTime past = today.AddDays(-1); StartOf(past) >= first; past = past.AddDays(-1)) {
        if (DayText(past) != day) continue;
        for (const Json& fought : pastRounds.Items()) {
            Round round{.startedAt = StartOf(past) + fought.GetDouble("at")};
            // Made from the start of the fight, whereas the version of a round played here comes
            // from its announcement.
            round.version = std::to_string(static_cast<int64_t>(round.startedAt));
            for (const Json& hunter : fought["ranking"].Items())
                round.ranking.push_back({hunter.GetInt64("uid"), hunter.GetString("name"), hunter.GetInt("vip"),
                                         hunter.GetInt64("damage")});
            // The data names no killer, only that there was one; the first in the ranking is taken
            // for it. The ranking is not sorted here, so the data file must list the most damage
            // first.
            if (fought.GetBool("caught") && !round.ranking.empty()) {
                round.catcherId = round.ranking.front().userId;
                round.catcherName = round.ranking.front().name;
                round.catcherVip = round.ranking.front().vip;
            }
            rounds[round.version] = round;
        }
    }
    return rounds;
}

void RankInfo(Request& request) {
    const std::string day = request.params.GetString("dtStr");
    std::map<std::string, Round> rounds = BossOf(request.server).rounds;
    // The map is a copy, so the rivals' rounds never reach the server's own, from which rewards
    // are claimed. Where two versions are equal, merge keeps the round played here.
    rounds.merge(RivalsRounds(request.server, day));
    Json shown = Json::Object();
    for (const auto& [version, round] : rounds) {
        // The server's own rounds of every day are in the map, so they are sorted out here.
        if (DayOf(round.startedAt) != day) continue;
        const bool caught = round.catcherId != 0;
        shown.Set(version, {{"catchUserId", round.catcherId},
                            {"catchUserName", caught ? Json::Array({round.catcherName}) : Json("")},
                            {"catchUserVipLevel", round.catcherVip},
                            {"rank", RankRows(round.ranking, true)}});
    }
    request.Reply({{"code", 0}, {"rankInfo", shown}});
}

void ClaimReward(Request& request) {
    Account& account = request.GetAccount();
    const auto refuse = [&] {
        request.Reply({{"code", kRefused}, {"userId", account.userId}, {"rewards", Json::Array()}});
    };
    auto& rounds = BossOf(request.server).rounds;
    // Only rounds played on this server are found; a rivals' round from the rank page is refused.
    const auto round = rounds.find(std::to_string(request.params.GetInt64("bigNianVersion")));
    if (round == rounds.end() || request.params.GetString("rewardType") != "rank") return refuse();
    const auto mine = std::ranges::find(round->second.ranking, account.userId, &Damage::userId);
    // The index plus one: the third entry gives "3", the key under "ranks". For a player who is
    // not in the ranking this is one past the last place, and the next line refuses before it is
    // used.
    const std::string place = std::to_string(mine - round->second.ranking.begin() + 1);
    if (mine == round->second.ranking.end() || !BossData()["ranks"].Has(place)) return refuse();
    // The last of the checks, so a refused claim leaves no mark, and ahead of the payment, so a
    // repeated request finds the mark and pays nothing.
    if (!round->second.claimed.insert(account.userId).second) return refuse();
    const Json& rewards = BossData()["ranks"][place];
    request.Reply({{"code", 0}, {"userId", account.userId}, {"rewards", rewards}});
    PayLines(request, rewards);
}

void OnOpenChanged(Server& server, bool open) {
    ActivityList::Tell(server);
    if (open) return ScheduleRound(server, 1);
    // Calls off a round that is waiting, announced or being fought. A fight still has to be ended
    // properly below, so that its ranking is kept and the boss leaves the tables.
    CancelTimers(server);
    WorldBoss& boss = BossOf(server);
    if (boss.phase == Phase::Fight) {
        FinishRound(server, 0);
    }
    // Needed for a round that was only announced, as FinishRound acts on a fight alone.
    boss.phase = Phase::None;
}

void FinishRound(Server& server, int64_t catcherId) {
    WorldBoss& boss = BossOf(server);
    // A round ends by the killing blow, by its timer or by the event closing; whichever comes
    // first does the work and a later call does nothing.
    if (boss.phase != Phase::Fight) return;
    // Must come before the next round is scheduled at the end, or it would cancel that one too.
    CancelTimers(server);
    boss.phase = Phase::None;
    Round& round = boss.rounds[boss.version];
    round.version = boss.version;
    round.startedAt = boss.startedAt;
    round.ranking = Ranking(boss);
    round.catcherId = catcherId;
    // Nobody's id, 0, is not among the damage, so a boss that got away leaves the name empty and
    // the rank 0.
    if (const auto killer = boss.damage.find(catcherId); killer != boss.damage.end()) {
        round.catcherName = killer->second.name;
        round.catcherVip = killer->second.vip;
    }
    const auto [start, end] = EventDates(server);
    // The next round keeps the time that it was set for, however early this one ended.
    const double breakSeconds =
        std::max(1.0, boss.announcedAt + Param("round_every_seconds").AsDouble() - server.clock.Now());
    const Json rankInfo{{"catchUserId", catcherId},
                        {"catchUserName", round.catcherName},
                        {"catchUserVipLevel", round.catcherVip},
                        {"rank", RankRows(round.ranking, false)}};
    for (const auto& table : EventTables(server)) {
        const auto fish = boss.bossOf.find(table->id);
        // 0 tells the client that no boss swam at this table.
        const int fishId = fish == boss.bossOf.end() ? 0 : fish->second;
        if (fishId != 0) table->sea.Kill(fishId);
        for (const auto& seat : table->Seats()) {
            if (seat->IsRobot()) continue;
            // Players who never hit the boss get the message as well, with 0 as their damage.
            const auto mine = boss.damage.find(seat->account.userId);
            seat->Send(catcherId != 0 ? "game_big_nian_dead" : "game_big_nian_end",
                       {{"fishId", fishId},
                        {"catchUserId", catcherId},
                        {"mineDamage", mine == boss.damage.end() ? 0 : mine->second.damage},
                        {"nextTs", std::to_string(static_cast<int64_t>(server.clock.Now() + breakSeconds))},
                        {"startDate", std::to_string(static_cast<int64_t>(start))},
                        {"endDate", std::to_string(static_cast<int64_t>(end))},
                        {"rankInfo", rankInfo}});
        }
    }
    if (catcherId != 0) {
        // Paid at once and without a claim, unlike the places. If the killer no longer has a seat,
        // nothing is paid.
        if (Seat* killer = Tables::Of(server).SeatOf(catcherId)) {
            std::vector<int> changed;
            for (const Json& line : BossData()["killing_blow"].Items()) {
                const int itemId = ItemOfReward(line.GetString("name"));
                killer->account.Add(itemId, line.GetInt64("count"));
                changed.push_back(itemId);
            }
            killer->table.Broadcast(killer->account.ChangeMessage(changed));
        }
    }
    boss.bossOf.clear();
    // Announced at 1000 with a round every 3600 seconds, a fight that ends at 1300 leaves a break
    // of 3300, so the next is announced at 4600. If that time has already passed, the break is 1
    // second.
    if (EventCalendar::IsOpen(server, kEvent)) ScheduleRound(server, breakSeconds);
}

const Feature worldBoss("world_boss", [](Server& server) {
    EventCalendar::Add(server, kEvent, {BossData().GetDouble("opens"), BossData().GetDouble("closes")}, OnOpenChanged);
    ActivityList::Join(server, kEvent, {"bignian2018", "bignian2018table"});
    Tables& tables = Tables::Of(server);
    tables.strikers[kBossResId] = OnHit;
    tables.seated.Add([](Seat& seat) {
        Server& server = seat.table.server;
        // A table that gets its first player in the middle of a fight has no boss yet, so it is
        // put in here. Later players at the same table find it there.
        if (BossOf(server).phase == Phase::Fight && IsEventTable(seat.table) &&
            !BossOf(server).bossOf.contains(seat.table.id))
            PutBossIn(server, seat.table);
        // Sent at every table, in the event's rooms or not; TableInfo marks the event as closed
        // for the others.
        seat.Send("bigNianInfo", TableInfo(server, seat.table));
    });
    GameConfigs::Of(server).lists["big_nian"] = RewardConfig;
    server.fish.On("game/get_bigNianInfo", Intro);
    server.fish.On("game/big_nian_rank_info", RankInfo);
    server.fish.On("game/server_big_nian_get_reward", ClaimReward);
});

}  // namespace

}  // namespace standin
