// The lucky strike: twelve prizes round a ring and a few free draws a day, each of which the server decides and pays.

#include <cmath>

#include "standin/features/account_rewards.h"
#include "standin/features/activity_list.h"
#include "standin/features/event_calendar.h"

namespace standin {
namespace {

constexpr const char* kEvent = "second_anniversary_lottery";
constexpr int kOnePrize = 1;
constexpr int kDrawsADay = 3;
constexpr int kRefused = 1;
// Seconds in a day; the clock divided by it gives the day number that LuckyStrikeDraws keeps.
constexpr double kDay = 86400;

/// A prize of the ring, by the server's name, and how often it is drawn against the others.
struct Prize {
    const char* name;
    int count;
    // A share of the ring's total, which is 104, so a weight of 16 is drawn 16 times in 104.
    int weight;
};

// Slots 5 and 11, the golden ones, hold the big prizes.
const std::vector<Prize> kRing = {
    {"user:chip", 2000, 16}, {"item:13101", 2, 10},    {"user:diamond", 5, 10}, {"user:chip", 5000, 12},
    {"item:13102", 2, 10},   {"user:chip", 100000, 1}, {"user:chip", 3000, 14}, {"item:13104", 1, 8},
    {"user:diamond", 10, 6}, {"user:chip", 8000, 8},   {"item:13103", 2, 8},    {"user:diamond", 100, 1},
};

/// An account's draws of the day.
struct LuckyStrikeDraws {
    int64_t day = -1;
    int used = 0;

    static constexpr const char* kSavedAs = "lucky_strike";
    Json Save() const { return {{"day", day}, {"used", used}}; }
    void Load(const Json& saved) {
        // A save without a day gives -1, which matches no current day, so the next call of Today
        // starts a fresh count.
        day = saved.GetInt64("day", -1);
        used = saved.GetInt("used");
    }
};

// Gives the account's own counter by reference, so Draw's increment lands in the saved state.
// Every read of the count goes through here, because this is where a count from another day is
// dropped.
LuckyStrikeDraws& Today(Request& request) {
    LuckyStrikeDraws& draws = request.GetAccount().State<LuckyStrikeDraws>();
    const auto today = static_cast<int64_t>(std::floor(request.server.clock.Now() / kDay));
    if (draws.day != today) draws = {today, 0};
    return draws;
}

Json PrizeLine(const Prize& prize) {
    return {{"name", prize.name}, {"count", prize.count}, {"http_id", ItemOfReward(prize.name)}};
}

void Info(Request& request) {
    Json rewards = Json::Array();
    // The points run from 1 to 12 here, while Draw answers with the zero-based index into kRing.
    for (size_t i = 0; i < kRing.size(); ++i)
        rewards.Add(Json{{"points", static_cast<int>(i) + 1}, {"item", Json::Array({PrizeLine(kRing[i])})}});
    const bool open = EventCalendar::IsOpen(request.server, kEvent);
    // A closed event shows no draws left, whatever the account has used.
    const int left = open ? kDrawsADay - Today(request).used : 0;
    const auto now = static_cast<int64_t>(request.server.clock.Now());
    // The start is the beginning of the current UTC day: at clock 90000 the remainder is 3600,
    // which gives 86400.
    request.Reply({{"activity_info",
                    {{"start_time", now - static_cast<int64_t>(std::fmod(request.server.clock.Now(), kDay))},
                     {"end_time", static_cast<int64_t>(EventCalendar::NextChange(request.server, kEvent))},
                     {"lottery_count_info", {{std::to_string(kOnePrize), left}}},
                     {"lottery_rewards_info", rewards}}}});
}

void Draw(Request& request) {
    const int type = request.params.GetInt("lottery_type");
    // Fetched before the checks, so that the limit is tested against today's count and not
    // yesterday's.
    LuckyStrikeDraws& draws = Today(request);
    if (type != kOnePrize || !EventCalendar::IsOpen(request.server, kEvent) || draws.used >= kDrawsADay)
        return request.Reply({{"res_code", kRefused}, {"lottery_type", type}});
    int total = 0;
    for (const Prize& prize : kRing) total += prize.weight;
    // Weighted choice: the roll is below the total, and each slot passed takes its weight off it.
    // A roll of 30 loses 16 at slot 0 and 10 at slot 1; the 4 left is under slot 2's weight of 10,
    // so slot 2 wins. Since the roll stays below the sum of the weights, the walk ends inside the
    // ring.
    int roll = request.server.dice.Range(0, total);
    size_t slot = 0;
    while (roll >= kRing[slot].weight) roll -= kRing[slot++].weight;
    // Counted only after the refusals, so a refused request costs no draw.
    ++draws.used;
    const Json line = PrizeLine(kRing[slot]);
    request.Reply({{"res_code", 0},
                   {"lottery_type", type},
                   {"res_order", Json::Array({static_cast<int>(slot)})},
                   {"res_reward", Json::Array({line})}});
    PayLines(request, Json::Array({line}));
}

const Feature luckyStrike("lucky_strike", [](Server& server) {
    // The calendar's callback ignores its flag and has the activity list told in either case.
    EventCalendar::Add(server, kEvent, {}, [](Server& s, bool) { ActivityList::Tell(s); });
    ActivityList::Join(server, kEvent);
    server.fish.On("game/second_anniversary_lottery_info", Info);
    server.fish.On("game/second_anniversary_lottery_reward", Draw);
});

}  // namespace
}  // namespace standin
