#pragma once

#include "plugin/sdk/sdk_interface.h"

namespace Fish {

/// The Android bridge: native commands through the framework class, and every web login ending in the native token
/// login.
class AndroidInterface : public SDKInterface {
public:
    static void Describe(Class<AndroidInterface>& c);
    AndroidInterface();

    void CallNativeCommand(Str data) override;
    std::string GetClientId() override;
    void sdkExit(Str sdkName) override;

    void loginByType(Str loginType) override;
    void loginByGuest() override;
    void loginByToken(Str token) override;
    using SDKInterface::loginByToken;
    std::string getLoginTypes() override;
    bool isWXAppInstalled() override;
    void showLocalAccount() override;
    void upgradeAccount() override;
    void getSnsInfo(Str typeName) override;
    void shanyanLogin() override;
    void shanyanBind() override {}

    void payDiamond(Str diamondId, Str diamondCount, Str diamondName, Str diamondPrice, Str appInfo, Str prodOrderId,
                    Str typeExt, int64_t userId) override;
    void buyCoinDirect(Str prodId, Str prodName, Str prodCount, Str prodPrice, Str appInfo, Str prodOrderId,
                       Str typeExt, int64_t userId) override;

    void shareUrl(int type, Str title, Str content, OptionalStr url) override;
    void sharePic(int type, Str title, Str content, OptionalStr pic) override;
    void shareVideo(int type, Str title, Str content, Str videoUrl) override;

    std::optional<std::string> readAssetFile(Str path) override;
    Vec2 GetDisplayMetrics() override;
    std::string ReadClipboard() override;
    /// Through the framework class, so that what the scripts copy is really there.
    void WriteClipboard(Str text) override;
    int64_t GetDeviceAvailableSpace() override { return 0; }
    int IsAllowedNotification() override { return 1; }
    /// The device keeps the notices by alarm id; `delay` is in milliseconds.
    void PushLocalNotification(int alarmId, int64_t delay, Str title, Str subText, Str content, Str param) override;
    void CancelLocalNotification(int alarmId) override;
    /// The parameter of the notice that opened the game, or empty.
    std::string GetNotificationParam() override;

    // The bridge's own commands; nothing in the game sends them.
    void login();
    void logoutAccountDefaultSDK(Str sdkName);
    void bindMobile();
    using SDKInterface::bindMobile;
    void setUserInfo(Str name, Str address, Str trueName, Str phoneNumber, Str idCardNo, Str sex, Str sdk);
    void getUserInfo();
    void bindBySnsId(Str uid);
    void setPreHead(Str head);
    void postLifePic();
    void buy(Str productId, Str productName, Str orderId, Str extraParam);
    void shanyanLoad();
    std::string getTypeName(Str typeName);
    void clickStat(Str /*event*/) {}

protected:
    /// Sends a command object through the framework class.
    static void callSDKFunction(const Json& json);
};

}  // namespace Fish
