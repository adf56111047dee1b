#include "host/resources/update/addr_check_version.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/net/http.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/data_storage.h"
#include "host/foundation/util/util.h"
#include "host/resources/update/update_log.h"

namespace Host {

namespace {

constexpr double kTimeout = 30;
/// Of an answer of either service, and of the saved one: a few kilobytes.
constexpr int64_t kMostAnswerBytes = HttpLimit::kSmall;
constexpr char kCityKey[] = "ZODOZOZOREZ";  // Also what it reads as while no city is known.

std::filesystem::path SavedAnswerFile() { return Files::DataDir() / PlayerFiles::kVersionAnswer; }

/// The service writes numbers as numbers or as text. Anything else counts as 0.
int IntegerOf(const Json& value) { return TryParseInt(value.AsString()).value_or(0); }

}  // namespace

void AddrCheckVersion::getUpdate(Done callback) {
    callback_ = std::move(callback);
    Http::Send(HttpRequest::Get(
                   Configs::loginUrl() + "tavo/client_control_new_conf?clientId=" + UrlEncode(Configs::clientId()),
                   kTimeout, kMostAnswerBytes),
               {this, &AddrCheckVersion::OnAnswer});
    getCity();
}

Json AddrCheckVersion::getLocalVersion() {
    return Util::ReadJsonObject(SavedAnswerFile(), kMostAnswerBytes).value_or(Json());
}

void AddrCheckVersion::OnAnswer(const HttpResponse& response) {
    if (!response.Ok()) {
        TraceUpdate("版本号json 下载失败  没有配置或者没有网络 = {0}", response.error);
        const Json saved = getLocalVersion();
        if (saved[Configs::clientId()].Has("version")) return Judge(saved[Configs::clientId()], false);
        if (!saved.IsAbsent()) TraceUpdate("本地版本号json 没有配置Clientid");
        return callback_(kUnpublished, 0);
    }
    TraceUpdate("Checkversion receive = {0}", response.body);
    const Json answer = Json::TryParse(response.body).value_or(Json());
    if (!answer.Has(Configs::clientId())) {
        TraceUpdate("没有配置Clientid--------------{0}", Configs::clientId());
        return callback_(kUnpublished, 0);
    }
    Guarded("Saving the version check", [&] { Util::SaveFile(SavedAnswerFile(), response.body); });
    Judge(answer[Configs::clientId()], true);
}

void AddrCheckVersion::Judge(const Json& node, bool isFresh) {
    bool published = TryParseFloat(node.GetString("version")).value_or(0) >= Configs::bundleVersion;
    if (const Json& uiSwitch = node[published ? "uikg" : "uikgs"]; !uiSwitch.IsAbsent())
        Configs::uikg = IntegerOf(uiSwitch);
    if (published) return callback_(kPublished, IntegerOf(node["channel"]));
    if (isFresh) HostContext::inst.markAudit();
    callback_(kUnpublished, 0);
}

void AddrCheckVersion::getCity() {
    std::string stored = SerializeData::GetString(kCityKey, kCityKey);
    if (stored != kCityKey)
        city = stored;
    else
        Http::Send(HttpRequest::Get(Settings::GetString("hall_hosts.location") + "/api/iploc5/search/city", kTimeout,
                                    kMostAnswerBytes),
                   {this, &AddrCheckVersion::OnCity});
}

void AddrCheckVersion::OnCity(const HttpResponse& response) {
    const Json answer = Json::TryParse(response.body).value_or(Json());
    if (!response.Ok() || !answer["loc"][1].HasValue()) return;
    city = answer["loc"][1].AsString();
    SerializeData::SaveString(kCityKey, city);
}

}  // namespace Host
