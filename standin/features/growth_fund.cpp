// The growth fund: for each cannon level a free reward, and one more for the players who bought the fund in the store.

#include <array>

#include "standin/features/account_rewards.h"
#include "standin/features/activity_list.h"
#include "standin/features/event_calendar.h"
#include "standin/features/store.h"
#include "standin/features/table/game_tables.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr int kRefused = 1;
constexpr const char* kEvent = "grow_up_fund";
constexpr const char* kFundProduct = "VK28TEXGUF0198001";
constexpr int kDrawOne = 1, kDrawAll = 2;
constexpr int kFree = 1, kFund = 2;

/// A cannon level of the fund: the weapon that reaches it, and its two rewards by the server's names.
struct FundLevel {
    int weaponId;
    const char* free;
    int freeCount;
    const char* fund;
    int fundCount;
};

const std::vector<FundLevel> kLevels = {
    {2102, "user:diamond", 10, "13101", 5},  {2104, "user:diamond", 10, "13102", 5},
    {2106, "user:diamond", 20, "13104", 3},  {2108, "user:diamond", 20, "crystal", 8},
    {2110, "user:diamond", 30, "13101", 10}, {2113, "user:diamond", 30, "13102", 10},
    {2116, "user:diamond", 40, "13104", 5},  {2120, "user:diamond", 50, "crystal", 20},
};

/// What an account has claimed, by weapon id.
struct FundClaims {
    std::map<int, bool> free, fund;

    static constexpr const char* kSavedAs = "growth_fund";
    Json Save() const { return {{"free", SaveMap(free)}, {"fund", SaveMap(fund)}}; }
    void Load(const Json& saved) {
        LoadMap(saved["free"], free);
        LoadMap(saved["fund"], fund);
    }
};

bool Bought(Account& account) { return account.State<StoreAccount>().bought[kFundProduct] > 0; }

int State(Account& account, const FundLevel& level, int type) {
    FundClaims& claims = account.State<FundClaims>();
    if ((type == kFree ? claims.free : claims.fund)[level.weaponId]) return 2;
    if (type == kFund && !Bought(account)) return 0;
    return account.weaponId >= level.weaponId ? 1 : 0;
}

Json Lists(Account& account) {
    Json up = Json::Array(), fund = Json::Array();
    for (const FundLevel& level : kLevels) {
        up.Add(Json{{"wpId", std::to_string(level.weaponId)},
                    {"item", level.free},
                    {"count", level.freeCount},
                    {"state", State(account, level, kFree)}});
        fund.Add(Json{{"wpId", std::to_string(level.weaponId)},
                      {"item", level.fund},
                      {"count", level.fundCount},
                      {"state", State(account, level, kFund)}});
    }
    return {{"code", 0},
            {"isUnlock", Bought(account) ? 1 : 0},
            {"gunLevel", account.weaponId},
            {"gunUpReward", up},
            {"growUpFundReward", fund}};
}

/// "crystal" pays the crystals of four colours, a quarter of its count each.
constexpr std::array<int, 4> kCrystals = {3111, 3112, 3113, 3114};

/// What a fund reward pays, by item id and count: a kind id, the crystals, or a currency.
std::vector<std::pair<int, int>> Paid(const std::string& name, int count) {
    if (name != "crystal") return {{ItemOfReward(name), count}};
    std::vector<std::pair<int, int>> paid;
    for (const int crystal : kCrystals) paid.emplace_back(crystal, count / static_cast<int>(kCrystals.size()));
    return paid;
}

/// The server's reward name of an item id.
std::string RewardName(int itemId) {
    return itemId == kDiamond ? "user:diamond" : "item:" + std::to_string(itemId + 10000);
}

Json Claim(Account& account, const Json& params) {
    std::vector<std::pair<const FundLevel*, int>> claimed;
    if (params.GetInt("drawType") == kDrawAll) {
        for (const FundLevel& level : kLevels)
            for (const int type : {kFree, kFund})
                if (State(account, level, type) == 1) claimed.emplace_back(&level, type);
    } else if (params.GetInt("drawType") == kDrawOne) {
        const int weaponId = ParseInt(params.GetString("wpId"));
        const int type = params.GetInt("growRewardType");
        for (const FundLevel& level : kLevels)
            if (level.weaponId == weaponId && State(account, level, type) == 1) claimed.emplace_back(&level, type);
    }
    if (claimed.empty()) return {{"code", kRefused}, {"reason", "string_growth_fund_not_ready"}};
    Json rewards = Json::Array();
    FundClaims& claims = account.State<FundClaims>();
    for (const auto& [level, type] : claimed) {
        const std::string name = type == kFree ? level->free : level->fund;
        const int count = type == kFree ? level->freeCount : level->fundCount;
        for (const auto& [itemId, paid] : Paid(name, count)) {
            account.Add(itemId, paid);
            rewards.Add(Json{{"name", RewardName(itemId)}, {"count", paid}});
        }
        (type == kFree ? claims.free : claims.fund)[level->weaponId] = true;
    }
    Json reply = Lists(account);
    reply.Set("rewardList", rewards);
    return reply;
}

std::vector<int> Changed() { return {kDiamond, 3101, 3102, 3104, 3111, 3112, 3113, 3114}; }

const Feature growthFund("growth_fund", [](Server& server) {
    // The lobby's button of the fund stands while the fund is in the list of open activities: all day.
    EventCalendar::Add(server, kEvent, {}, [](Server& s, bool) { ActivityList::Tell(s); });
    ActivityList::Join(server, kEvent);
    server.fish.On("game/grow_up_fund_list", [](Request& request) { request.Reply(Lists(request.GetAccount())); });
    server.fish.On("game/grow_up_fund_get_reward", [](Request& request) {
        Account& account = request.GetAccount();
        request.Reply(Claim(account, request.params));
        request.session.Send(account.ChangeMessage(Changed()));
    });
    OnSeat(server, "table_call2/grow_up_fund_list", [](Request&, Seat& seat) {
        Json reply = Lists(seat.account);
        reply.Set("action", "grow_up_fund_list");
        seat.Send("game", reply);
    });
    OnSeat(server, "table_call2/grow_up_fund_get_reward", [](Request& request, Seat& seat) {
        Json reply = Claim(seat.account, request.params);
        reply.Set("action", "grow_up_fund_get_reward");
        seat.Send("game", reply);
        seat.table.Broadcast(seat.account.ChangeMessage(Changed()));
    });
});

}  // namespace
}  // namespace standin
