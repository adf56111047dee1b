#include "host/startup/sdk/device/ai_help_sdk.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "host/startup/sdk/native/native_side.h"

namespace Host {

namespace {

constexpr const char* kLanguage = "zh_CN";
/// The conversation opens with the bot, and the way to a person is always on offer.
constexpr int kBotSupport = 1;

/// The support SDK lives on the device; where it is missing, as on a desktop, support is simply not there. True when
/// the call went through.
template <class... Arguments>
bool CallSupport(std::string_view method, const Arguments&... arguments) {
    try {
        Native::support.Call(method, arguments...);
        return true;
    } catch (const std::exception& failure) {
        Log::Debug("Customer support is not available: {0}", failure.what());
        return false;
    }
}

}  // namespace

void AIHelpSDK::OnCreate() {
    CallSupport("init", Settings::GetString("support.hall.app_key"), Settings::GetString("support.hall.site"),
                Settings::GetString("support.hall.app_id"), kLanguage);
}

bool AIHelpSDK::OpenAIHelp(const std::string& userId, const std::string& userName, const std::string& vip) {
    CallSupport("updateUserInfo", userId, userName, vip, "");
    return CallSupport("showConversation", kBotSupport, true);
}

}  // namespace Host
