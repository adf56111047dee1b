// The helpers of Util for the platform and the native side, and the search field's matcher.

#include "engine/application/application.h"
#include "engine/base/format.h"
#include "engine/base/open_url.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/scene/registry.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/debug/debug_console.h"
#include "host/foundation/debug/error_panel.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/util.h"

namespace Host {

namespace {

/// The optional modules that this build carries.
constexpr std::array<std::string_view, 2> kModels{"ZqVideoPlayer", "playMV"};

// This build records no video: the scripts' recording calls do nothing and report that nothing is there.
void DescribeRecording(Class<Util>& c) {
    c.Static(
         "isABMode", +[] { return true; })
        .Static(
            "IsOpenReport", +[] { return false; })
        .Static(
            "checkCanRecord", +[] { return false; })
        .Static(
            "IsRec", +[] { return false; })
        .Static(
            "JudgmentModel", +[] { return 0; })
        .Static(
            "startRecording", +[] {})
        .Static(
            "stopRecording", +[] {})
        .Static(
            "saveRecord", +[](Value) {})
        .Static(
            "ExportVideoRecord", +[](std::string, Value) {})
        .Static(
            "SaveVideoRecord", +[](std::string, std::string) { return false; })
        .Static(
            "GetPreviewFilePath", +[] { return std::string(); })
        .Static(
            "AFReportPay", +[](std::string, std::string) {})
        .Static(
            "GetServerUrlByIOSSchemeUrl", +[] {});
}

}  // namespace

void Util::DescribePlatform(Class<Util>& c) {
    c.Static("IsDebug", &IsDebug)
        .Static("SetDebugMode", &SetDebugMode)
        .Static("GetOrSetSystemCopyBuffer", &GetOrSetSystemCopyBuffer)
        .Static("OpenURL", &OpenURL)
        .Static("QuitGame", &QuitGame)
        .Static("GetSchemeStr", &GetSchemeStr)
        .Static("requestPermission", &requestPermission)
        .Static("reportLBS", &reportLBS)
        .Static("OpenAIHelp", &OpenAIHelp)
        .Static("InitSdksAboutSpecification", &InitSdksAboutSpecification)
        .Static("GetDeviceModel", &GetDeviceModel)
        .Static("GetChannelId", &GetChannelId)
        .Static("GetPlatform", &GetPlatform)
        .Static("GetModelExists", &GetModelExists)
        .StaticProperty("NetAvailable", &NetAvailable)
        .StaticProperty("IsWifi", &IsWifi)
        .StaticProperty("IsSupportScreenEff", &IsSupportScreenEff)
        .Static("IsSupportHDR", &IsSupportHDR)
        .Static("isSupportHDR", &IsSupportHDR);
    DescribeRecording(c);
}

bool Util::IsDebug() { return Configs::IsOutputConsole; }

void Util::SetDebugMode(bool mode) {
    if (!mode) return ErrorCatchPanelBehaviour::Close();
    QDebug::IsOutputConsole = true;
    DebugConsole::Init();
}

std::string Util::GetOrSetSystemCopyBuffer(const std::optional<std::string>& copyString) {
    if (copyString) Window::SetClipboard(*copyString);
    return Window::Clipboard();
}

void Util::OpenURL(const std::string& url) { OpenUrl(url); }
void Util::QuitGame() { Application::Quit(); }
void Util::GetSchemeStr() { HostContext::inst.native.getSchemeStr(); }
void Util::requestPermission(const std::string& permissions) {
    HostContext::inst.native.requestPermission(permissions);
}
void Util::reportLBS() { HostContext::inst.native.reportLBS(); }

void Util::OpenAIHelp(const std::string& uname, const std::string& uid, const std::string& vip) {
    HostContext::inst.native.openAI(uid, uname, vip);
}

void Util::InitSdksAboutSpecification() {
    HostContext::Native& native = HostContext::inst.native;
    native.userAccepted();
    native.ensureDeviceId();
    native.setLoginUrl(Configs::loginUrl());
    std::string release = HostContext::inst.prefsUpdateVersion();
    if (release.empty()) release = ToText(Configs::bundleVersion, "F4");
    native.startCrashReporter(release);
    native.startPerformanceMonitor();
}

std::string Util::GetDeviceModel() { return Device::Current().model; }
std::string Util::GetChannelId() { return Configs::channel; }
std::string Util::GetPlatform() { return Device::Current().platform; }

bool Util::GetModelExists(const std::string& modelName) {
    return std::ranges::find(kModels, modelName) != kModels.end();
}

bool Util::NetAvailable() { return Device::Current().network != Device::Network::None; }
bool Util::IsWifi() { return Device::Current().network == Device::Network::Local; }
bool Util::IsSupportScreenEff() { return Device::Current().supportsImageEffects; }
bool Util::IsSupportHDR() { return Device::Current().supportsHdrTextures; }

void PinYinConverter::Describe(Class<PinYinConverter>& c) { c.Static("Match", &Match); }

std::vector<std::string> PinYinConverter::Match(const std::vector<std::string>& datalist, const std::string& text) {
    std::vector<std::string> matches;
    if (text.empty()) return matches;
    for (const std::string& entry : datalist)
        if (Contains(entry, text)) matches.push_back(entry);
    return matches;
}

}  // namespace Host
