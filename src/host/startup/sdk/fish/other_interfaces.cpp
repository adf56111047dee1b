#include "host/startup/sdk/fish/other_interfaces.h"

#include <cstdlib>

#include "engine/base/credentials.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "engine/platform/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "host/startup/sdk/native/native_side.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

using Host::Native::desktopLibrary;
using Host::Native::frameworkHelper;
using Host::Native::support;

constexpr const char* kSurvey = "ACTION_THIRD_SURVEY";
constexpr const char* kDesktopLogin = "360";

void Send(const Json& command) { frameworkHelper.Call("callSDKFunction", command.Dump()); }

}  // namespace

void HWAndroidInterface::Describe(Class<HWAndroidInterface>& c) { c.Base<AndroidInterface>(); }

HWAndroidInterface::HWAndroidInterface() {
    const Json config = frameworkHelper.Call("getGameConfig");
    const std::optional<Json> record = config.IsString() ? Json::TryParse(config.AsString()) : std::nullopt;
    if (record && record->IsObject()) {
        const std::string id = record->GetString("device_id");
        deviceInfo = {"", id, record->GetString("phone_model"), id};
    } else {
        deviceInfo = {"", Utils::GetDeviceUUID(), "", ""};
    }
    support.Call("init", Settings::GetString("fish_sdk.support.app_key"), Settings::GetString("fish_sdk.support.email"),
                 Settings::GetString("fish_sdk.support.app_id"));
    EventCenter::Listen(Events::MSG_THIRD_EXTEND_SUCCESS, {this, &HWAndroidInterface::OnThirdExtendSuccess});
    EventCenter::Listen(Events::MSG_THIRD_EXTEND_FAILED, {this, [] {}});
    EventCenter::Listen(Events::MSG_SHANYAN_PREGET_COMPLETE, {this, [] {}});
}

void HWAndroidInterface::loginByType(Str loginType) {
    BeginLogin(loginType);
    Log::Info("loginByType {0}", loginType);
    Send({{"cmd", "loginByType"}, {"loginType", loginType}});
}

void HWAndroidInterface::loginByToken(Str loginType, Str token) {
    Send({{"cmd", "loginByToken"}, {"loginType", loginType}, {"token", token}});
}

void HWAndroidInterface::showLocalAccount() {
    Log::Info("showLocalAccount");
    Send({{"cmd", "showLocalAccount"}});
}

void HWAndroidInterface::payDiamond(Str diamondId, Str diamondCount, Str diamondName, Str diamondPrice, Str /*appInfo*/,
                                    Str prodOrderId, Str /*typeExt*/, int64_t userId) {
    Send({{"cmd", "payDiamond"},
          {"cpOrderid", prodOrderId},
          {"price", diamondPrice},
          {"diamondId", diamondId},
          {"diamondName", diamondName},
          {"diamondCount", diamondCount},
          {"userId", std::to_string(userId)},
          {"gameId", std::to_string(Global::sdkGameID)},
          {"extraParam", ""}});
}

void HWAndroidInterface::firebaseReport(Str eventName, Str userId, Str revenue) {
    Json command{{"cmd", "firebaseReport"}, {"event", eventName}, {"userId", userId}};
    if (!revenue.empty()) command.Set("fb_revenue", revenue);
    Send(command);
}

void HWAndroidInterface::appsflyerReport(Str eventName, Str userId, Str revenue) {
    Json command{{"cmd", "appsflyerReport"}, {"event", eventName}, {"af_param_1", userId}};
    if (!revenue.empty()) command.Set("af_revenue", revenue);
    Send(command);
}

std::string HWAndroidInterface::getAppsFlyerDevId() { return frameworkHelper.Call("getAppsFlyerDevID").AsString(); }

void HWAndroidInterface::setAppsFlyerCustomerUId() {
    Send({{"cmd", "appsflyerSetCustomerUId"}, {"userId", std::to_string(Me::userId)}});
}

void HWAndroidInterface::showSDKAuthView(Str sdk) {
    Send({{"cmd", "thirdExtend"}, {"sdk", sdk}, {"param", {{"action", kSurvey}}}});
}

void HWAndroidInterface::OnThirdExtendSuccess(const Json& message) {
    if (message.GetString("action") == kSurvey) MessageBox::Inst()->Show("恭喜您完成了实名认证");
}

void IOSInterface::Describe(Class<IOSInterface>& c) { c.Base<SDKInterface>(); }

void MacInterface::Describe(Class<MacInterface>& c) { c.Base<SDKInterface>(); }

MacInterface::MacInterface() {
    const std::string id = Utils::GetDeviceUUID();
    deviceInfo = {"", id, "3", id};
}

WindowSdkInfo& WindowSdkInfo::instance() {
    static WindowSdkInfo info;
    return info;
}

WinSdkHelper& WinSdkHelper::instance() {
    static WinSdkHelper helper;
    return helper;
}

void WinSdkHelper::parseCmd(const Json& message) {
    const std::string cmd = message.GetString("cmd");
    if (cmd == WindowsCmd::SDK_LOGIN) ParseLogin(message);
    if (cmd == WindowsCmd::SDK_GET_TOKEN) ParseToken(message);
}

void WinSdkHelper::ParseLogin(const Json& message) {
    if (!message.GetBool(WindowsCmd::OPR_VAL)) return;
    const Json info = Json::Parse(message.GetString(WindowsCmd::OPR_INFO));
    WindowSdkInfo& login = WindowSdkInfo::instance();
    login.loginType = info.GetString("Type");
    login.loginName = info.GetString("LoginName");
    login.userName = info.GetString("UserName");
    login.userToken = info.GetString("UserToken");
    login.userId = info.GetString("UserID");
    login.authYId = info.GetString("AuthYid");
    Log::Info("The desktop login: user {0}, authorised by {1}", login.userId, login.authYId);
}

void WinSdkHelper::ParseToken(const Json& message) {
    if (!message.GetBool(WindowsCmd::OPR_VAL)) return;
    Json info = Json::Parse(message.GetString(WindowsCmd::OPR_INFO));
    WindowSdkInfo& login = WindowSdkInfo::instance();
    login.userToken = info.GetString("token");
    info.Set("ch_yid", login.authYId);
    info.Set("ch_login_name", login.loginName);
    info.Set("ch_user_name", login.userName);
    info.Set("ch_login_type", login.loginType);
    info.Set("ch_uid", login.userId);
    if (Global::sdkInterface) Global::sdkInterface->Game360Login(info);
}

void WindowsInterface::Describe(Class<WindowsInterface>& c) { c.Base<SDKInterface>(); }

void WindowsInterface::ExtendSearchPath() {
    const char* path = std::getenv("PATH");
    Log::Info("currentPath {0}", path ? path : "");
    const std::string folder = (Files::DataDir() / "Plugins").string();
    Log::Info("DllPath {0}", folder);
    if (path && std::string_view(path).find(folder) == std::string_view::npos)
        setenv("PATH", (std::string(path) + ";" + folder).c_str(), 1);
}

WindowsInterface::WindowsInterface() {
    static const bool searched = (ExtendSearchPath(), true);
    (void)searched;
    const std::string id = Utils::GetDeviceUUID();
    deviceInfo = {"", id, "4", id};
    Host::NativeSide::Current().Subscribe(desktopLibrary.name, "SetLogCallBack", &CallBackLog);
    Host::NativeSide::Current().Subscribe(desktopLibrary.name, "SetCallBack", &CallBackFun);
    Frame::On(Frame::Stage::Update, &WindowsInterface::TakeMessages);
    desktopLibrary.Call("InitSDK", Json(nullptr));
}

void WindowsInterface::loginByType(Str typeName) {
    Log::Info("LoginByType {0}", typeName);
    if (typeName == kDesktopLogin) return showSdkLoginUI();
    SDKInterface::loginByType(typeName);
}

void WindowsInterface::showSdkLoginUI() {
    const Rect screen = Window::Viewport();
    const int left = (static_cast<int>(screen.width) - kLogonWidth) / 2,
              top = (static_cast<int>(screen.height) - kLogonHeight) / 2;
    desktopLibrary.Call("showLogon", static_cast<float>(left), static_cast<float>(top), 0.0f, 0.0f);
}

void WindowsInterface::CallNativeCommand(Str data) { desktopLibrary.Call("callSDKFunction", data); }

void WindowsInterface::UnInitSdk() { desktopLibrary.Call("unInitSDK"); }

void WindowsInterface::OpenUserProtocl() { desktopLibrary.Call("openProtocol"); }

void WindowsInterface::OpenUserPirvacy() { desktopLibrary.Call("openPrivacy"); }

void WindowsInterface::GamePayEx(Str serverId, Str authYId, Str userId, Str expandInfo) {
    desktopLibrary.Call("GamePayEx", serverId, authYId, userId, expandInfo);
}

float WindowsInterface::GetDistance(float x1, float y1, float x2, float y2) {
    return desktopLibrary.Call("GetDistance", x1, y1, x2, y2).AsFloat();
}

void WindowsInterface::CallBackLog(const std::string& msg) { Log::Info("callback log " + msg); }

void WindowsInterface::CallBackFun(const std::string& msg) {
    {
        const std::lock_guard lock(mutex_);
        arrived_.push_back(msg);
    }
}

void WindowsInterface::TakeMessages() {
    std::deque<std::string> taken;
    {
        const std::lock_guard lock(mutex_);
        taken.swap(arrived_);
    }
    for (const std::string& msg : taken) Handle(msg);
}

void WindowsInterface::Handle(const std::string& msg) {
    try {
        const Json message = Json::Parse(msg);
        Log::Info("A desktop message: {0}", WithoutCredentials(message).Dump());
        const std::string cmd = message.At("cmd").AsString();
        WinSdkHelper::instance().parseCmd(message);
        EventCenter::Post(cmd, {Convert<Json>::To(message)});
        if (cmd == WindowsCmd::SDK_LOGIN) desktopLibrary.Call("GettokenAsync");
    } catch (const std::exception& failure) {
        Log::Warning("A desktop message is dropped: {0}", failure.what());
    }
}

}  // namespace Fish
