#include "host/startup/sdk/hall/common_sdk.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/startup/sdk/device/ad_box.h"
#include "host/startup/sdk/device/ai_help_sdk.h"
#include "host/startup/sdk/device/http.h"
#include "host/startup/sdk/fish/framework4kerno.h"
#include "host/startup/sdk/hall/account_data.h"
#include "host/startup/sdk/hall/login_manager.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"

namespace Host {
namespace {

constexpr const char* kReceiverName = "VkSDKListener";
constexpr const char* kPayWindow = "NetLoadingPay";
constexpr int kHallGameId = 132;
constexpr int kFishPayGameId = 20517;
constexpr int kOrderSeconds = 30;
constexpr const char* kOrderPath = "open/v4/sk/ios/order/v3?";

void Raise(const std::string& name, const std::string& text) { Notification::Instance()->TriggerEvent(name, text); }

/// The message under a new name, written anew.
void RaiseRenamed(Json message, const std::string& name) {
    message.Set("cmd", name);
    Raise(name, DumpAscii(message));
}

}  // namespace

void CommonSDK::Describe(Class<CommonSDK>& c) {
    DescribeSingleton(c)
        .Method("Init", &CommonSDK::Init)
        .Method("OnCallScriptFunction", &CommonSDK::OnCallScriptFunction)
        .Method("LoginByType", &CommonSDK::LoginByType)
        .Method("LoginByApple", &CommonSDK::LoginByApple)
        .Method("LoginByWechat", &CommonSDK::LoginByWechat)
        .Method("LoginByGuest", &CommonSDK::LoginByGuest)
        .Method("LoginByToken", &CommonSDK::LoginByToken)
        .Method("LoginByLiveAccountId", &CommonSDK::LoginByLiveAccountId)
        .Method("getSmsCode", &CommonSDK::getSmsCode)
        .Method("LoginByPhone", &CommonSDK::LoginByPhone)
        .Method("Logout", &CommonSDK::Logout)
        .Method("Buy", &CommonSDK::Buy)
        .Method("WechatSharePic", &CommonSDK::WechatSharePic)
        .Method("WechatShareUrl", &CommonSDK::WechatShareUrl)
        .Method("InitBugly", &CommonSDK::InitBugly)
        .Method("SetLoginUrl", &CommonSDK::SetLoginUrl)
        .Method("userAccepted", &CommonSDK::userAccepted)
        .Method("GetFreeDiskSpace", &CommonSDK::GetFreeDiskSpace)
        .Method("requestPermission", &CommonSDK::requestPermission)
        .Method("reportLBS", &CommonSDK::reportLBS)
        .Method("openUrl", &CommonSDK::openUrl)
        .Method("OpenAI", &CommonSDK::OpenAI)
        .Method("GetSchemeStr", &CommonSDK::GetSchemeStr)
        .Method("Certification", &CommonSDK::Certification)
        .Method("GaSdkTrak", &CommonSDK::GaSdkTrak)
        .Method("OpenAppStore", &CommonSDK::OpenAppStore)
        .Method("sdkExit", &CommonSDK::sdkExit)
        .Static("isInstallWC", &CommonSDK::isInstallWC)
        .Static("isShowAppleLogin", &CommonSDK::isShowAppleLogin);
}

void CommonSDK::Init() {
    Fish::Framework4Kerno::Instance();
    Native::frameworkHelper.Call("getClientId");
    AdBox::Instance()->Init();
    GetNode()->SetName(kReceiverName);
    started_ = true;
}

void CommonSDK::preInit() { GetNode()->SetName(kReceiverName); }

void CommonSDK::OnCallNativeFunction(const Json& json) {
    TraceCommand(json);
    Native::frameworkHelper.Call("callSDKFunction", json.Dump(2));
}

void CommonSDK::OnCallScriptFunction(const std::string& text) {
    TraceMessage(text);
    const Json message = Json::Parse(text);
    if (!message.IsObject() || !message["cmd"].IsString()) throw Error("A native message has no \"cmd\"");
    const std::string cmd = message.GetString("cmd");
    if (cmd == "login_success_ret") return RaiseRenamed(message, NativeEvents::kLoginSuccess);
    if (cmd == "login_failed_ret" || cmd == "login_cancel_ret") {
        LoginManager::isChange = true;
        return RaiseRenamed(message, NativeEvents::kLoginFailed);
    }
    if (cmd == "login_out_ret") {
        if (LoginManager::isChangeAccount()) return;
        RaiseRenamed(message, NativeEvents::kLogout);
        return LoginManager::LogoutLogic();
    }
    if (cmd == NativeEvents::kSchemeServerUrl) return RaiseRenamed(message, cmd);
    if (cmd == "weixin_share_success_ret") return RaiseRenamed(message, NativeEvents::kShareSuccess);
    if (cmd == NativeEvents::kClientId) Configs::strClientId = message["clientId"].AsString();
    if (cmd == NativeEvents::kPaySuccess || cmd == NativeEvents::kPayFailed || cmd == NativeEvents::kPayCancelled)
        SdkContext::inst.closeUI(kPayWindow);
    Raise(cmd, text);
}

void CommonSDK::LoginByLiveAccountId(const std::string& accountId, const std::string& pwd) {
    OnCallNativeFunction({{"cmd", "loginByLiveAccount"}, {"account", accountId}, {"pwd", pwd}});
}

void CommonSDK::getSmsCode(const std::string& phone) {
    ReportLoginStart();
    GetSmsCodeByMobile(phone);
}

void CommonSDK::LoginByPhone(const std::string& phone, const std::string& code) {
    ReportLoginStart();
    MobileLogin(phone, code);
}

void CommonSDK::Logout() { OnCallNativeFunction({{"cmd", "logoutAccount"}}); }

void CommonSDK::Pay(float proPrice, int proCount, const std::string& proId, const std::string& proName, int64_t userId,
                    int gameId, const OptionalText& appInfo, const OptionalText& fishOrderId) {
    Json command = PayCommand(proPrice, proCount, proId, proName, userId, gameId, appInfo);
    command.Set("fishOrderId", OrAbsent(fishOrderId));
    OnCallNativeFunction(command);
}

// The user id stays 64 bits wide, as the account service gives it.
void CommonSDK::Buy(const std::string& proPrice, const std::string& proCount, const std::string& proId,
                    const std::string& proName, const OptionalText& appInfo) {
    const float price = ParsePrice(proPrice);
    const int count = ParseCount(proCount);
    Pay(price, count, proId, proName, AccountData::Instance()->userId, kHallGameId, appInfo);
}

// The platform would not open the order, so the payment never starts: the purchase ends as one that the player gave
// up, with the same word, rather than in silence.
void CommonSDK::FishOrderFailed(const std::string& proId) {
    Log::Warning("The platform opened no order for {0}", proId);
    Fish::Framework4Kerno::Instance()->OnJavaMessage(Json{{"cmd", NativeEvents::kPayCancelled}}.Dump());
}

void CommonSDK::FishBuy(const std::string& proPrice, const std::string& /*proCount*/, const std::string& proId,
                        const std::string& proName, const std::string& prodOrderId) {
    const float price = ParsePrice(proPrice);
    QDebug::Log("捕鱼订单： ", prodOrderId);
    const Fish::Utils::UrlParams pairs{{"appId", "10010"},
                                       {"clientId", Fish::Global::clientId},
                                       {"packageName", ZeRodurur::packageName},
                                       {"prodCount", "1"},
                                       {"prodId", proId},
                                       {"prodOrderId", prodOrderId},
                                       {"userId", std::to_string(Fish::Me::userId)}};
    // The query carries the signature, so only the path is logged.
    QDebug::Log(Fish::Global::sdkUrl, kOrderPath);
    const Ref<CommonSDK> self = this;
    Http::Instance()->HttpGet(Fish::Global::sdkUrl + kOrderPath + Fish::Utils::GetUrlParams(pairs),
                              {self,
                               [self, price, proId, proName](bool ok, const std::string& text) {
                                   const std::optional<Json> reply = ok ? Json::TryParse(text) : std::nullopt;
                                   const Json& result = reply ? (*reply)["result"] : Json();
                                   if (!result.IsObject() || result.GetInt("code", -1) != 0)
                                       return FishOrderFailed(proId);
                                   const std::string order = result["chargeInfo"].GetString("platformOrderId");
                                   QDebug::Log("捕鱼订单platformOrderId： ", order);
                                   self->Pay(price, 1, proId, proName, AccountData::Instance()->userId, kFishPayGameId,
                                             {}, order);
                               }},
                              kOrderSeconds);
}

void CommonSDK::sdkShare(const std::string& title, const std::string& content, const OptionalText& url,
                         const OptionalText& pic, const std::string& type, const std::string& shareType) {
    OnCallNativeFunction({{"cmd", "share"},
                          {"title", title},
                          {"content", content},
                          {"url", OrAbsent(url)},
                          {"pic", OrAbsent(pic)},
                          {"type", type},
                          {"shareType", shareType}});
}

void CommonSDK::sdkShare_IOS(const std::string& title, const std::string& content, const std::string& desc,
                             const std::string& url, const std::string& picPath, const std::string& scene,
                             const std::string& shareType) {
    Json command{{"cmd", "share"},         {"title", title}, {"content", content}, {"desc", desc},
                 {"shareType", shareType}, {"scene", scene}, {"type", "wechat"}};
    if (shareType == "wxPic") {
        command.Set("path", picPath);
    } else {
        command.Set("url", url);
        command.Set("picResPath", picPath);
        command.Set("picRes", "0");
    }
    OnCallNativeFunction(command);
}

void CommonSDK::WechatSharePic(const std::string& path, const std::string& scene, const std::string& title,
                               const std::string& /*desc*/, const std::string& content) {
    if (!path.empty()) sdkShare(title, content, {}, path, scene, "pic");
}

void CommonSDK::WechatShareUrl(const std::string& url, const std::string& scene, const std::string& title,
                               const std::string& /*desc*/, const std::string& content,
                               const std::string& /*picResPath*/) {
    sdkShare(title, content, url, {}, scene, "url");
}

void CommonSDK::InitIosSdk() {
    Json command = InitCommand();
    command.Set("gameVersion", Configs::bundleVersion);
    OnCallNativeFunction(command);
}

void CommonSDK::InitBugly(const std::string& relVersion) {
    OnCallNativeFunction({{"cmd", "InitBugly"}, {"channel", ZeRodurur::LoginType}, {"version", relVersion}});
}

void CommonSDK::SetLoginUrl(const std::string& loginUrl) {
    OnCallNativeFunction({{"cmd", "updateUrl"}, {"url", loginUrl}});
}

void CommonSDK::userAccepted() { OnCallNativeFunction({{"cmd", "UserAccepted"}}); }

std::string CommonSDK::GetFreeDiskSpace() const {
    return std::to_string(Native::frameworkHelper.Call("GetFreeDiskSpace").AsInt64());
}

void CommonSDK::getCurrentProcessMemory() { OnCallNativeFunction({{"cmd", "getCurrentProcessMemory"}}); }

void CommonSDK::requestPermission(const std::string& permissions) {
    OnCallNativeFunction({{"cmd", "applyForPermission"}, {"permission", permissions}});
}

void CommonSDK::reportLBS() { OnCallNativeFunction({{"cmd", "reportLBS"}}); }

void CommonSDK::InsZQ(const std::string& apkPath) {
    OnCallNativeFunction({{"cmd", "installZQAPK"}, {"apkPath", apkPath}});
}

void CommonSDK::openUrl(const std::string& url) { OnCallNativeFunction({{"cmd", "OpenWebUrl"}, {"webUrl", url}}); }

bool CommonSDK::OpenAI(const std::string& userId, const std::string& userName, const std::string& vip) {
    return AIHelpSDK::Instance()->OpenAIHelp(userId, userName, vip);
}

void CommonSDK::ShowRewardedVideo() { OnCallNativeFunction({{"cmd", "ShowRewardedVideo"}}); }

void CommonSDK::ShowInterstitialAd() { OnCallNativeFunction({{"cmd", "ShowInterstitialAd"}}); }

void CommonSDK::sdkExit(const std::string& sdkName) {
    OnCallNativeFunction({{"cmd", "ask_sdk_exit_ornot"}, {"sdk", sdkName}});
}

}  // namespace Host
