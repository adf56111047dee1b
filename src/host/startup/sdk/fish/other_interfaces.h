#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "host/startup/sdk/fish/android_interface.h"

namespace Fish {

/// The bridge of a second Android distribution, whose native SDK does payment, reports and the identity survey.
class HWAndroidInterface : public AndroidInterface {
public:
    static void Describe(Class<HWAndroidInterface>& c);
    HWAndroidInterface();

    void loginByType(Str loginType) override;
    void loginByToken(Str loginType, Str token) override;
    using AndroidInterface::loginByToken;
    void showLocalAccount() override;
    void payDiamond(Str diamondId, Str diamondCount, Str diamondName, Str diamondPrice, Str appInfo, Str prodOrderId,
                    Str typeExt, int64_t userId) override;
    void buyCoinDirect(Str, Str, Str, Str, Str, Str, Str, int64_t) override {}
    void firebaseReport(Str eventName, Str userId, Str revenue) override;
    void appsflyerReport(Str eventName, Str userId, Str revenue) override;
    std::string getAppsFlyerDevId() override;
    void setAppsFlyerCustomerUId() override;
    void showSDKAuthView(Str sdk) override;

    // What this distribution leaves to the base, past the Android layer.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    std::string GetClientId() override { return SDKInterface::GetClientId(); }
    void shareUrl(int type, Str title, Str content, OptionalStr url) override {
        SDKInterface::shareUrl(type, title, content, url);
    }
    void sharePic(int type, Str title, Str content, OptionalStr pic) override {
        SDKInterface::sharePic(type, title, content, pic);
    }
    void shareVideo(int type, Str title, Str content, Str videoUrl) override {
        SDKInterface::shareVideo(type, title, content, videoUrl);
    }
    std::string ReadClipboard() override { return SDKInterface::ReadClipboard(); }
    void WriteClipboard(Str text) override { SDKInterface::WriteClipboard(text); }
    int64_t GetDeviceAvailableSpace() override { return SDKInterface::GetDeviceAvailableSpace(); }
    int IsAllowedNotification() override { return SDKInterface::IsAllowedNotification(); }
    void PushLocalNotification(int alarmId, int64_t delay, Str title, Str subText, Str content, Str param) override {
        SDKInterface::PushLocalNotification(alarmId, delay, title, subText, content, param);
    }
    void CancelLocalNotification(int alarmId) override { SDKInterface::CancelLocalNotification(alarmId); }
    std::string GetNotificationParam() override { return SDKInterface::GetNotificationParam(); }
    void shanyanBind() override { SDKInterface::shanyanBind(); }
    // NOLINTEND(bugprone-parent-virtual-call)

private:
    void OnThirdExtendSuccess(const Json& message);
};

/// The iOS bridge: the base as it is.
class IOSInterface : public SDKInterface {
public:
    static void Describe(Class<IOSInterface>& c);
};

/// The macOS bridge: the base, with a device record of its own.
class MacInterface : public SDKInterface {
public:
    static void Describe(Class<MacInterface>& c);
    MacInterface();
};

/// The names of the desktop library's messages.
struct WindowsCmd {
    static constexpr const char* OPR_VAL = "oprVal";
    static constexpr const char* OPR_INFO = "oprInfo";
    static constexpr const char* SDK_LOGIN = "sdkLogin";
    static constexpr const char* SDK_GET_TOKEN = "sdkGetToken";
};

/// The desktop platform's login. The token stays in memory and is never logged.
class WindowSdkInfo {
public:
    static WindowSdkInfo& instance();

    std::string loginType, loginName, userName, userToken, userId, authYId;
};

/// Reads the desktop library's login messages.
class WinSdkHelper {
public:
    static WinSdkHelper& instance();

    void parseCmd(const Json& message);

private:
    void ParseLogin(const Json& message);
    void ParseToken(const Json& message);
};

/// The Windows bridge, which drives the desktop library "DeVidi". The library may call back on any thread: its
/// messages are taken over on the main thread, and their events are delivered in the frame after.
class WindowsInterface : public SDKInterface {
public:
    static void Describe(Class<WindowsInterface>& c);
    WindowsInterface();

    void loginByType(Str typeName) override;
    void showSdkLoginUI() override;
    void CallNativeCommand(Str data) override;
    void UnInitSdk() override;
    void OpenUserProtocl() override;
    void OpenUserPirvacy() override;
    // Entry points of the library that the game does not use.
    void GamePayEx(Str serverId, Str authYId, Str userId, Str expandInfo);
    float GetDistance(float x1, float y1, float x2, float y2);

    /// What the library sends, from its own thread.
    static void CallBackFun(const std::string& msg);
    static void CallBackLog(const std::string& msg);
    /// Handles what has arrived. The frame does it by itself.
    static void TakeMessages();

    /// The login window's size in pixels.
    static constexpr int kLogonWidth = 532, kLogonHeight = 420;

private:
    static void Handle(const std::string& msg);
    static void ExtendSearchPath();

    static inline std::mutex mutex_;
    static inline std::deque<std::string> arrived_;
};

}  // namespace Fish
