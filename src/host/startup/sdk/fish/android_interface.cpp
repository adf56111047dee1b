/*
 * Turns the fish game's SDK calls into calls on the native Android side. Commands are JSON objects
 * whose "cmd" names the action, sent as one string to a single framework method; queries, the
 * clipboard and notices call native methods of their own. Payments take a third way, through the
 * hall's CommonSDK. What a native call throws is not caught here, so it reaches the caller.
 */
#include "host/startup/sdk/fish/android_interface.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "host/startup/sdk/hall/common_sdk.h"
#include "host/startup/sdk/native/native_side.h"
#include "plugin/core/global.h"

namespace Fish {
namespace {

using Host::Native::frameworkHelper;
using Host::Native::sdkManager;

std::string Decimal(int number) { return std::to_string(number); }

}  // namespace

// Only getTypeName is added here; anything else the scripts see of this class comes from the
// description of SDKInterface.
void AndroidInterface::Describe(Class<AndroidInterface>& c) {
    c.Base<SDKInterface>().Method("getTypeName", &AndroidInterface::getTypeName);
}

AndroidInterface::AndroidInterface() { deviceInfo = {"", "", "", ""}; }

// The object is serialised here. Text that is already JSON goes through CallNativeCommand instead,
// since dumping it again would quote it.
void AndroidInterface::callSDKFunction(const Json& json) { frameworkHelper.Call("callSDKFunction", json.Dump()); }

void AndroidInterface::CallNativeCommand(Str data) { frameworkHelper.Call("callSDKFunction", data); }

std::string AndroidInterface::GetClientId() { return Global::clientId; }

void AndroidInterface::sdkExit(Str sdkName) { callSDKFunction({{"cmd", "ask_sdk_exit_ornot"}, {"sdk", sdkName}}); }

void AndroidInterface::loginByType(Str loginType) {
    // Comes before the branches because the first two return early; all three ways thus pass it
    // with the requested type. Of these, only "shanyan" ends in a different command.
    BeginLogin(loginType);
    if (loginType == "vkGuest") return loginByGuest();
    if (loginType == "shanyan") return shanyanLogin();
    callSDKFunction({{"cmd", "loginByType"}, {"loginType", loginType}});
}

// Called directly, this skips the BeginLogin step of loginByType.
void AndroidInterface::loginByGuest() { callSDKFunction({{"cmd", "loginByType"}, {"loginType", "vkGuest"}}); }

void AndroidInterface::loginByToken(Str token) { callSDKFunction({{"cmd", "loginByToken"}, {"token", token}}); }

std::string AndroidInterface::getLoginTypes() { return frameworkHelper.Call("getLoginTypes").AsString(); }

bool AndroidInterface::isWXAppInstalled() { return frameworkHelper.Call("isWXAppInstalled").AsBool(); }

void AndroidInterface::showLocalAccount() { callSDKFunction({{"cmd", "showLocalAccount"}}); }

void AndroidInterface::upgradeAccount() { callSDKFunction({{"cmd", "upgradeAccount"}}); }

void AndroidInterface::getSnsInfo(Str typeName) { callSDKFunction({{"cmd", "getSnsInfo"}, {"typeName", typeName}}); }

void AndroidInterface::shanyanLogin() { callSDKFunction({{"cmd", "shanyanLogin"}}); }

// FishBuy takes price, count, id, name and order, a sequence unlike this signature's. All are
// strings here, so the compiler cannot catch a swap. The unnamed parameters are not passed on.
void AndroidInterface::payDiamond(Str diamondId, Str diamondCount, Str diamondName, Str diamondPrice, Str /*appInfo*/,
                                  Str prodOrderId, Str /*typeExt*/, int64_t /*userId*/) {
    Host::CommonSDK::Instance()->FishBuy(diamondPrice, diamondCount, diamondId, diamondName, prodOrderId);
}

void AndroidInterface::buyCoinDirect(Str prodId, Str prodName, Str prodCount, Str prodPrice, Str /*appInfo*/,
                                     Str prodOrderId, Str /*typeExt*/, int64_t /*userId*/) {
    Host::CommonSDK::Instance()->FishBuy(prodPrice, prodCount, prodId, prodName, prodOrderId);
}

// `type` travels as text, 2 as "2". The three share commands differ in "shareType" and in the key
// that carries the shared item: "url", "pic" or "video".
void AndroidInterface::shareUrl(int type, Str title, Str content, OptionalStr url) {
    CallNativeCommand(Json{
        {"cmd", "share"},
        {"title", title},
        {"content", content},
        {"url", Host::OrAbsent(url)},
        {"type", Decimal(type)},
        {"shareType",
         "url"}}.Dump());
}

// The command is built once, so that the logged text is exactly what is sent; title and content
// thus appear in the log.
void AndroidInterface::sharePic(int type, Str title, Str content, OptionalStr pic) {
    const std::string command =
        Json{{"cmd", "share"},        {"title", title},    {"content", content}, {"pic", Host::OrAbsent(pic)},
             {"type", Decimal(type)}, {"shareType", "pic"}}
            .Dump();
    Log::Info("{0}", command);
    CallNativeCommand(command);
}

void AndroidInterface::shareVideo(int type, Str title, Str content, Str videoUrl) {
    CallNativeCommand(Json{
        {"cmd", "share"},
        {"type", Decimal(type)},
        {"shareType", "video"},
        {"title", title},
        {"content", content},
        {"video",
         videoUrl}}.Dump());
}

// Any answer but a string becomes nullopt, so an empty string stays distinct from no content.
std::optional<std::string> AndroidInterface::readAssetFile(Str path) {
    const Json bytes = frameworkHelper.Call("getFileData", path);
    return bytes.IsString() ? std::optional(bytes.AsString()) : std::nullopt;
}

Vec2 AndroidInterface::GetDisplayMetrics() {
    return {static_cast<float>(frameworkHelper.Call("getDisplayWidth").AsInt()),
            static_cast<float>(frameworkHelper.Call("getDisplayHeight").AsInt())};
}

std::string AndroidInterface::ReadClipboard() { return frameworkHelper.Call("readTextFromClipboard").AsString(); }

void AndroidInterface::WriteClipboard(Str text) { frameworkHelper.Call("writeTextToClipboard", text); }

// Arguments go by position, not by key as in the commands, so their order and the 64-bit `delay`
// must match the native method.
void AndroidInterface::PushLocalNotification(int alarmId, int64_t delay, Str title, Str subText, Str content,
                                             Str param) {
    frameworkHelper.Call("pushLocalNotification", alarmId, delay, title, subText, content, param);
}

void AndroidInterface::CancelLocalNotification(int alarmId) {
    frameworkHelper.Call("cancelLocalNotification", alarmId);
}

std::string AndroidInterface::GetNotificationParam() { return frameworkHelper.Call("getNotificationParam").AsString(); }

void AndroidInterface::login() { callSDKFunction({{"cmd", "login"}}); }

void AndroidInterface::logoutAccountDefaultSDK(Str /*sdkName*/) {
    callSDKFunction({{"cmd", "logoutAccountDefaultSDK"}});
}

void AndroidInterface::bindMobile() { callSDKFunction({{"cmd", "bindMobile"}}); }

// The values go by key, so their order in the object need not follow the parameters. Each key is
// sent even when its value is empty.
void AndroidInterface::setUserInfo(Str name, Str address, Str trueName, Str phoneNumber, Str idCardNo, Str sex,
                                   Str sdk) {
    callSDKFunction({{"cmd", "setUserInfo"},
                     {"name", name},
                     {"address", address},
                     {"phoneNumber", phoneNumber},
                     {"idCardNo", idCardNo},
                     {"sex", sex},
                     {"trueName", trueName},
                     {"sdk", sdk}});
}

void AndroidInterface::getUserInfo() { callSDKFunction({{"cmd", "getUserInfo"}}); }

void AndroidInterface::bindBySnsId(Str uid) { callSDKFunction({{"cmd", "bindBySnsId"}, {"uid", uid}}); }

// `head` goes under the key "url".
void AndroidInterface::setPreHead(Str head) { callSDKFunction({{"cmd", "setPreHead"}, {"url", head}}); }

void AndroidInterface::postLifePic() { callSDKFunction({{"cmd", "postLifePic"}}); }

void AndroidInterface::buy(Str productId, Str productName, Str orderId, Str extraParam) {
    callSDKFunction({{"cmd", "buy"},
                     {"productId", productId},
                     {"productName", productName},
                     {"orderId", orderId},
                     {"extraParam", extraParam}});
}

void AndroidInterface::shanyanLoad() { callSDKFunction({{"cmd", "shanyanLoad"}}); }

// The one call here that goes to sdkManager instead of frameworkHelper.
std::string AndroidInterface::getTypeName(Str typeName) { return sdkManager.Call("getTypeName", typeName).AsString(); }

}  // namespace Fish
