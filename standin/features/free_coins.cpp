// The daily free coins: timed coins every few minutes, and a dice draw and a roulette draw once enough shots have
// been fired at the tables. The server decides each draw.
#include "standin/features/free_coins.h"

#include <algorithm>
#include <array>

#include "standin/features/fish_login.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr int kCoins = 1, kDice = 2, kRoulette = 3;
/// What a claim that cannot be made now is refused with.
constexpr int kNotNow = 6;
constexpr int kCoinGain = 3000;
constexpr double kCoinPeriod = 600;
constexpr int kDrawBase = 2000;
constexpr int kVipBonus = 500;
/// Shots for each step of the dice's and the roulette's progress.
constexpr int kShotsPerStep = 50;
/// The roulette's multipliers and their weights.
constexpr std::array<std::pair<int, int>, 9> kRouletteFactors{
    {{1, 30}, {2, 22}, {3, 16}, {4, 10}, {5, 8}, {10, 6}, {20, 4}, {40, 3}, {100, 1}}};

FreeCoins& Of(Account& account) { return account.State<FreeCoins>(); }

/// Both forms of the requests are answered as the fish form, which is what the client listens to.
void Answer(Request& request, const char* action, Json result) {
    request.session.Send("game", result.Set("action", action));
}

void Info(Request& request) {
    const FreeCoins& coins = Of(request.GetAccount());
    const double left = std::max(0.0, coins.due - request.server.clock.Now());
    Answer(request, "get_free_coin_info",
           {{"code", 0},
            {"res",
             {{"left_seconds", static_cast<int>(left)},
              {"baseChip", kCoinGain},
              {"dice", {{"current", coins.dice}}},
              {"wheel", {{"current", coins.roulette}}}}}});
}

int RouletteFactor(Server& server) {
    int total = 0;
    for (const auto& [factor, weight] : kRouletteFactors) total += weight;
    int roll = server.dice.Range(0, total);
    for (const auto& [factor, weight] : kRouletteFactors) {
        if (roll < weight) return factor;
        roll -= weight;
    }
    return 1;
}

void Claim(Request& request) {
    Account& account = request.GetAccount();
    FreeCoins& coins = Of(account);
    const int type = request.params.GetInt("type");
    const double now = request.server.clock.Now();
    const auto refuse = [&] { Answer(request, "get_free_coin_rewards", {{"code", kNotNow}, {"type", type}}); };
    int base = kDrawBase, factor = 1;
    if (type == kCoins) {
        if (coins.due > now) return refuse();
        coins.due = now + kCoinPeriod;
        base = kCoinGain;
    } else if (type == kDice) {
        if (coins.dice < FreeCoins::kDiceFull) return refuse();
        coins.dice = 0;
        factor = request.server.dice.Range(1, 7);
    } else if (type == kRoulette) {
        if (coins.roulette < FreeCoins::kRouletteFull) return refuse();
        coins.roulette = 0;
        factor = RouletteFactor(request.server);
    } else {
        return Answer(request, "get_free_coin_rewards", {{"code", 1}, {"type", type}});
    }
    const int vip = type == kCoins ? 0 : account.vipLevel * kVipBonus;
    const int gain = base * factor + vip;
    account.Add(kGold, gain);
    Answer(request, "get_free_coin_rewards",
           {{"code", 0},
            {"type", type},
            {"res",
             {{"rewards", Json::Array({Json{{"name", "user:chip"}, {"count", gain}}})},
              {"vipAdd", vip},
              {"vip", account.vipLevel},
              {"baseChip", base},
              {"factor", factor}}}});
    SendUserInfo(request.session);
}

void OnFired(Seat& seat) {
    if (seat.IsRobot()) return;
    FreeCoins& coins = Of(seat.account);
    if (++coins.shots % kShotsPerStep != 0) return;
    coins.dice = std::min(coins.dice + 1, FreeCoins::kDiceFull);
    coins.roulette = std::min(coins.roulette + 1, FreeCoins::kRouletteFull);
}

const Feature freeCoins("free_coins", [](Server& server) {
    server.fish.On("game/get_free_coin_info", Info);
    server.fish.On("table_call2/get_free_coin_info", Info);
    server.fish.On("game/get_free_coin_rewards", Claim);
    server.fish.On("table_call2/get_free_coin_rewards", Claim);
    Tables::Of(server).fired.Add(OnFired);
});

}  // namespace
}  // namespace standin
