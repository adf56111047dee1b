#include "engine/base/credentials.h"

#include "engine/base/log.h"

namespace engine {

Json WithoutCredentials(const Json& value) {
    if (value.IsString()) {
        // Messages carry objects as text too, such as "oprInfo" and "responseData", and text inside those.
        const std::optional<Json> inner = Json::TryParse(value.AsString());
        if (inner && (inner->IsObject() || inner->IsArray())) return Json(WithoutCredentials(*inner).Dump());
        return Json(MaskCredentials(value.AsString()));
    }
    if (value.IsArray()) {
        Json items = Json::Array();
        for (const Json& item : value.Items()) items.Add(WithoutCredentials(item));
        return items;
    }
    if (!value.IsObject()) return value;
    Json kept = Json::Object();
    for (const auto& [key, member] : value.Members())
        if (!NamesCredential(key)) kept.Set(key, WithoutCredentials(member));
    return kept;
}

}  // namespace engine
