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
    Utils::HttpGet(url, kTimeout, std::move(callback));
}

}  // namespace Fish
