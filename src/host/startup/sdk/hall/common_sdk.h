#pragma once

#include "host/foundation/core/singleton.h"
#include "host/startup/sdk/hall/hall_commands.h"

namespace Host {

/// The hall's door to the native SDK. Commands go out as JSON; messages come back as the events of native_events.h.
class CommonSDK : public MonoSingleton<CommonSDK>, public HallCommands {
public:
    static void Describe(Class<CommonSDK>& c);

    /// Also asks for the client id, which arrives in a later frame as NativeEvents::kClientId.
    void Init();
    /// False while the fish game runs without the hall.
    static bool IsStarted() { return Existing() && Existing()->started_; }
    /// Takes the name by which the native side finds its receiver.
    void preInit();

    void OnCallNativeFunction(const Json& json) override;
    /// Turns a native message into a hall event. Throws unless it is an object with a "cmd".
    void OnCallScriptFunction(const std::string& text);

    // Accounts.
    void LoginByWechat() { LoginByType("weixin"); }
    void LoginByLiveAccountId(const std::string& accountId, const std::string& pwd);
    void getSmsCode(const std::string& phone);
    void LoginByPhone(const std::string& phone, const std::string& code);
    void Logout();
    static bool isInstallWC() { return true; }
    static bool isShowAppleLogin() { return false; }

    // Payment. A price or count that is not a number throws.
    void Pay(float proPrice, int proCount, const std::string& proId, const std::string& proName, int64_t userId,
             int gameId, const OptionalText& appInfo = {}, const OptionalText& fishOrderId = {});
    void Buy(const std::string& proPrice, const std::string& proCount, const std::string& proId,
             const std::string& proName, const OptionalText& appInfo);
    /// Places the order with the account service first; when that fails, the purchase ends as a cancelled payment
    /// does, with its message. The count is always 1.
    void FishBuy(const std::string& proPrice, const std::string& proCount, const std::string& proId,
                 const std::string& proName, const std::string& prodOrderId);

    // Sharing.
    void sdkShare(const std::string& title, const std::string& content, const OptionalText& url,
                  const OptionalText& pic, const std::string& type, const std::string& shareType);
    void sdkShare_IOS(const std::string& title, const std::string& content, const std::string& desc,
                      const std::string& url, const std::string& picPath, const std::string& scene,
                      const std::string& shareType);
    void WechatSharePic(const std::string& path, const std::string& scene, const std::string& title,
                        const std::string& desc, const std::string& content);
    void WechatShareUrl(const std::string& url, const std::string& scene, const std::string& title,
                        const std::string& desc, const std::string& content, const std::string& picResPath);

    // Set-up.
    void InitIosSdk();
    /// Starts the native crash reporter.
    void InitBugly(const std::string& relVersion);
    void SetLoginUrl(const std::string& loginUrl);
    /// The player has accepted the privacy terms.
    void userAccepted();

    // The device.
    /// In whole megabytes.
    std::string GetFreeDiskSpace() const;
    void getCurrentProcessMemory();
    void requestPermission(const std::string& permissions);
    void reportLBS();
    /// Hands a downloaded package to the installer.
    void InsZQ(const std::string& apkPath);
    void openUrl(const std::string& url);
    /// Opens the customer-support conversation.
    /// False when the support conversation could not be opened.
    bool OpenAI(const std::string& userId, const std::string& userName, const std::string& vip);
    void ShowRewardedVideo();
    void ShowInterstitialAd();
    /// Asks the native side whether to quit.
    void sdkExit(const std::string& sdkName);

    // Only other platforms have a use for these.
    void SetFPS(int /*fps*/) {}
    void ReportPay(const std::string& /*product*/, const std::string& /*price*/) {}
    void GetServerUrlByIOSSchemeUrl() {}

private:
    static void FishOrderFailed(const std::string& proId);

    bool started_ = false;
};

}  // namespace Host
