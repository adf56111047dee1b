/*
 * Sends one GET that carries the current login and the time, and hands on the status code alone:
 * the reply's text is dropped unread, so an answer counts whatever it says.
 */
#include "plugin/net/service_probe.h"

#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"

namespace Fish {

void ProbeGameService(const Callback<int>& done) {
    constexpr int kTimeout = 5;
    const std::string query = Utils::GetUrlParamsWithCode({{"clientId", Global::clientId},
                                                           {"userId", std::to_string(Me::userId)},
                                                           {"time", std::to_string(Utils::GetTimeStamp())},
                                                           {"token", Global::token}});
    // The lambda holds its own copy of `done`, so the caller's need not outlive this call.
    Utils::HttpGet2(Utils::AdjustUrl(Global::srvUrl) + "nodrel/sales/getUserInfo?" + query, kTimeout,
                    {kNoOwner, [done](int code, const std::string&) { done(code); }});
}

}  // namespace Fish
