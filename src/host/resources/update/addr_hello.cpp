#include "host/resources/update/addr_hello.h"

#include "engine/base/random.h"
#include "engine/net/http.h"
#include "host/foundation/hall/ft_des.h"
#include "host/resources/update/update_log.h"

namespace Host {

namespace {

constexpr double kTimeout = 30;
constexpr int kLowestCheckCode = 100'000, kCheckCodeLimit = 1'000'000'000;

/// Empty for anything that is not ours.
std::string Deciphered(const std::string& text) {
    try {
        return FtDes::FtDecode(text);
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace

Json AddrHelloSendData::ToJson() const {
    return {{"uuid", uuid},           {"clientId", clientId},     {"apiVersion", "5.0"},
            {"gameId", gameId},       {"appVersion", appVersion}, {"clientScMd5", clientScMd5},
            {"dazavCode", dazavCode}, {"pluginsMd5", pluginsMd5}, {"bsdiff", bsdiff},
            {"deviceId", ""},         {"apkUUID", uuid}};
}

std::string AddrCodeInfo::GetInfo(int code) {
    switch (code) {
        case RESPONSE_EMPTY: return "response empty";
        case RESPONSE_ERROR: return "response error";
        case HTTP_STATE_ERROR: return "http state error";
        case HTTP_STATE_ABORT: return "http state abort";
        case HTTP_STATE_CONNECT_TIMEOUT: return "http state connect timeOut";
        case HTTP_STATE_TIMEOUT: return "http state timeOut";
        case AUTH_ERROR: return "auth error";
        case REFUSED: return "addr return error";
        case NO_RESULT: return "addr not return result";
        default: return "unknown exception";
    }
}

void AddrHello::StartHello(AddrHelloSendData request, std::vector<std::string> backUrls, Done callback) {
    if (backUrls.empty()) {
        Log::Error("HelloErrorCallBackBackUrlsIsNull   = {0}", AddrCodeInfo::RESPONSE_EMPTY);
        return callback(false, "hello error");
    }
    uuid = request.uuid;
    backUrls_ = std::move(backUrls);
    urlIndex_ %= backUrls_.size();
    callback_ = std::move(callback);
    request.dazavCode = dazavCode_ = ToText(Random::Range(kLowestCheckCode, kCheckCodeLimit));
    TraceUpdate("HELLO SendData json: {0}", request.ToJson());
    sendContent_ = FtDes::FtEncode(request.ToJson().Dump());
    Send();
}

// The service expects the Base64 text as it is, not percent-encoded.
void AddrHello::Send() {
    const std::string& base = backUrls_.at(urlIndex_);
    std::string url = base + (base.ends_with('/') ? "" : "/") + "api/addr5/hello?msg=" + sendContent_;
    TraceUpdate("HELLO URL: {0}", url);
    Http::Send(HttpRequest::Get(url, kTimeout, HttpLimit::kSmall), {this, &AddrHello::OnReply});
}

// A reply that breaks its own reading still ends the greeting, with what went wrong.
void AddrHello::OnReply(const HttpResponse& response) {
    try {
        ReadReply(response);
    } catch (const std::exception& failure) {
        Log::Error("HelloErrorCallBackTryFail:{0}", failure.what());
        callback_(false, failure.what());
    }
}

void AddrHello::ReadReply(const HttpResponse& response) {
    std::string text = response.Ok() ? Deciphered(response.body) : "";
    TraceUpdate("HELLO Decode Receive data: {0}", text);
    if (text.empty()) return OnHelloFail(AddrCodeInfo::RESPONSE_EMPTY);

    const Json reply = Json::TryParse(text).value_or(Json());
    if (reply["error"].HasValue()) return OnHelloFail(AddrCodeInfo::REFUSED);
    if (!reply["result"].IsObject()) return OnHelloFail(AddrCodeInfo::NO_RESULT);
    if (Deciphered(reply["result"].GetString("dazavCode")) != dazavCode_) return OnHelloFail(AddrCodeInfo::AUTH_ERROR);
    TraceUpdate("HELLO Server & Client Auth OK !!!");
    TraceUpdate("Hello ok");
    callback_(true, text);
}

void AddrHello::OnHelloFail(AddrCodeInfo::Code code) {
    TraceUpdate("HELLO failed: {0}", AddrCodeInfo::GetInfo(code));
    urlIndex_ = (urlIndex_ + 1) % backUrls_.size();
    if (urlIndex_ != 0)
        Send();
    else
        callback_(false, "hello error");
}

}  // namespace Host
