#pragma once

#include <optional>
#include <string>

#include "host/foundation/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Host {

/// What is fixed for this build of the hall.
struct ZeRodurur {
    static void Describe(Class<ZeRodurur>& c);

    static constexpr float bundleVersion = 5.05f;
    static constexpr int bundleVersionCode = 550;
    static constexpr const char* packageName = "com.tek3D.xorv.vivave";
    static constexpr const char* clientId = "Android_5.00_vivave5.vivave5.0-hall132.vivave.xorv3d";
    static constexpr int intClientId = 30759;
    /// The key of the hall's resource pack in the hot update's replies.
    static constexpr const char* updateKey = "common/AB_Android_ZQ";
    /// The channel, too.
    static constexpr const char* LoginType = "vivave5";
    static std::string snsId();
    static std::string wxAppId();

    /// The messaging application counts as installed.
    static constexpr bool isInstallWC = false;
    static constexpr bool isShowFirends = false;
    static constexpr bool isShowAuthentication = false;
    static constexpr bool isShowCustomerService = true;
    /// The back key is handled.
    static constexpr bool isShowEscape = true;
    /// The back key opens the exit dialog instead of asking the native side.
    static constexpr bool isExitConfirm = true;
    /// Video recording is offered.
    static constexpr bool isRec = false;
};

/// The hall's switches, addresses and paths. Nothing here is stored between runs.
struct Configs {
    static void Describe(Class<Configs>& c);

    static constexpr bool IsOpenReport = false;
    static constexpr const char* LuaSrcDir = "/DirazoZO/Scripts/Lua/";
    static constexpr int appId = 9999;
    static constexpr int gameId = 132;
    static constexpr int projectId = 132;
    static constexpr int cloudId = 72;
    /// Of the hall protocol.
    static constexpr const char* VERSION = "2.7";
    static constexpr int AntiAddictionNamespace = 72;
    static constexpr const char* XcodeVersion = "5.0500";
    static constexpr const char* XcodeBuildNum = "1";
    static constexpr int UpdateType = 0;
    /// Whether the user agreement is checked.
    static constexpr bool IsJudgeXY = true;
    /// The platform's folder, in the package and in the data folder.
    static inline const std::string osDir = "ZQ_Android";
    static inline const std::string ABRes = "Assets/DirazoZO/ABRes";
    static constexpr int intClientId = ZeRodurur::intClientId;
    static constexpr const char* updateKey = ZeRodurur::updateKey;
    static std::string BiServerUrl();
    static std::string snsId() { return ZeRodurur::snsId(); }
    static std::string wxAppId() { return ZeRodurur::wxAppId(); }

    // These may change at run time.
    static inline bool IsOutputConsole = false;
    static inline bool isUpdate = true;
    static inline bool isIOSColdUpdate = true;
    /// What the native side has reported.
    static inline std::optional<std::string> strClientId;
    static inline float bundleVersion = ZeRodurur::bundleVersion;
    static inline int bundleVersionCode = ZeRodurur::bundleVersionCode;
    /// The interface switch of the version check's reply.
    static inline int uikg = 1;
    static inline std::string channel = "main";
    static inline bool isTestCancelURL = false;
    /// Follows `appAccountCancelURL`.
    static inline std::string requestAddress = "/template/appCancel/note.html";
    static inline bool isZqGame = true;
    /// The account service, with a closing slash.
    static std::string loginUrl();
    static void SetLoginUrl(std::string url);

    static std::string clientId() { return strClientId.value_or(ZeRodurur::clientId); }
    static std::string url() { return loginUrl(); }
    static std::string appAccountCancelURL();
    /// The version inside the fish game's client id.
    static std::string fish_versin();

    // In the writable data folder.
    static std::string getLoginPath();  ///< The debug overrides.
    static std::string version_path();  ///< The record that an installed hot update leaves.
    static std::string XYPath();

    // In the package.
    static constexpr const char* LocalABVersion = "version.json";
    static constexpr const char* UpdateLocalABVersion = "AssetBundles/version.json";
    static std::string SaveApkUUID();
    static std::string SaveLocalABVersion();
    static std::string SaveUpdateLocalABVersion();
    static std::string originalPath();
    static std::string ABPath();
    static std::string ABZipFilePath();  ///< Relative.

    // In the application's own folder.
    static std::string LocalVersion();
    static std::string ABZipDirectoryPath();
    static std::string ABZipPath();
};

/// The addresses of the legal pages.
struct CommonStringCfg {
    static void Describe(Class<CommonStringCfg>& c);

    static std::string ServiceUrl();
    static std::string PolicyUrl();
};

}  // namespace Host
