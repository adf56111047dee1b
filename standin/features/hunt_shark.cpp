// Hunt the shark: a great white with a large pool of hit points that players strike with torpedoes. Torpedoes drop
// from fish at the tables, come free once a day, or are bought with coupons. Each hit deals damage and pays gold;
// the server keeps the shark, every player's score and the day's best single hits. While the hunt is open the great
// white swims through the tables too.
#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "standin/features/account_rewards.h"
#include "standin/features/activity_list.h"
#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/store.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr const char* kEvent = "hunt_shark";
constexpr int kTorpedo = 3122;
constexpr int kFreeTorpedo = 3725;
constexpr int kNotEnough = 1;
constexpr int kTakenToday = 1;
constexpr int kNotInEvent = 99;
constexpr int kShownPlaces = 6;
constexpr int kSharkResId = 1702;
constexpr const char* kSharkTrack = "hunt_shark";

const Json& SharkData() {
    static const Json data = Data("activity/hunt_shark");
    return data;
}

/// A figure of the data file, unless the setting "standin.hunt_shark.<name>" gives another.
Json Param(std::string_view name) {
    const std::string key = "standin.hunt_shark." + std::string(name);
    return engine::Settings::Has(key) ? engine::Settings::Get(key) : SharkData()[name];
}

int64_t DayOf(double unixTime) { return static_cast<int64_t>(unixTime / kDaySeconds); }

/// The shark, and what everyone has done to it. The ranks show each player by the account's name and picture of the
/// moment they are asked for, so a player who renamed is shown by the new name everywhere.
struct Shark {
    int hp = -1;
    /// The whole damage of each player.
    std::map<int64_t, int> scores;
    /// The best single hit of each player, by day.
    std::map<int64_t, std::map<int64_t, int>> bestHits;

    static constexpr const char* kSavedAs = "hunt_shark_sea";
    Json Save() const {
        Json days = Json::Object();
        for (const auto& [day, hits] : bestHits) days.Set(std::to_string(day), SaveMap(hits));
        return {{"hp", hp}, {"scores", SaveMap(scores)}, {"bestHits", days}};
    }
    void Load(const Json& saved) {
        hp = saved.GetInt("hp", -1);
        LoadMap(saved["scores"], scores);
        bestHits.clear();
        for (const auto& [day, hits] : saved["bestHits"].Members()) LoadMap(hits, bestHits[ParseInt64(day)]);
    }
};

/// The day on which the account last took its free torpedoes.
struct FreeTorpedoes {
    static constexpr const char* kSavedAs = "hunt_shark";
    Json Save() const { return {{"taken_day", takenDay}}; }
    void Load(const Json& saved) { takenDay = saved.GetInt64("taken_day", -1); }

    int64_t takenDay = -1;
};

Shark& SharkOf(Server& server) {
    Shark& shark = server.State<Shark>();
    if (shark.hp < 0) shark.hp = Param("full_hp").AsInt();
    return shark;
}

int Torpedoes(const Account& account) {
    return static_cast<int>(account.Count(kTorpedo) + account.Count(kFreeTorpedo));
}

/// Every reply of the event comes back under "game", whatever wrapper the request came in.
void Answer(Request& request, std::string action, Json result) {
    result.Set("action", std::move(action));
    request.session.Send("game", result);
}

void Info(Request& request) {
    // The first prize's picture is the event's own, at the stand-in's address.
    Json rewards = Json::Array();
    for (const Json& shown : SharkData()["show_rewards"].Items()) {
        Json entry = shown;
        if (rewards.Size() == 0) entry.Set("icon_cdn", request.server.BaseUrl() + Param("picture").AsString());
        rewards.Add(entry);
    }
    const Json info{{"show_rewards", rewards},
                    {"startTime", SharkData().GetString("start_day")},
                    {"endData", SharkData().GetString("end_day")}};
    request.Reply({{"code", 0}, {"info", {{"info", info}}}});
}

/// What a shark's death pays: nothing more than the hits did.
Json DeadAward() { return {{"count", 0}, {"name", "user:chip"}}; }

Json State(Request& request) {
    Account& account = request.GetAccount();
    const bool taken = account.State<FreeTorpedoes>().takenDay == DayOf(request.server.clock.Now());
    return {{"reason", 0},
            {"big_firecrackers", Torpedoes(account)},
            {"can_get_bfirecracker", taken ? 0 : Param("free_torpedoes").AsInt()},
            {"isReceived", taken ? 1 : 0},
            {"nian_hp", SharkOf(request.server).hp},
            {"nian_full_hp", Param("full_hp").AsInt()},
            {"vipPrivilege", Json::Object()},
            {"fishDrop", SharkData()["fish_drop"]},
            {"dead_award", DeadAward()}};
}

void Enter(Request& request) { Answer(request, "enterCNYDefend", State(request)); }

/// A refused hit, in the whole form of a hit's answer.
Json Refusal(int reason) {
    return {{"reason", reason}, {"damage", 0}, {"rwx", Json::Array()}, {"dead_award", DeadAward()}};
}

void Hit(Request& request) {
    Server& server = request.server;
    Account& account = request.GetAccount();
    if (!EventCalendar::IsOpen(server, kEvent)) return Answer(request, "hitNian", Refusal(kNotInEvent));
    const int times = request.params.GetInt("hitTimes") == 10 ? 10 : 1;
    if (Torpedoes(account) < times) return Answer(request, "hitNian", Refusal(kNotEnough));
    const int free = static_cast<int>(std::min<int64_t>(times, account.Count(kFreeTorpedo)));
    account.Spend(kFreeTorpedo, free);
    account.Spend(kTorpedo, times - free);
    const Json range = Param("damage");
    int damage = 0;
    for (int i = 0; i < times; ++i) damage += server.dice.Range(range[0].AsInt(), range[1].AsInt() + 1);
    Shark& shark = SharkOf(server);
    shark.hp -= damage;
    if (shark.hp <= 0) shark.hp = Param("full_hp").AsInt();  // A new shark takes its place.
    shark.scores[account.userId] += damage;
    int& best = shark.bestHits[DayOf(server.clock.Now())][account.userId];
    best = std::max(best, damage);
    const int64_t gold = int64_t{damage} * Param("gold_per_damage").AsInt();
    account.Add(kGold, gold);
    Answer(request, "hitNian",
           {{"reason", 0},
            {"damage", damage},
            {"nian_hp", shark.hp},
            {"nian_full_hp", Param("full_hp").AsInt()},
            {"big_firecrackers", Torpedoes(account)},
            {"dead_award", DeadAward()},
            {"rwx", Json::Array({{{"name", "user:chip"}, {"count", gold}}})}});
    request.session.Send(account.ChangeMessage({kGold, kTorpedo, kFreeTorpedo}));
}

void TakeFree(Request& request) {
    Account& account = request.GetAccount();
    if (!EventCalendar::IsOpen(request.server, kEvent))
        return Answer(request, "getFirecracker", {{"reason", kNotInEvent}});
    FreeTorpedoes& free = account.State<FreeTorpedoes>();
    const int64_t today = DayOf(request.server.clock.Now());
    if (free.takenDay == today) return Answer(request, "getFirecracker", {{"reason", kTakenToday}});
    free.takenDay = today;
    const int count = Param("free_torpedoes").AsInt();
    account.Add(kFreeTorpedo, count);
    Answer(request, "getFirecracker", {{"reason", 0}, {"big_inc", count}, {"big_firecrackers", Torpedoes(account)}});
    request.session.Send(account.ChangeMessage({kFreeTorpedo}));
}

void Buy(Request& request) {
    Account& account = request.GetAccount();
    const int count = request.params.GetInt("buyCount");
    const int64_t price = int64_t{count} * Param("coupons_each").AsInt();
    int64_t& coupons = account.State<StoreAccount>().coupons;
    if (count < 1 || coupons < price) return Answer(request, "buyFirecrackerByConch", {{"code", kNotEnough}});
    coupons -= price;
    account.Add(kTorpedo, count);
    Answer(request, "buyFirecrackerByConch", {{"code", 0}, {"buyCount", count}});
    request.session.Send(account.ChangeMessage({kTorpedo}));
    SendUserInfo(request.session);
}

/// Players and figures, the highest first.
std::vector<std::pair<int64_t, int>> InOrder(const std::map<int64_t, int>& figures) {
    std::vector<std::pair<int64_t, int>> ordered(figures.begin(), figures.end());
    std::ranges::stable_sort(ordered, std::greater<>(), &std::pair<int64_t, int>::second);
    return ordered;
}

/// The other hunters of the server, who have hunted on the days before: their best single hits of the day before.
std::map<int64_t, int> RivalsHits() {
    std::map<int64_t, int> hits;
    const Json rivals = Param("rivals");
    for (const Json& rival : rivals.Items()) hits[rival.GetInt64("uid")] = rival.GetInt("best");
    return hits;
}

std::string NameOf(Server& server, int64_t userId) {
    if (const Account* account = server.accounts.Find(userId)) return account->name;
    const Json rivals = Param("rivals");
    for (const Json& rival : rivals.Items())
        if (rival.GetInt64("uid") == userId) return rival.GetString("un");
    return "";
}

void HeroRank(Request& request) {
    const int64_t me = request.GetAccount().userId;
    Json rows = Json::Array();
    Json myself{{"score", 0}, {"rank", -1}};
    int place = 0;
    for (const auto& [userId, score] : InOrder(SharkOf(request.server).scores)) {
        ++place;
        if (userId == me) myself = {{"score", score}, {"rank", place}};
        const Account* hunter = request.server.accounts.Find(userId);
        rows.Add({{"userId", userId},
                  {"rank", place},
                  {"detail",
                   {{"rankValue", score},
                    {"name", hunter ? hunter->name : ""},
                    {"vip", hunter ? hunter->vipLevel : 0},
                    {"headUrl", hunter ? hunter->userData.GetString("purl") : ""}}}});
    }
    request.Reply({{"code", 0},
                   {"tabs", Json::Array({{{"myself", myself}},
                                         {{"rankDatas", rows}},
                                         {{"rankRewardForClientShow", SharkData()["hero_rewards"]}}})}});
}

/// The day's best hits in order, the ten best shown as six rows: places 1 to 5, and the sixth for 6 to 10.
Json HitRows(Server& server, const std::map<int64_t, int>& hits, int64_t me, int& myPlace, int& myBest) {
    const std::vector<std::pair<int64_t, int>> ordered = InOrder(hits);
    Json rows = Json::Array();
    for (size_t i = 0; i < ordered.size(); ++i) {
        const auto [userId, best] = ordered[i];
        if (userId == me) myPlace = static_cast<int>(i) + 1, myBest = best;
        if (static_cast<int>(i) < kShownPlaces)
            rows.Add({{"uid", userId}, {"score", best}, {"un", NameOf(server, userId)}});
    }
    return rows;
}

void HitRank(Request& request) {
    Server& server = request.server;
    const int64_t today = DayOf(server.clock.Now()), me = request.GetAccount().userId;
    auto& byDay = SharkOf(server).bestHits;
    int place = 0, best = 0, unusedPlace = 0, unusedBest = 0;
    const Json now = HitRows(server, byDay[today], me, place, best);
    std::map<int64_t, int> yesterdaysHits = byDay[today - 1];
    yesterdaysHits.merge(RivalsHits());  // A player's own hit stands beside theirs.
    const Json yesterday = HitRows(server, yesterdaysHits, me, unusedPlace, unusedBest);
    request.Reply({{"code", 0},
                   {"res",
                    {{"ownRank", place},
                     {"ownScore", best},
                     {"nowTs", static_cast<int64_t>(server.clock.Now())},
                     {"nowRanks", now},
                     {"ysRanks", yesterday},
                     {"everydaySuperRewardForClientShow", SharkData()["hit_rewards"]}}}});
}

// A catch at a table may drop a torpedo while the event is open.
void DropTorpedo(Server& server, Catch& caught) {
    if (caught.seat.IsRobot() || !EventCalendar::IsOpen(server, kEvent)) return;
    if (server.dice.Chance(Param("drop_chance").AsDouble())) ++caught.drops[kFreeTorpedo];
}

bool HasShark(Table& table) {
    return std::ranges::any_of(table.sea.LiveFishes(), [](const LiveFish& fish) { return fish.resId == kSharkResId; });
}

/// The great white swims into a table of the open hunt, one at a time.
void SharkVisits(Table& table) {
    if (EventCalendar::IsOpen(table.server, kEvent) && !HasShark(table)) table.Spawn(kSharkTrack);
}

void OnHuntChanged(Server& server, bool open) {
    ActivityList::Tell(server);
    for (const std::shared_ptr<Table>& table : Tables::Of(server).open) {
        if (open) {
            SharkVisits(*table);
            continue;
        }
        std::vector<int> sharks;
        for (const LiveFish& fish : table->sea.LiveFishes())
            if (fish.resId == kSharkResId) sharks.push_back(fish.id);
        table->RemoveFishes(sharks);
    }
}

const Feature huntShark("hunt_shark", [](Server& server) {
    ActivityList::Join(server, kEvent, {"chinese_new_year"});
    EventCalendar::Add(server, kEvent, {SharkData().GetDouble("opens"), SharkData().GetDouble("closes")},
                       OnHuntChanged);
    server.web.Serve("/hunt_shark/", engine::Files::ProjectDir() / "standin/data/hunt_shark");
    server.fish.On("game/get_cny_info", Info);
    server.fish.On("game/enterCNYDefend", Enter);
    server.fish.On("table_call2/enterCNYDefend", Enter);
    server.fish.On("game/hitNian", Hit);
    server.fish.On("game/getFirecracker", TakeFree);
    server.fish.On("game/buyFirecrackerByConch", Buy);
    server.fish.On("game/getCNYRank", HeroRank);
    server.fish.On("game/getCNYSingleDamageRank", HitRank);
    Tables& tables = Tables::Of(server);
    tables.catching.Add([&server](Catch& caught) { DropTorpedo(server, caught); });
    tables.opened.Add([](Table& table) { table.Every(Param("shark_visits_every").AsDouble(), SharkVisits); });
    tables.seated.Add([](Seat& seat) { SharkVisits(seat.table); });
});

}  // namespace
}  // namespace standin
