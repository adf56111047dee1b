// The player's VIP rank: how far it is to the next, and the privileges that each rank names.
#include "standin/features/vip.h"

#include "standin/features/fish_login.h"
#include "standin/features/game_configs.h"
#include "standin/features/store.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr int kTopLevel = 9;
// The experience counts ten to the yuan paid.
constexpr int kExpPerYuan = 10;

int ExpNext(int vipLevel) {
    const Json steps = Data("account/vip")["exp_next"];
    return vipLevel >= 0 && vipLevel < steps.Size() ? steps[vipLevel].AsInt() : 0;
}

// Money paid through the platform raises the rank; goods bought with coupons or medals do not, the coupons having
// counted when they were paid for. The new rank and experience go out with the balances after the delivery; the
// player's table, if any, hears of a new rank at once, and so do the features that a rank brings something in.
void AddTopUp(Session& session, const Json& product) {
    if (product.GetString("buy") != "rmb") return;
    Account& account = session.GetAccount();
    VipProgress& progress = account.State<VipProgress>();
    progress.exp += product.GetInt("price") * kExpPerYuan;
    const int before = account.vipLevel;
    while (account.vipLevel < kTopLevel && ExpNext(account.vipLevel) > 0 && progress.exp >= ExpNext(account.vipLevel)) {
        progress.exp -= ExpNext(account.vipLevel);
        ++account.vipLevel;
    }
    if (account.vipLevel == before) return;
    for (const auto& after : session.server.State<VipRankUps>().after) after(session);
    if (const Seat* seat = Tables::Of(session.server).SeatOf(account.userId)) {
        seat->table.Broadcast("game",
                              {{"action", "vip_level_up"}, {"userId", account.userId}, {"vipLevel", account.vipLevel}});
    }
}

// The client asks for its server configs once the room list has come; the features answer for their own lists.
void SendConfig(Request& request) {
    const std::string type = request.params["config_type"].AsString();
    const auto& lists = GameConfigs::Of(request.server).lists;
    const auto list = lists.find(type);
    if (list == lists.end()) return;
    request.Reply({{"config_type", type}, {"code", 0}, {"config", list->second(request)}});
}

const Feature vip("vip", [](Server& server) {
    OnUserData(server, [](Account& account, Json& udata) {
        const int exp = account.State<VipProgress>().exp;
        udata.Edit("vipInfo").Set("exp", exp).Set("expCurrent", exp).Set("expNext", ExpNext(account.vipLevel));
    });
    server.State<StoreDeliveries>().before.push_back(AddTopUp);
    GameConfigs::Of(server).lists["vip_desc"] = [](Request&) { return Data("account/vip")["vip_desc"]; };
    server.fish.On("game/get_game_config", SendConfig);
});

}  // namespace

}  // namespace standin
