#include "host/resources/update/addr_controller.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/util.h"
#include "host/resources/update/addr_check_version.h"
#include "host/resources/update/addr_down_zip.h"
#include "host/resources/update/addr_hello.h"
#include "host/resources/update/download_events.h"
#include "host/resources/update/update_log.h"

namespace Host {

using namespace DownLoadEvent;

namespace {

constexpr int kMainChannel = 0;
constexpr int64_t kMegabytesForPack = 501, kMegabytesForApplication = 301;
constexpr int64_t kKilobyte = 1024, kMegabyte = kKilobyte * kKilobyte;

void Raise(const std::string& event, const std::string& argument = "") {
    Notification::Instance()->TriggerEvent(event, argument);
}

/// 0 for anything but a whole number.
int64_t LengthOf(const Json& value) { return TryParseInt64(value.AsString()).value_or(0); }

}  // namespace

void AddrController::initConfig(int gameId, std::string clientId, std::vector<std::string> backUrls) {
    gameId_ = gameId;
    clientId_ = std::move(clientId);
    backUrls_ = std::move(backUrls);
}

void AddrController::Begin(Callback<> skipUpdate) {
    skipUpdate_ = std::move(skipUpdate);
    AddrCheckVersion::Instance()->getUpdate({this, &AddrController::onVersionCallback});
}

void AddrController::onVersionCallback(int status, int channel) {
    TraceUpdate("onVersionCallback-----------------------------1");
    channel_ = channel;
    if (status == AddrCheckVersion::kPublished && Configs::isUpdate)
        StartHello();
    else
        skipUpdate_();
}

void AddrController::StartHello() {
    if (greeting_ || downloading_) return Log::Warning("The update is under way already: nothing more is started");
    greeting_ = true;
    Raise(EnterHello);
    Util::getApkMd5(
        {this, [this](const std::string& apkUuid) {
             TraceUpdate("onVersionCallback----------------------------apk_uuid = {0}", apkUuid);
             Util::getABZipMd5({this, [this, apkUuid](const std::string& pack) { SendHello(apkUuid, pack); }});
         }});
}

void AddrController::SendHello(const std::string& apkUuid, const std::string& packIdentity) {
    TraceUpdate("onVersionCallback----------------------------Configs.updateKey = {0}", packIdentity);
    AddrHelloSendData request{.uuid = apkUuid,
                              .clientId = clientId_,
                              .gameId = gameId_,
                              .appVersion = Format("{0:F4}", Configs::bundleVersion),
                              .pluginsMd5 = {{Configs::updateKey, packIdentity}},
                              .bsdiff = 0};
    AddrHello::Instance()->StartHello(request, backUrls_, {this, &AddrController::CallBackHello});
}

void AddrController::CallBackHello(bool isSuccess, const std::string& reply) {
    greeting_ = false;
    if (!isSuccess) {
        TraceUpdate("hello error ------------------------------------------");
        return Raise(EventDownUIEvent, "hello");
    }
    Raise(HelloSuccess);
    TraceUpdate("hello Ok ------------------------------------------");
    result_ = Json::Parse(reply)["result"];
    dnLenTotal = getStringDNSize(LengthOf(result_["zipUpdateLenTotal"]));
    DTGENSAgain();
}

void AddrController::DTGENSAgain() {
    if (downloading_) return Log::Warning("The update is being downloaded already: no second download is started");
    if (result_.GetString("cdn").empty()) return Raise(EventDownEnd);

    if (const Json& application = result_["upgradefull"]["updateUrl"]; application.HasValue()) {
        if (channel_ != kMainChannel) return Raise(EventDownEnd);
        TraceUpdate("DTGENS-DOWN--apk---------------------------------");
        // Nothing here could install it, so it is not fetched: the player learns where it is, and may only quit.
        if (!HostContext::inst.installsPackages()) return Raise(EventDownNewVersion, UrlOf(application.AsString()));
        return Download({.downType = "apk"}, application.AsString(), kMegabytesForApplication);
    }
    std::string pack = result_["zipUpdate"].GetString(Configs::updateKey);
    if (pack.empty()) return Raise(EventDownEnd);
    Download({.savePath = Files::DataDir(),
              .downType = "zip",
              .size = LengthOf(result_["zipUpdateLen"][Configs::updateKey]),
              .md5 = result_["md5Raw"].GetString(Configs::updateKey)},
             pack, kMegabytesForPack);
}

void AddrController::Download(AddrDownloadUnit unit, const std::string& path, int64_t neededMegabytes) {
    int64_t freeMegabytes = HostContext::inst.freeDiskMegabytes();
    QDebug::Log("手机剩余空间=====", freeMegabytes, "/M");
    if (freeMegabytes < neededMegabytes) return Raise(ShowFreeDiskSpace);

    HostContext::inst.sendBiLog("BILOG_EVENT_MAIN_LOADING_DOWN_START");
    unit.mostBytes = neededMegabytes * kMegabyte;  // What the download may take of the space that it asked for.
    unit.downUrl = UrlOf(path);
    downloading_ = true;
    AddrDownZip::Sync(unit, {this, &AddrController::OnProgress}, {this, &AddrController::OnFinish});
}

std::string AddrController::UrlOf(const std::string& path) const {
    const std::string cdn = result_.GetString("cdn");
    return cdn + (cdn.ends_with("cdn5") ? "" : "/cdn5") + "/updateserver5/" + path;
}

void AddrController::OnProgress(int percent, const std::string& schedule, const std::string& speed) {
    TraceUpdate("nProcess = {0}  strSchedule= {1}  strSpeed= {2}", percent, schedule, speed);
    Raise(EventDownProgress, Format("{0}|{1}|{2}", percent, schedule, speed));
    if (std::exchange(schedule_, schedule) == schedule) return;
    TraceUpdate("strSchedule ------------{0}", schedule);
    Raise(EventDownState, schedule);
}

void AddrController::OnFinish(bool isSuccess, const std::string& downType, const std::string& path) {
    downloading_ = false;
    if (!isSuccess) return Raise(EventDownUIEvent, "down");
    if (downType == "apk") {
        TraceUpdate("DownApk: --------------------");
        return HostContext::inst.installPackage(path);  // The installer takes over from here.
    }
    HostContext::inst.sendBiLog("BILOG_EVENT_MAIN_LOADING_DOWN_SUCCESS");
    Raise(EventDownEnd);
}

std::string AddrController::getStringDNSize(int64_t bytes) {
    if (bytes >= kMegabyte) return Format("{0:F2}MB", static_cast<double>(bytes) / kMegabyte);
    return bytes < kKilobyte ? Format("{0}B", bytes) : Format("{0}KB", bytes / kKilobyte);
}

}  // namespace Host
