// The player's VIP rank: how far it is to the next, and the privileges that each rank names.
#include "standin/features/vip.h"

#include "standin/features/fish_login.h"

namespace standin {
namespace {

int ExpNext(int vipLevel) {
    const Json steps = Data("account/vip")["exp_next"];
    return vipLevel >= 0 && vipLevel < steps.Size() ? steps[vipLevel].AsInt() : 0;
}

// The client asks for its server configs once the room list has come; only the VIP texts are kept here.
void SendConfig(Request& request) {
    if (request.params["config_type"].AsString() != "vip_desc") return;
    request.Reply({{"config_type", "vip_desc"}, {"code", 0}, {"config", Data("account/vip")["vip_desc"]}});
}

const Feature vip("vip", [](Server& server) {
    OnUserData(server, [](Account& account, Json& udata) {
        const int exp = account.State<VipProgress>().exp;
        udata.Edit("vipInfo").Set("exp", exp).Set("expCurrent", exp).Set("expNext", ExpNext(account.vipLevel));
    });
    server.fish.On("game/get_game_config", SendConfig);
});

}  // namespace

}  // namespace standin
