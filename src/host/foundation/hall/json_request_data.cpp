/*
 * Builds the JSON envelope of a hall request and passes its text to SocketConnect, which queues it
 * for a later fixed step. Describe exposes construction, sending and Buy to the scripts; Buy
 * bypasses the socket and goes through HostContext's hooks.
 */
#include "host/foundation/hall/json_request_data.h"

#include "engine/scene/registry.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/foundation/host_context.h"

namespace Host {

void JsonRequestData::Describe(Class<JsonRequestData>& c) {
    auto create = +[](std::string cmd, Json paramsData) { return JsonRequestData(cmd, paramsData); };
    c.Static("New", create)
        .Method("GetReqCMDStr", &JsonRequestData::GetReqCMDStr)
        .Method("Send", &JsonRequestData::Send)
        .Static("SendMsg", &SendMsg)
        .Static("SendMsgStr", &SendMsgStr)
        .Static("Buy", &Buy);
}

JsonRequestData::JsonRequestData(const std::string& cmd, Json paramsData) {
    // The ids are read once, here. A request that is kept and sent again, as HeartBeat does with
    // its own, repeats the ids it was built with.
    paramsData.Set("userId", HostContext::inst.userId());
    if (!paramsData.Has("gameId")) paramsData.Set("gameId", HostContext::inst.gameId());
    paramsData.Set("clientId", Configs::clientId());
    reqJsonData_ = {{"cmd", cmd}, {"vid", Configs::VERSION}, {"params", std::move(paramsData)}};
}

// This only appends to the socket's queue, which closing and the announcement of a new connection
// both empty, so a request made before that announcement is dropped without an error.
void JsonRequestData::Send() const { SocketConnect::Instance()->Send(GetReqCMDStr()); }

JsonRequestData JsonRequestData::SendMsg(const std::string& cmd, Json paramsData) {
    JsonRequestData request(cmd, std::move(paramsData));
    request.Send();
    return request;
}

JsonRequestData JsonRequestData::SendMsgStr(const std::string& cmd, const std::string& paramsStr) {
    QDebug::LogFormat("打包协议: ===== [{0}]", cmd);
    return SendMsg(cmd, Json::Parse(paramsStr));
}

void JsonRequestData::Buy(const std::string& proPrice, const std::string& proCount, const std::string& proId,
                          const std::string& proName, const std::string& appInfo) {
    constexpr int kPayWindowParameter = 1;
    Log::Info("JsonRequestData  appInfo =  ***");  // Payment data stays out of the log.
    HostContext::inst.openUIAsyn("NetLoadingPay", kPayWindowParameter);
    HostContext::inst.buy(proPrice, proCount, proId, proName, appInfo);
}

}  // namespace Host
