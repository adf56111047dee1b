/*
 * Builds the JSON commands for the native side and leaves their transport to the derived bridge.
 * Most methods wrap their arguments in an object with a "cmd" and pass it to the virtual
 * OnCallNativeFunction. The analytics pair instead calls the handle SDKJo directly, and does so
 * only once it is set. The protected helpers serve the bridges: they parse payment text, build the
 * larger commands and write traces to the log.
 */
#include "host/startup/sdk/hall/hall_commands.h"

#include "engine/base/credentials.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/host_context.h"
#include "host/startup/sdk/hall/account_data.h"

namespace Host {

// The start is reported before the command goes out, so an attempt counts even if the native side
// never answers.
void HallCommands::LoginByType(const std::string& type) {
    ReportLoginStart();
    OnCallNativeFunction({{"cmd", "loginByType"}, {"loginType", type}});
}

// The token is read from AccountData at the moment of the call, so the account has to be filled
// beforehand.
void HallCommands::LoginByToken() {
    ReportLoginStart();
    OnCallNativeFunction({{"cmd", "loginByToken"}, {"token", AccountData::Instance()->Token()}});
}

void HallCommands::Certification(const std::string& citizenId, const std::string& citizenName) {
    OnCallNativeFunction({{"cmd", "certification"}, {"citizenId", citizenId}, {"citizenName", citizenName}});
}

void HallCommands::GaSdkSetUserId(const std::string& userId, const std::string& jwtToken) {
    OnCallNativeFunction({{"cmd", "GaSdkSetUserId"}, {"userId", userId}, {"jwtToken", jwtToken}});
}

void HallCommands::GaSdkTrak(const std::string& eventKey, const std::string& eventInfo) {
    OnCallNativeFunction({{"cmd", "GaSdkTrak"}, {"eventKey", eventKey}, {"eventInfo", eventInfo}});
}

// The parameters object is not sent; only dicStr reaches the native side. A missing dicStr becomes
// the text "{}", while an empty string is sent as it is.
void HallCommands::sendBiLog(const std::string& actionId, const Json& /*parameters*/, const OptionalText& dicStr) {
    OnCallNativeFunction({{"cmd", "onEvent"}, {"eventName", actionId}, {"eventParam", dicStr.value_or("{}")}});
}

void HallCommands::SetUUID(int64_t userid) { OnCallNativeFunction({{"cmd", "SetUUID"}, {"userid", userid}}); }

void HallCommands::SetVersion(const std::string& version) {
    OnCallNativeFunction({{"cmd", "SetVersion"}, {"version", version}});
}

void HallCommands::RegisterApp(const std::string& id, const std::string& appSecret) {
    OnCallNativeFunction({{"cmd", "registerApp"}, {"appID", id}, {"appSecret", appSecret}});
}

void HallCommands::GetSchemeStr() { OnCallNativeFunction({{"cmd", "GetSchemeStr"}}); }

void HallCommands::OpenAppStore(const std::string& url) {
    OnCallNativeFunction({{"cmd", "OpenAppStore"}, {"appUrl", url}});
}

void HallCommands::GetSmsCodeByMobile(const std::string& mobileNumber) {
    OnCallNativeFunction({{"cmd", "getSms"}, {"mobile", mobileNumber}});
}

void HallCommands::MobileLogin(const std::string& mobileNumber, const std::string& smsCode) {
    OnCallNativeFunction({{"cmd", "mobileLogin"}, {"mobile", mobileNumber}, {"smsCode", smsCode}});
}

// A missing list is passed as JSON null and an empty one as an empty array, so the receiver can
// tell them apart.
void HallCommands::BIReport(const std::string& eventId, const std::optional<std::vector<std::string>>& extend) const {
    if (!SDKJo) return;
    SDKJo->Call("BIReport", eventId, extend ? Json(*extend) : Json(nullptr));
}

// nullopt means that no handle is set; otherwise the handle's answer is returned as text.
OptionalText HallCommands::SetBILog() const {
    QDebug::LogFormat("is in SetBILog");
    if (SDKJo) return SDKJo->Call("SetBILog").AsString();
    QDebug::LogFormat("SDKJo is null");
    return std::nullopt;
}

float HallCommands::ParsePrice(const std::string& text) {
    const std::optional<double> price = TryParseDouble(text);
    if (!price) throw Error("The price \"{0}\" is no number", text);
    return static_cast<float>(*price);
}

// Parses to 64 bits first, then checks the range of int. "3000000000" is a valid int64_t but
// exceeds 2147483647, so it throws instead of being cut to a wrong count.
int HallCommands::ParseCount(const std::string& text) {
    const std::optional<int64_t> count = TryParseInt64(text);
    if (!count || *count < INT32_MIN || *count > INT32_MAX) throw Error("The count \"{0}\" is no number", text);
    return static_cast<int>(*count);
}

void HallCommands::ReportLoginStart() { HostContext::inst.sendBiLog("BILOG_EVENT_LOGIN_START"); }

// Only builds the command; the caller sends it. Price, count and ids of type int go in as numbers,
// so text has to pass ParsePrice and ParseCount first.
Json HallCommands::PayCommand(float proPrice, int proCount, const std::string& proId, const std::string& proName,
                              int64_t userId, int gameId, const OptionalText& appInfo) {
    return {{"cmd", "pay"},       {"proPrice", proPrice}, {"proCount", proCount}, {"proId", proId},
            {"proName", proName}, {"userId", userId},     {"gameId", gameId},     {"appInfo", OrAbsent(appInfo)}};
}

// The namespace, game and project ids are sent as text here, whereas PayCommand sends its gameId
// as a number. Keep each form when changing either command.
Json HallCommands::InitCommand() {
    return {{"cmd", "initSdk"},
            {"appID", Configs::appId},
            {"cloudId", Configs::cloudId},
            {"clientId", Configs::clientId()},
            {"AntiAddictionNamespace", std::to_string(Configs::AntiAddictionNamespace)},
            {"gameId", std::to_string(Configs::gameId)},
            {"projectId", std::to_string(Configs::projectId)},
            {"BiServerUrl", Configs::BiServerUrl()},
            {"serverUrl", Configs::loginUrl()}};
}

// The flag is tested first, so with the console off no cleaned copy is made.
void HallCommands::TraceCommand(const Json& command) {
    if (QDebug::IsOutputConsole) Log::Info("onCallNativeFunction=====" + WithoutCredentials(command).Dump());
}

// Credentials can only be removed from parsed JSON. Text that does not parse is therefore never
// logged itself; "(not JSON)" stands in its place.
void HallCommands::TraceMessage(const std::string& text) {
    if (!QDebug::IsOutputConsole) return;
    const std::optional<Json> message = Json::TryParse(text);
    Log::Info("onCallScriptFunction=====" +
              (message ? WithoutCredentials(*message).Dump() : std::string("(not JSON)")));
}

}  // namespace Host
