/*
 * Builds one JSON object for each report and hands it to Utils::HttpPost; C++ callers and scripts
 * end up in the same functions. Pairs from scripts first become a Json object, then BuildReport
 * puts the caller's properties beside the built-in ones and wraps them in the outer object. The
 * address and the set of ids already sent are shared by the whole program and live only in memory.
 * InitFromConfig has to run before the first report if the configured address is to be used.
 */
#include "plugin/core/analytics/bi.h"

#include <set>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/platform/device.h"
#include "engine/scene/registry.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr char kProjectId[] = "10010";
constexpr int kTimeoutSeconds = 10;

std::string configuredUrl;
std::set<int> hasSentEventIds;

// An empty address, before InitFromConfig or after one with an empty "BIReportUrl", falls back to
// the host from the settings plus a fixed path. This is worked out for each post, so a later
// InitFromConfig takes effect from the next report on.
std::string SendUrl() {
    return configuredUrl.empty() ? Settings::GetString("fish_hosts.analytics") + "/api/bilog5/ga" : configuredUrl;
}

/// What the collector and the scripts call a kind of connection.
struct NetworkNames {
    const char* report;
    const char* script;
};

NetworkNames CurrentNetwork() {
    switch (Device::Current().network) {
        case Device::Network::Local: return {"WIFI", "1"};
        case Device::Network::Carrier: return {"MOBILE", "4"};
        case Device::Network::None: break;
    }
    return {"NotReachable", "0"};
}

Json BuiltInProperties(int eventId) {
    const Device& device = Device::Current();
    Json properties{{"phone_number", ""},
                    {"phone_model", device.model},
                    {"phone_maker", device.model},
                    {"network", CurrentNetwork().report},
                    {"os_name", device.operatingSystem},
                    {"os_version", device.operatingSystem}};
    if (eventId == BIEvents::AF_REPORT) {
        const std::string id = GameContext::inst.attributionDeviceId(static_cast<int>(Me::userId));
        Log::Info("af_dev_id is:{0}", id);
        properties.Set("proj_af_device_id", id);
    }
    return properties;
}

void AddProperty(Json& properties, const std::string& name, Json value) {
    if (properties.Has(name)) throw Error("the report has a property \"{0}\" already", name);
    properties.Set(name, std::move(value));
}

/// Scripts pass names and values in turn; an odd count stands for none.
Json PropertiesOf(const ValueList& pairs) {
    Json properties;
    // The report itself still goes out, with the built-in properties alone.
    if (pairs.size() % 2 != 0) return properties;
    // The list "quality", 2, "fps", 1 becomes {"quality": 2, "fps": 1}. A name given twice throws
    // in AddProperty.
    for (size_t i = 0; i < pairs.size(); i += 2) {
        if (pairs[i].GetKind() != Value::Kind::Text) pairs[i].ThrowMismatch("a property name");
        AddProperty(properties, pairs[i].AsText(), pairs[i + 1].As<Json>());
    }
    return properties;
}

void SendCallback(int code, const std::string& text) { Log::Debug("bi report send callback:{0},{1}", code, text); }

}  // namespace

void BI::Describe(Class<BI>& c) {
    c.StaticProperty(
         "Inst", +[] { return BI(); })
        .Static("InitFromConfig", &InitFromConfig)
        .Static(
            "ReportBi", +[](int id, ValueList pairs) { ReportBi(id, PropertiesOf(pairs)); })
        .Static(
            "ReportBiJustOnce", +[](int id, ValueList pairs) { ReportBiJustOnce(id, PropertiesOf(pairs)); })
        .Static("GetNetType", &GetNetType);
}

void BI::InitFromConfig(std::string_view json) {
    const Json config = Json::Parse(json);
    // The check comes before the assignment, so a configuration that fails it leaves the earlier
    // address in place.
    if (!config["cloudId"].IsInt()) throw Error("the public configuration has no integer \"cloudId\"");
    configuredUrl = config.GetString("BIReportUrl");
}

Json BI::BuildReport(int eventId, const Json& properties) {
    Json all = BuiltInProperties(eventId);
    // The built-in properties are in first, so a caller's "network" throws here, before anything
    // is posted.
    for (const auto& [name, value] : properties.Members()) AddProperty(all, name, value);
    return {{"project_id", kProjectId},
            {"client_id", Global::clientId},
            {"event_time", Utils::GetTimeStampMs()},
            {"event", eventId == BIEvents::AF_REPORT ? "af_report" : ToText(eventId)},
            {"type", "track"},
            {"device_id", GameContext::inst.originalDeviceId()},
            {"user_id", ToText(Me::userId)},
            {"lib", Json::Object()},
            {"properties", all}};
}

void BI::ReportBi(int eventId, const Json& properties) {
    Utils::HttpPost(SendUrl(), BuildReport(eventId, properties).Dump(), kTimeoutSeconds, &SendCallback);
}

void BI::ReportBiJustOnce(int eventId, const Json& properties) {
    if (hasSentEventIds.contains(eventId)) return;
    ReportBi(eventId, properties);
    // Recorded only after ReportBi returns: if building the report throws, the id stays free for
    // another try. A post that fails later doesn't free it, since SendCallback only logs.
    hasSentEventIds.insert(eventId);
}

std::string BI::GetNetType() { return CurrentNetwork().script; }

}  // namespace Fish
