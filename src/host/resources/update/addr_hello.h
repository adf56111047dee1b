#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/net/http_message.h"
#include "host/foundation/core/singleton.h"

namespace Host {

/// What the client tells server discovery about itself.
struct AddrHelloSendData {
    Json ToJson() const;

    std::string uuid;  ///< Of the installed application.
    std::string clientId;
    int gameId = 9999;
    std::string appVersion = "5.0000";
    std::string clientScMd5;
    /// The installed update packs' identities, by update key.
    Json pluginsMd5 = Json::Object();
    int bsdiff = 1;
    std::string dazavCode;  ///< The check code, which the reply must repeat.
};

/// The "result" of the reply.
struct AddrHelloRecvDataResult {
    std::string GetSDKUrl() const { return json.GetString("sdk"); }
    std::string GetCDNUrl() const { return json.GetString("cdn"); }
    Json GetCDNS() const { return json["cdns"].HasValue() ? json["cdns"] : Json::Array({json["cdn"]}); }
    std::string GetTCPUrl() const { return json["conn"].At(0).AsString(); }
    int GetTCPPort() const { return json["conn"].At(1).AsInt(); }
    int GetWSSPort() const { return json["conn"].At(2).AsInt(); }

    Json json;
};

/// How a discovery request can fail.
struct AddrCodeInfo {
    enum Code {
        RESPONSE_EMPTY = 1,
        RESPONSE_ERROR,
        HTTP_STATE_ERROR,
        HTTP_STATE_ABORT,
        HTTP_STATE_CONNECT_TIMEOUT,
        HTTP_STATE_TIMEOUT,
        HTTP_UNKNOWN,
        AUTH_ERROR,
        REFUSED,
        NO_RESULT,
    };
    static std::string GetInfo(int code);
};

/// Server discovery: asks which servers and update packs apply to this client. Request and reply are enciphered, and
/// only a reply that repeats the request's check code is believed.
class AddrHello final : public MonoSingleton<AddrHello> {
public:
    /// Success and the deciphered reply, or failure and "hello error".
    using Done = Callback<bool, std::string>;

    /// Tries each base URL once, from the one that answered last.
    void StartHello(AddrHelloSendData request, std::vector<std::string> backUrls, Done callback);

    /// Of the application that asked last.
    std::string uuid;

private:
    void Send();
    void OnReply(const HttpResponse& response);
    void ReadReply(const HttpResponse& response);
    void OnHelloFail(AddrCodeInfo::Code code);

    std::vector<std::string> backUrls_;
    size_t urlIndex_ = 0;
    std::string sendContent_, dazavCode_;
    Done callback_;
};

}  // namespace Host
