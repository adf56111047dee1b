#include "engine/base/web_gate.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/sdk/sdk.h"

namespace Fish {
namespace {

constexpr int kTimeout = 5;  // Seconds.

}  // namespace

// The query is signed, so every value in it is form-encoded by the signing routine.
void SDK::GetConn(Callback<int, std::string> callback) {
    const Utils::UrlParams params{
        {"clientId", Global::clientId}, {"token", Global::token}, {"userId", std::to_string(Me::userId)}};
    const std::string url = Utils::AdjustUrl(Global::srvUrl) + "nodrel/getconn?" + Utils::GetUrlParams(params);
    // The socket may go to the server that the service names, and the service's answer is the only word for that.
    Utils::HttpGet(url, kTimeout, {kNoOwner, [callback = std::move(callback)](int code, const std::string& body) {
                                       const std::optional<Json> reply =
                                           code == Utils::kHttpOk ? Json::TryParse(body) : std::nullopt;
                                       if (reply && reply->IsObject() && (*reply)["code"].AsInt(-1) == 0)
                                           engine::AdmitServerPeer((*reply)["ip"].AsString(), (*reply)["port"].AsInt());
                                       callback(code, body);
                                   }});
}

}  // namespace Fish
