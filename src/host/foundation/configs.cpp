/*
 * Answers where the hall's services are and where its files lie, and registers these values under
 * fixed names. Service addresses are looked up in `Settings` at each call, while paths are joined
 * from the data, package or program folder without checking that anything exists there. The one
 * variable defined here replaces the login address for the rest of the run.
 */
#include "host/foundation/configs.h"

#include "engine/assets/package.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "host/foundation/host_context.h"

namespace Host {

namespace {
// Without a value the address comes from the settings. An empty string is a value and replaces it
// as well.
std::optional<std::string> loginUrlOverride;
}

std::string ZeRodurur::snsId() { return Settings::GetString("hall.sns_id"); }
std::string ZeRodurur::wxAppId() { return Settings::GetString("hall.wx_app_id"); }

std::string Configs::BiServerUrl() { return Settings::GetString("hall_hosts.analytics"); }

std::string Configs::loginUrl() {
    // The slash is added to the setting only; an override is returned as it was given and must
    // bring its own.
    return loginUrlOverride ? *loginUrlOverride : Settings::GetString("hall_hosts.account") + "/";
}

// There is no way back to the setting, since any string leaves the override filled.
void Configs::SetLoginUrl(std::string url) { loginUrlOverride = std::move(url); }

std::string Configs::appAccountCancelURL() {
    // The switch is read at each call, so changing it takes effect with the next one.
    return Settings::GetString(isTestCancelURL ? "hall_hosts.cancellation_test" : "hall_hosts.cancellation");
}

std::string Configs::fish_versin() {
    // The second part between underscores: an id built like `ZeRodurur::clientId`,
    // "Android_5.00_...", gives "5.00". An id without an underscore gives an empty text.
    std::vector<std::string> parts = Split(HostContext::inst.fishClientId(), '_');
    return parts.size() > 1 ? parts[1] : "";
}

std::string Configs::getLoginPath() { return Files::DataDir() / PlayerFiles::kDebugOverrides; }
std::string Configs::version_path() { return Files::DataDir() / "VORUZ/cgen/version.json"; }
std::string Configs::XYPath() { return Files::DataDir() / PlayerFiles::kAgreement; }

std::string Configs::SaveApkUUID() { return Package::Dir() / "client_config/client_config.json"; }
// Gives "ZQ_Android/version.json" below the package folder.
std::string Configs::SaveLocalABVersion() { return originalPath() + "/" + LocalABVersion; }
// The constant brings a folder of its own, so this is "ZQ_Android/AssetBundles/version.json", a
// file inside the folder that `ABPath` names.
std::string Configs::SaveUpdateLocalABVersion() { return originalPath() + "/" + UpdateLocalABVersion; }
std::string Configs::originalPath() { return Package::Dir() / osDir; }
std::string Configs::ABPath() { return Package::Dir() / ABZipFilePath(); }
// Must stay relative, because `ABPath` joins it to the package folder, and an absolute path on the
// right of `/` would replace that folder.
std::string Configs::ABZipFilePath() { return osDir + "/AssetBundles"; }

std::string Configs::LocalVersion() { return Files::ProgramDir() / "Version/version.json"; }
std::string Configs::ABZipDirectoryPath() { return Files::ProgramDir() / "Zip"; }
// "Zip/AssetBundles.zip" below the program folder.
std::string Configs::ABZipPath() { return ABZipDirectoryPath() + "/AssetBundles.zip"; }

std::string CommonStringCfg::ServiceUrl() {
    // The path begins with a slash, so the setting should end without one. The same holds for
    // `PolicyUrl`.
    return Settings::GetString("hall_hosts.legal") + "/service/agreement_zh.html";
}
std::string CommonStringCfg::PolicyUrl() {
    return Settings::GetString("hall_hosts.legal") + "/privacy/agreement_zh.html";
}

void ZeRodurur::Describe(Class<ZeRodurur>& c) {
    // The texts are the registered names and do not follow when a member is renamed. `snsId` and
    // `wxAppId` are functions and so go in as properties, whose getters ask the settings.
    c.StaticField("bundleVersion", &bundleVersion)
        .StaticField("bundleVersionCode", &bundleVersionCode)
        .StaticField("packageName", &packageName)
        .StaticField("clientId", &clientId)
        .StaticField("intClientId", &intClientId)
        .StaticField("updateKey", &updateKey)
        .StaticField("LoginType", &LoginType)
        .StaticField("isInstallWC", &isInstallWC)
        .StaticField("isShowFirends", &isShowFirends)
        .StaticField("isShowAuthentication", &isShowAuthentication)
        .StaticField("isShowCustomerService", &isShowCustomerService)
        .StaticField("isShowEscape", &isShowEscape)
        .StaticField("isExitConfirm", &isExitConfirm)
        .StaticField("isRec", &isRec)
        .StaticProperty("snsId", &snsId)
        .StaticProperty("wxAppId", &wxAppId);
}

void Configs::Describe(Class<Configs>& c) {
    // Fields are registered by address, so those that change at run time show their present value.
    // `bundleVersion` and `bundleVersionCode` start as copies of the constants in `ZeRodurur` and
    // can then differ from them. Of the properties only `loginUrl` has a setter; `url` returns the
    // same text, so it follows when that one is set. `clientId` gives what is in `strClientId`, or
    // else the built-in id.
    c.StaticField("IsOpenReport", &IsOpenReport)
        .StaticField("LuaSrcDir", &LuaSrcDir)
        .StaticField("appId", &appId)
        .StaticField("gameId", &gameId)
        .StaticField("projectId", &projectId)
        .StaticField("cloudId", &cloudId)
        .StaticField("VERSION", &VERSION)
        .StaticField("AntiAddictionNamespace", &AntiAddictionNamespace)
        .StaticField("XcodeVersion", &XcodeVersion)
        .StaticField("XcodeBuildNum", &XcodeBuildNum)
        .StaticField("UpdateType", &UpdateType)
        .StaticField("IsJudgeXY", &IsJudgeXY)
        .StaticField("intClientId", &intClientId)
        .StaticField("updateKey", &updateKey)
        .StaticField("LocalABVersion", &LocalABVersion)
        .StaticField("UpdateLocalABVersion", &UpdateLocalABVersion)
        .StaticField("IsOutputConsole", &IsOutputConsole)
        .StaticField("isUpdate", &isUpdate)
        .StaticField("isIOSColdUpdate", &isIOSColdUpdate)
        .StaticField("strClientId", &strClientId)
        .StaticField("osDir", &osDir)
        .StaticField("ABRes", &ABRes)
        .StaticField("bundleVersion", &bundleVersion)
        .StaticField("bundleVersionCode", &bundleVersionCode)
        .StaticField("uikg", &uikg)
        .StaticField("channel", &channel)
        .StaticField("isTestCancelURL", &isTestCancelURL)
        .StaticField("requestAddress", &requestAddress)
        .StaticField("isZqGame", &isZqGame)
        .StaticProperty("BiServerUrl", &BiServerUrl)
        .StaticProperty("snsId", &snsId)
        .StaticProperty("wxAppId", &wxAppId)
        .StaticProperty("clientId", &clientId)
        .StaticProperty("url", &url)
        .StaticProperty("appAccountCancelURL", &appAccountCancelURL)
        .StaticProperty("fish_versin", &fish_versin)
        .StaticProperty("getLoginPath", &getLoginPath)
        .StaticProperty("version_path", &version_path)
        .StaticProperty("XYPath", &XYPath)
        .StaticProperty("SaveApkUUID", &SaveApkUUID)
        .StaticProperty("SaveLocalABVersion", &SaveLocalABVersion)
        .StaticProperty("SaveUpdateLocalABVersion", &SaveUpdateLocalABVersion)
        .StaticProperty("originalPath", &originalPath)
        .StaticProperty("ABPath", &ABPath)
        .StaticProperty("ABZipFilePath", &ABZipFilePath)
        .StaticProperty("LocalVersion", &LocalVersion)
        .StaticProperty("ABZipDirectoryPath", &ABZipDirectoryPath)
        .StaticProperty("ABZipPath", &ABZipPath)
        .StaticProperty("loginUrl", &loginUrl, &SetLoginUrl);
}

void CommonStringCfg::Describe(Class<CommonStringCfg>& c) {
    // Both have only a getter, so these addresses can be changed only through the setting they
    // start with.
    c.StaticProperty("ServiceUrl", &ServiceUrl).StaticProperty("PolicyUrl", &PolicyUrl);
}

}  // namespace Host
