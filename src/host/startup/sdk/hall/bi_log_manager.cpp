#include "host/startup/sdk/hall/bi_log_manager.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "host/foundation/util/util.h"
#include "host/startup/sdk/sdk_context.h"

namespace Host {

namespace {

constexpr const char* kEmptyMessage = "{}";

Json WithoutCredentials(const Json& value);

/// Messages often carry JSON written as text, itself with JSON text inside.
Json WithoutCredentialsInText(const std::string& text) {
    if (!text.starts_with('{') && !text.starts_with('[')) return text;
    std::optional<Json> parsed = Json::TryParse(text);
    return parsed ? Json(WithoutCredentials(*parsed).Dump()) : Json(MaskCredentials(text));
}

/// The same value without any member that names a credential, however deep it lies.
Json WithoutCredentials(const Json& value) {
    if (value.IsString()) return WithoutCredentialsInText(value.AsString());
    if (value.IsArray()) {
        Json items = Json::Array();
        for (const Json& item : value.Items()) items.Add(WithoutCredentials(item));
        return items;
    }
    if (!value.IsObject()) return value;
    Json members = Json::Object();
    for (const auto& member : value.Members()) {
        if (!NamesCredential(member.key)) members.Set(member.key, WithoutCredentials(member.value));
    }
    return members;
}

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
