#include "host/startup/sdk/hall/bi_log_manager.h"

#include "engine/base/credentials.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "host/foundation/util/util.h"
#include "host/startup/sdk/sdk_context.h"

namespace Host {

namespace {

constexpr const char* kEmptyMessage = "{}";

/// A message is JSON text as a rule; what is not JSON keeps only what the log's masking lets through.
std::string StripMessage(const std::string& message) {
    std::optional<Json> parsed = Json::TryParse(message);
    if (!parsed) return MaskCredentials(message);
    return WithoutCredentials(*parsed).Dump();
}

void SendNative(Json command) { SdkContext::inst.hallCommand(command); }

}  // namespace

void BILogManager::addBiLog(const std::string& biName, const OptionalText& obj, const std::string& nowTime) {
    const bool isNullText = obj && *obj == "null";
    Json message = isNullText ? Json(kEmptyMessage) : obj ? Json(StripMessage(*obj)) : Json(nullptr);
    Json record{{"EventId", biName},
                {"msg", std::move(message)},
                {"time", nowTime.empty() ? Util::GetLocalTime() : nowTime},
                {"versionCode", SdkContext::inst.versionCode()}};
    SendBiLog(biName, record.Dump());
}

void BILogManager::SendBiLog(const std::string& biName, const OptionalText& obj) {
    const bool empty = !obj || *obj == "null";
    SendNative({{"cmd", "GaSdkTrak"}, {"eventKey", biName}, {"eventInfo", empty ? kEmptyMessage : StripMessage(*obj)}});
}

void BILogManager::Certification(const std::string& citizenId, const std::string& citizenName) {
    SendNative({{"cmd", "certification"}, {"citizenId", citizenId}, {"citizenName", citizenName}});
}

void BILogManager::Describe(Class<BILogManager>& c) {
    c.Static(
         "addBiLog", +[](const std::string& biName, const OptionalText& obj,
                         const OptionalText& nowTime) { addBiLog(biName, obj, nowTime.value_or("")); })
        .Static(
            "SendBiLog", +[](const std::string& biName, const OptionalText& obj) { SendBiLog(biName, obj); })
        .Static(
            "TDSendBiLog", +[](const std::string& biName, const OptionalText& obj) { TDSendBiLog(biName, obj); })
        .Static("Certification", &Certification);
}

}  // namespace Host
