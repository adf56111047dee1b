#include "host/startup/sdk/hall/third_sdk.h"

#include "engine/base/error.h"
#include "engine/scene/registry.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/core/stop_watch.h"
#include "host/startup/sdk/hall/account_data.h"

namespace Host {
namespace {

constexpr const char* kReceiverName = "VkSDKListener";

}  // namespace

void ThirdSDK::Describe(Class<ThirdSDK>& c) {
    DescribeSingleton(c)
        .Method("Init", &ThirdSDK::Init)
        .Method("OnCallScriptFunction", &ThirdSDK::OnCallScriptFunction)
        .Static("isInstallWC", &ThirdSDK::isInstallWC)
        .Static("isShowAppleLogin", &ThirdSDK::isShowAppleLogin);
}

void ThirdSDK::Init() {
    SDKJc = Native::player;
    SDKJo = Native::activity;
    QDebug::LogFormat("Init");
    GetNode()->SetName(kReceiverName);
    bIosInitState = false;
}

void ThirdSDK::OnCallNativeFunction(const Json& json) {
    TraceCommand(json);
    if (!SDKJo) return;
    ProfilerSample::BeginSample("TestAndroid_" + json.GetString("cmd"));
    SDKJo->Call("onCallJavaFunction", json.Dump());
    ProfilerSample::EndSample();
}

void ThirdSDK::OnCallScriptFunction(const std::string& text) {
    TraceMessage(text);
    const Json message = Json::Parse(text);
    if (!message.IsObject() || !message["cmd"].IsString()) throw Error("A native message has no \"cmd\"");
    Notification::Instance()->TriggerEvent(message.GetString("cmd"), text);
}

void ThirdSDK::Logout() { OnCallNativeFunction({{"cmd", "logout"}}); }

void ThirdSDK::Pay(float proPrice, int proCount, const std::string& proId, const std::string& proName, int64_t userId,
                   int gameId, const OptionalText& appInfo) {
    OnCallNativeFunction(PayCommand(proPrice, proCount, proId, proName, userId, gameId, appInfo));
}

// The user id stays 64 bits wide, as the account service gives it.
void ThirdSDK::Buy(const std::string& proPrice, const std::string& proCount, const std::string& proId,
                   const std::string& proName, const OptionalText& appInfo) {
    const float price = ParsePrice(proPrice);
    const int count = ParseCount(proCount);
    const Ref<AccountData> account = AccountData::Instance();
    Pay(price, count, proId, proName, account->userId, account->gameId, appInfo);
}

void ThirdSDK::Consume(const std::string& proPrice, const std::string& proCount, const std::string& proId,
                       const std::string& proName, const std::string& userId, const std::string& gameId) {
    OnCallNativeFunction({{"cmd", "consume"},
                          {"proPrice", proPrice},
                          {"proCount", proCount},
                          {"proId", proId},
                          {"proName", proName},
                          {"userId", userId},
                          {"gameId", gameId},
                          {"payType", ""}});
}

void ThirdSDK::WechatSharePic(const std::string& path, const std::string& scene, const std::string& title,
                              const std::string& desc, const std::string& content) {
    if (path.empty()) return;
    OnCallNativeFunction({{"cmd", "share"},
                          {"shareType", "wxPic"},
                          {"type", "wechat"},
                          {"title", title},
                          {"desc", desc},
                          {"content", content},
                          {"path", path},
                          {"scene", scene}});
}

void ThirdSDK::WechatShareUrl(const std::string& url, const std::string& scene, const std::string& title,
                              const std::string& desc, const std::string& content, const std::string& picResPath) {
    OnCallNativeFunction({{"cmd", "share"},
                          {"shareType", "wxUrl"},
                          {"type", "wechat"},
                          {"title", title},
                          {"desc", desc},
                          {"content", content},
                          {"url", url},
                          {"picResPath", picResPath},
                          {"picRes", "0"},
                          {"scene", scene}});
}

void ThirdSDK::InitIosSdk() { OnCallNativeFunction(InitCommand()); }

void ThirdSDK::SetLoginUrl(const std::string& loginUrl) {
    OnCallNativeFunction({{"cmd", "SetLoginUrl"}, {"loginUrl", loginUrl}});
}

void ThirdSDK::SetFPS(int fps) { OnCallNativeFunction({{"cmd", "SetFPS"}, {"fps", fps}}); }

void ThirdSDK::GetPhoneInfo() { OnCallNativeFunction({{"cmd", "PhoneInfo"}}); }

void ThirdSDK::InsZQ(const std::string& apkPath) {
    OnCallNativeFunction({{"cmd", "InstallAPK"}, {"apkPath", apkPath}});
}

}  // namespace Host
