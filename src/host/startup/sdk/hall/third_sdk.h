#pragma once

#include "host/foundation/configs.h"
#include "host/foundation/core/singleton.h"
#include "host/startup/sdk/hall/hall_commands.h"

namespace Host {

/// The hall's bridge for a build whose native SDK lives in the main activity. It renames no message. A build starts
/// either this or CommonSDK, since both answer to one name.
class ThirdSDK : public MonoSingleton<ThirdSDK>, public HallCommands {
public:
    static void Describe(Class<ThirdSDK>& c);

    static bool isInstallWC() { return ZeRodurur::isInstallWC; }
    static bool isShowAppleLogin() { return false; }

    /// Until then every command is dropped.
    void Init();
    void OnCallNativeFunction(const Json& json) override;
    /// Raises the hall event named by the message's "cmd". Throws when there is none.
    void OnCallScriptFunction(const std::string& text);

    void LoginByWechat() { LoginByType("wechat"); }
    void Logout();

    void Pay(float proPrice, int proCount, const std::string& proId, const std::string& proName, int64_t userId,
             int gameId, const OptionalText& appInfo);
    /// A price or count that is not a number throws.
    void Buy(const std::string& proPrice, const std::string& proCount, const std::string& proId,
             const std::string& proName, const OptionalText& appInfo);
    void Consume(const std::string& proPrice, const std::string& proCount, const std::string& proId,
                 const std::string& proName, const std::string& userId, const std::string& gameId);

    void WechatSharePic(const std::string& path, const std::string& scene, const std::string& title,
                        const std::string& desc, const std::string& content);
    void WechatShareUrl(const std::string& url, const std::string& scene, const std::string& title,
                        const std::string& desc, const std::string& content, const std::string& picResPath);

    void InitIosSdk();
    void SetLoginUrl(const std::string& loginUrl);
    void SetFPS(int fps);
    void GetPhoneInfo();
    void InsZQ(const std::string& apkPath);

    /// The engine's player class on the native side, whose "currentActivity" receives the commands.
    static inline std::optional<NativeHandle> SDKJc;
    static inline bool bIosInitState = false;
};

}  // namespace Host
