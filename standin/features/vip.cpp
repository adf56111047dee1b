// The player's VIP rank: how far it is to the next, and the privileges that each rank names.
#include "standin/features/vip.h"

#include "standin/features/fish_login.h"
#include "standin/features/game_configs.h"

namespace standin {
namespace {

int ExpNext(int vipLevel) {
    const Json steps = Data("account/vip")["exp_next"];
    return vipLevel >= 0 && vipLevel < steps.Size() ? steps[vipLevel].AsInt() : 0;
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
    GameConfigs::Of(server).lists["vip_desc"] = [](Request&) { return Data("account/vip")["vip_desc"]; };
    server.fish.On("game/get_game_config", SendConfig);
});

}  // namespace

}  // namespace standin
