#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/prelude.h"

namespace Fish {

class SDKInterface;

/// The fish game's root: holds the build's settings and the current login, starts the game, and pumps the network,
/// the events and the actions once a frame. Its node is made on first use and lives for the whole run.
class Global : public Component {
public:
    static constexpr int kFrameRate = 40;

    static void Describe(Class<Global>& c);
    static Ref<Global> inst();

    /// Takes the addresses below from the settings file.
    static void LoadSettings();
    /// May run again: the configuration and the scripts load only once. A failed load throws and is retried next time.
    static void StartGame();
    static void LoadConfig();
    static void LoadLua();

    /// Starts the hot-update scripts on this object, unless the player has been in the fish game before in this run.
    static void InitHotScripts();
    /// Steps the patching layer's modules once.
    static void UpdateHotScripts();
    /// The patching layer's log: 0 plain, 1 warning, 2 and 3 error. Another level throws.
    static void HandlePatchFrameworkLog(int level, const std::string& text);

    /// Sets both `sdkUrl` and `srvUrl`.
    static void SetServerUrl(const std::string& url);

    // The build.
    static inline std::string clientId = "Android_5.220_vkGuest.velko.0-hall20509.vkkelmo.xorv";
    static inline std::string packageName = "com.velko.nodrel.official";
    static inline std::string lang = "CN";
    static inline std::string platform = "android";
    static inline std::string displayVersion = "v1.220";
    /// The resource version: a folder name on the content hosts and on the device.
    static inline std::string cdnVer = "1.220n";
    /// Earlier resource versions, whose local files may be deleted.
    static inline std::vector<std::string> oldVersions{"1.132", "1.12c", "1.11"};
    static inline int cloudId = 3;
    static inline int gameId = 9999;  ///< The hall's.
    static inline int fishGameId = 28;
    static inline int sdkGameID = 10010;

    // Addresses.
    static inline std::string cdnUrl1;
    static inline std::string cdnUrl2;  ///< Tried when the first fails.
    static inline std::string sdkUrl;   ///< The account service.
    static inline std::string srvUrl;   ///< The fish game's web service.
    static inline std::string privacyUrl;
    static inline std::string protocolUrl;
    static inline std::string childPrivacyUrl;

    // The channel.
    static inline std::shared_ptr<SDKInterface> sdkInterface;
    static inline std::string loginTypeLeft = "vkAccount";
    static inline std::string loginTypeRight;
    static inline std::string loginTypeAuto = "vkAccount";
    static inline std::string realNameSdk = "velko";
    static inline std::string exitSdk;
    static inline bool disableCSGroup = false;  ///< Hides the customer-support contacts.
    static inline bool disableCSButton = false;

    // The current login.
    static inline std::string originalDeviceId;
    static inline std::string authorCode;
    static inline std::string token;
    static inline std::string jwttoken;
    static inline std::string userPwd;
    static inline Json userList;  ///< The accounts known on this device.
    static constexpr bool& verified = Certificate::isCertification;
    static constexpr int& nextCheckTime = Certificate::nextCheckTime;
    static constexpr int& checkInterval = Certificate::checkInterval;

    // The run.
    static inline std::string currentScene;
    /// Whether a listener's exception is reported instead of reaching whoever triggered the event.
    static inline bool enableHandleEventException = true;
    static inline bool loadConfigFlag = false;
    static inline bool loadLuaFlag = false;
    // Only scripts use these two.
    static inline bool manifestLoaded = false;
    static inline bool quit = false;

private:
    static void Init();
    void OnUpdate() override;
};

}  // namespace Fish
