// The request envelope. The requests themselves are in requests/.

#include "plugin/net/requests/envelope.h"

#include "engine/base/error.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/table_state.h"
#include "plugin/net/net_center.h"
#include "plugin/net/request_context.h"

namespace Fish {
namespace {

// Reads the ids at the time of the call. They occupy their keys, so a caller that adds its own
// "userId", "gameId" or "clientId" gets the duplicate error.
NetSender::JObjectWrapper Wrap(std::string_view cmd, NetSender::Action action, int gameId) {
    return NetSender::JObjectWrapper(cmd, action)
        .SetParam({{"userId", Me::userId}, {"gameId", gameId}, {"clientId", Global::clientId}});
}

}  // namespace

RequestContext RequestContext::inst;

NetSender::JObjectWrapper::JObjectWrapper(std::string_view cmd, Action action) : cmd_(cmd), param_(Json::Object()) {
    if (action) param_.Set("action", *action);
}

NetSender::JObjectWrapper& NetSender::JObjectWrapper::SetParam(std::string_view key, Json value) {
    // Both checks come before the write, so a rejected parameter leaves the request unchanged. An
    // action given to the constructor counts as a parameter named "action".
    if (param_.Has(key)) throw Error("The request \"{0}\" has a parameter \"{1}\" already", cmd_, key);
    if (!value.HasValue()) throw Error("The parameter \"{1}\" of the request \"{0}\" has no value", cmd_, key);
    param_.Set(key, std::move(value));
    return *this;
}

NetSender::JObjectWrapper& NetSender::JObjectWrapper::SetParamInt(std::string_view key, int value) {
    return SetParam(key, value);
}

NetSender::JObjectWrapper& NetSender::JObjectWrapper::SetParam(const Json& args) {
    for (const auto& [key, value] : args.Members()) SetParam(key, value);

    const std::vector<Json>& items = args.Items();
    // Four items such as "itemId", 3530, "count", 2 make two parameters; three items add none, not
    // even the first pair.
    if (items.size() % 2 != 0) return *this;
    for (size_t i = 0; i < items.size(); i += 2) {
        // Pairs before the misnamed one have been added by the time this throws.
        if (!items[i].IsString()) throw Error("A parameter of the request \"{0}\" is named {1}", cmd_, items[i].Dump());
        SetParam(items[i].AsString(), items[i + 1]);
    }
    return *this;
}

// Assembled on each call from the parameters set so far.
Json NetSender::JObjectWrapper::jobj() const { return {{"cmd", cmd_}, {"params", param_}}; }

NetSender::JObjectWrapper NetSender::WrapHallMsg(std::string_view cmd, Action action) {
    return Wrap(cmd, action, Global::gameId);
}

NetSender::JObjectWrapper NetSender::WrapFishMsg(std::string_view cmd, Action action) {
    return Wrap(cmd, action, Global::fishGameId);
}

NetSender::JObjectWrapper NetSender::WrapTableMsg(std::string_view cmd, Action action, int seatId) {
    // With the local seat at 2, -1 becomes 2, while 0 is a real seat and stays 0.
    return WrapTableMsgWithSeat(cmd, action, seatId < 0 ? TableState::seatId : seatId);
}

NetSender::JObjectWrapper NetSender::WrapTableMsgWithSeat(std::string_view cmd, Action action, int seatId) {
    return WrapFishMsg(cmd, action)
        .SetParam({{"roomId", TableState::roomId}, {"tableId", TableState::tableId}, {"seatId", seatId}});
}

void NetSender::Send(const JObjectWrapper& wrapper) { NetCenter::Send(wrapper.jobj()); }

void NetSender::SendHallMsg(std::string_view cmd, Action action, const Json& args) {
    Send(WrapHallMsg(cmd, action).SetParam(args));
}

void NetSender::SendFishMsg(std::string_view cmd, Action action, const Json& args) {
    Send(WrapFishMsg(cmd, action).SetParam(args));
}

void NetSender::SendTableMsg(std::string_view cmd, Action action, const Json& args) {
    Send(WrapTableMsg(cmd, action).SetParam(args));
}

void NetSender::SendTableOrFishMsg(std::string_view action, const Json& args) {
    // The command and the envelope change together. Arguments named "roomId", "tableId" or
    // "seatId" therefore clash with the envelope while a table is being played, but not otherwise.
    TableState::playing ? SendTableMsg("table_call2", action, args) : SendFishMsg("game", action, args);
}

// Carries the hall's game id, not the fish game's, and has no "action" member.
NetSender::JObjectWrapper NetSender::WrapBindUser() {
    return WrapHallMsg("bind_user", kNoAction)
        .SetParam({{"authorCode", Global::authorCode}, {"device_id", Global::originalDeviceId}});
}

void NetSender::BindUser() { Send(WrapBindUser()); }

}  // namespace Fish
