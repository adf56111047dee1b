#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/scene/callback.h"
#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// The fish game's door to the account service and the native SDK: `Global::sdkInterface->loginByGuest()`.
///
/// This base talks to the account service itself, and gives neutral answers where a native SDK is needed; each
/// platform's bridge replaces what it can do better. Results arrive as the events of sdk_events.h, through the
/// caller's action, or in a message box.
class SDKInterface : public Object {
public:
    using Str = const std::string&;
    using OptionalStr = const std::optional<std::string>&;

    /// What the account service is told of the device.
    struct DeviceInfo {
        std::string idfa, uuid, phoneType, mac;
    };

    static void Describe(Class<SDKInterface>& c);
    SDKInterface();

    // The build and the device.
    /// Copies the next four answers into Global.
    virtual void InitSdk();
    virtual std::string GetClientId();
    virtual std::string GetServerUrl();
    /// base/version/platform/
    virtual std::string GetCdnUrl();
    virtual std::string GetOriginalDeviceId() { return {}; }
    virtual std::string GetOaid() { return {}; }
    virtual std::string GetAdTraceNamespace() { return {}; }
    virtual std::string GetAdTraceAid() { return {}; }
    /// Sends a command that is JSON text already.
    virtual void CallNativeCommand(Str /*cmd*/) {}
    virtual void UnInitSdk() {}
    virtual void sdkExit(Str /*sdkName*/) {}

    // Logins. They end in MSG_LOGIN_SUCCESS, MSG_LOGIN_FAILED, MSG_LOGIN_CANCEL or a message box.
    virtual void loginByType(Str typeName);
    virtual void loginByGuest();
    virtual void loginByToken(Str token);
    virtual void loginByToken(Str /*loginType*/, Str token) { loginByToken(token); }
    virtual void sdkLoginWithPassword(Str mobile, Str password, Str userId);
    virtual void sdkLoginWithCode(Str mobile, Str smscode);
    virtual void wxlogin(Str snsId, Str snsToken, Str snsRefreshToken);
    /// With the token and the login's details from the desktop platform.
    void Game360Login(const Json& jobj);
    virtual void appleLogin() {}
    virtual void shanyanLogin() {}
    virtual void showSdkLoginUI() {}
    virtual void showLocalAccount() {}
    virtual void ResetGuest() {}
    virtual std::string getLoginTypes() { return {}; }
    virtual bool isWXAppInstalled() { return false; }
    virtual bool CanAppleLogin() { return false; }

    // The account. An action runs on success only.
    virtual void getLoginVerifyCode(Str mobile, Callback<> action);
    virtual void getV5LoginVerifyCode(Str mobile, Callback<> action);
    /// Goes on to log in with the new password, except at a table.
    virtual void sdkResetPassword(Str mobile, Str password, Str smscode);
    virtual void bindMobile(Str mobile, Str vcode, Str userId, Callback<> action);
    /// The same binding, answered by BIND_SNS_ID_SUCC.
    virtual void binbSnid(Str mobile, Str vcode, Str userId);
    virtual void shanyanBind();
    virtual void upgradeAccount() {}
    virtual void getSnsInfo(Str /*typeName*/) {}
    /// The signed query of the page that DeleteAccount opens.
    virtual std::string GetDeleteAccountParams();
    virtual void DeleteAccount();

    // Real-name verification.
    /// Answered by CHECK_USERIDENTIFY_SUCCESS. `onlineTime` is in seconds.
    virtual void CheckUserIdentify(Str token, bool isRefreshData, int onlineTime);
    /// Answered by DO_USERIDENTIFY_SUCCESS, and then by a fresh check.
    virtual void DoUserIdentify(Str name, Str idcard);
    virtual void showSDKAuthView(Str /*sdk*/) {}

    // Payment.
    virtual void payDiamond(Str diamondId, Str diamondCount, Str diamondName, Str diamondPrice, Str appInfo,
                            Str prodOrderId, Str typeExt, int64_t userId);
    virtual void buyCoinDirect(Str prodId, Str prodName, Str prodCount, Str prodPrice, Str appInfo, Str prodOrderId,
                               Str typeExt, int64_t userId);

    // Sharing.
    virtual void shareUrl(int /*type*/, Str /*title*/, Str /*content*/, OptionalStr /*url*/) {}
    virtual void sharePic(int /*type*/, Str /*title*/, Str /*content*/, OptionalStr /*pic*/) {}
    virtual void shareVideo(int /*type*/, Str /*title*/, Str /*content*/, Str /*videoUrl*/) {}
    /// Its end is the event "ffmpeg_execute_over".
    virtual void CombineVideo(const std::vector<std::string>& videos, const std::vector<float>& speeds, Str audio,
                              Str outVideo);

    // Pages, dialogs and other applications.
    /// Opens customer support.
    virtual void ShowElva(Str showConversationFlag, int vip);
    virtual void RatePraise() {}
    virtual void openUrl(Str /*url*/) {}
    virtual void OpenAPP(Str /*app*/) {}
    virtual void OpenUserProtocl() {}
    virtual void OpenUserPirvacy() {}
    virtual void ShowAlert(Str /*title*/, Str /*content*/, Str /*leftTxt*/, Str /*rightTxt*/, Str /*callBackEvent*/) {}
    /// A message box with one button.
    static void ShowError(Str tips);

    // The device's services.
    /// A file inside the application's package.
    virtual std::optional<std::string> readAssetFile(Str /*path*/) { return {}; }
    virtual void DecodeBytes(std::string& /*data*/) {}
    /// In pixels.
    virtual Vec2 GetDisplayMetrics() { return {}; }
    virtual std::string ReadClipboard() { return {}; }
    virtual void WriteClipboard(Str /*text*/) {}
    virtual int64_t GetDeviceAvailableSpace() { return -1; }
    virtual void RequestStoragePerm() {}

    // Notifications.
    virtual void submitPushToken() {}
    virtual int IsAllowedNotification() { return 0; }
    virtual void RequestNotificationPerm() {}
    /// `delay` is in milliseconds.
    virtual void PushLocalNotification(int /*alarmId*/, int64_t /*delay*/, Str /*title*/, Str /*subText*/,
                                       Str /*content*/, Str /*param*/) {}
    virtual void CancelLocalNotification(int /*alarmId*/) {}
    virtual std::string GetNotificationParam() { return {}; }

    // Reports to the channel's analytics.
    virtual void SetRangerAppLog(int /*enable*/) {}
    virtual void ReportPay(Str /*product*/, float /*price*/) {}
    virtual void ReportGunUp(int /*multiple*/) {}
    virtual void ReportCertificate() {}
    virtual void firebaseReport(Str /*eventName*/, Str /*userId*/, Str /*revenue*/) {}
    virtual void appsflyerReport(Str /*eventName*/, Str /*userId*/, Str /*revenue*/) {}
    virtual void setAppsFlyerCustomerUId() {}
    virtual std::string getAppsFlyerDevId() { return {}; }
    virtual std::string GetAppsFlyerDevId(int64_t /*userId*/) { return {}; }

    /// Whether the fish game's web service answers; see ProbeGameService.
    static void checkNetwork(Callback<int> action);

    DeviceInfo deviceInfo;
    /// The one-click login knows the phone number already.
    bool ShanyanPregetComplete = false;

protected:
    /// Notes the kind of the login that begins.
    static void BeginLogin(Str loginType);

private:
    void OnShanyanLoginToken(const Json& message);
    void OnShanyanBindToken(const Json& message);
    void doOrder(Str prodId, Str prodOrderId);
    /// The account service's answer to an order: routine code and reply text.
    static void handleOrder(int code, const std::string& text);
};

}  // namespace Fish
