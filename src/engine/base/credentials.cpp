#include "host/startup/sdk/native/credentials.h"

#include <array>

#include "engine/base/text.h"

namespace Host {
namespace {

constexpr std::array kHidden{"token",      "jwttoken", "pwd",       "password",      "userpwd",
                             "smscode",    "vcode",    "appsecret", "citizenid",     "citizenname",
                             "authorcode", "sy_token", "usertoken", "idcard",        "idcardno",
                             "truename",   "passwd",   "snstoken",  "lastlogintoken"};

bool IsHidden(std::string_view key) {
    const std::string lower = engine::ToLower(key);
    return std::ranges::find(kHidden, lower) != kHidden.end();
}

}  // namespace

engine::Json WithoutCredentials(const engine::Json& message) {
    if (message.IsArray()) {
        engine::Json items = engine::Json::Array();
        for (const engine::Json& item : message.Items()) items.Add(WithoutCredentials(item));
        return items;
    }
    if (message.IsString()) {
        // Messages carry objects as text too, such as "oprInfo" and "responseData".
        const std::optional<engine::Json> inner = engine::Json::TryParse(message.AsString());
        return inner && (inner->IsObject() || inner->IsArray()) ? engine::Json(WithoutCredentials(*inner).Dump())
                                                                : message;
    }
    if (!message.IsObject()) return message;
    engine::Json kept = engine::Json::Object();
    for (const auto& [key, value] : message.Members())
        if (!IsHidden(key)) kept.Set(key, WithoutCredentials(value));
    return kept;
}

}  // namespace Host
