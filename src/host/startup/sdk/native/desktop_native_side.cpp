#include "host/startup/sdk/native/desktop_native_side.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/open_url.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "engine/base/web_gate.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/window.h"
#include "engine/scene/frame.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "host/foundation/configs.h"
#include "host/startup/sdk/native/desktop_device.h"
#include "host/startup/sdk/native/desktop_notices.h"
#include "plugin/core/util/utils.h"

namespace Host {
namespace {

constexpr int kRequestSeconds = 20;
constexpr int64_t kMegabyte = 1024 * 1024;
constexpr const char* kAppId = "10010";

std::deque<std::string>& Pending() {
    static std::deque<std::string> pending;
    return pending;
}

std::string AccountBase() { return Settings::GetString("hall_hosts.account") + "/"; }

/// What the desktop tells the account service of itself.
Fish::Utils::UrlParams DevicePairs() {
    const std::string uuid = Fish::Utils::GetDeviceUUID();
    return {{"appId", kAppId},  {"clientId", ZeRodurur::clientId},
            {"idfa", ""},       {"mac", uuid},
            {"phoneType", "4"}, {"uuid", uuid},
            {"uuid_v4", uuid}};
}

/// One signed GET. `done` gets the reply's "result" when its "code" is 0, or else none and what went wrong.
void Ask(const std::string& path, const Fish::Utils::UrlParams& pairs,
         std::function<void(const Json* result, const std::string& failure)> done) {
    const std::string url = AccountBase() + path + Fish::Utils::GetUrlParams(pairs);
    engine::Http::Get(url, kRequestSeconds, {kNoOwner, [done](const HttpResponse& response) {
                                                 if (!response.Ok()) return done(nullptr, response.error);
                                                 const std::optional<Json> reply = Json::TryParse(response.body);
                                                 const Json& result = reply ? (*reply)["result"] : Json();
                                                 if (!result.IsObject())
                                                     return done(nullptr, "The account service's answer is unusable");
                                                 if (result.GetInt("code", -1) != 0)
                                                     return done(nullptr, result.GetString("info"));
                                                 done(&result, "");
                                             }});
}

Fish::Utils::UrlParams With(Fish::Utils::UrlParams pairs, const Json& more) {
    for (const auto& [key, value] : more.Members()) pairs[key] = value.AsString();
    return pairs;
}

}  // namespace

void DesktopNativeSide::DeliverAnswers() {
    std::deque<std::string> due;
    due.swap(Pending());
    for (const std::string& text : due) {
        if (Deliver(Native::kFishReceiver, "OnJavaMessage", text)) continue;
        if (!Deliver(Native::kHallReceiver, "OnCallScriptFunction", text))
            Log::Warning("No one receives the native answer {0}", Json::Parse(text).GetString("cmd"));
    }
}

void DesktopNativeSide::DropAnswers() {
    Frame::Off(Frame::Stage::Update, &DesktopNativeSide::DeliverAnswers);
    if (!Pending().empty()) Log::Debug("{0} native answers were not handed over before the end", Pending().size());
    Pending().clear();
}

void DesktopNativeSide::Answer(Json message) {
    Frame::On(Frame::Stage::Update, &DesktopNativeSide::DeliverAnswers);
    Pending().push_back(DumpAscii(message));
}

Json DesktopNativeSide::Call(std::string_view target, std::string_view method, const std::vector<Json>& arguments) {
    if (target == Native::frameworkHelper.name || target == Native::activity.name)
        return FrameworkCall(method, arguments);
    if (target == Native::sdkManager.name && method == "getTypeName") return arguments.at(0);
    if (target == Native::battery.name && method == "getIntProperty")
        return DesktopBattery().Property(arguments.at(0).AsInt()).value_or(0);
    if (target == Native::location.name) return LocationCall(method);
    if (target == Native::support.name) return SupportCall(method, arguments);
    throw Error("Unable to find method for p/invoke: '{0}'", method);
}

// A desktop has no location service, so location is never enabled.
Json DesktopNativeSide::LocationCall(std::string_view method) {
    constexpr int kStopped = 0;
    if (method == "isEnabledByUser") return false;
    if (method == "status") return kStopped;
    if (method == "Start" || method == "Stop" || method == "lastData") return {};
    throw Error("Unable to find method for p/invoke: '{0}'", method);
}

// There is no support app on a desktop; its conversation opens at the support site in the browser.
Json DesktopNativeSide::SupportCall(std::string_view method, const std::vector<Json>& arguments) {
    if (method == "init") {
        supportSite_ = arguments.at(1).AsString();
        return {};
    }
    if (method == "updateUserInfo") return {};
    if (method == "showConversation") {
        if (supportSite_.empty()) throw Error("Customer support has not been set up");
        if (!OpenUrl("https://" + supportSite_)) throw Error("no browser took the support site");
        return {};
    }
    throw Error("Unable to find method for p/invoke: '{0}'", method);
}

void DesktopNativeSide::Subscribe(std::string_view /*target*/, std::string_view method, TextCallback /*callback*/) {
    throw Error("Unable to find method for p/invoke: '{0}'", method);
}

Json DesktopNativeSide::FrameworkCall(std::string_view method, const std::vector<Json>& arguments) {
    if (method == "callSDKFunction" || method == "onCallJavaFunction") {
        Command(Json::Parse(arguments.at(0).AsString()));
        return {};
    }
    if (method == "getClientId") {
        DesktopNotices::Resume();  // The game has started: what fell due meanwhile shows now.
        Answer({{"cmd", "set_clientId"}, {"clientId", ZeRodurur::clientId}});
        return {};
    }
    if (method == "GetFreeDiskSpace") {
        std::error_code failure;
        const std::filesystem::space_info space = std::filesystem::space(Files::DataDir().parent_path(), failure);
        return failure ? 0 : static_cast<int64_t>(space.available / kMegabyte);
    }
    if (method == "getBatteryChangedExtra")
        return arguments.at(1).AsString() == "voltage" ? Json(DesktopBattery().Voltage().value_or(0)) : Json();
    if (method == "readTextFromClipboard") return Window::Clipboard();
    if (method == "pushLocalNotification") {
        DesktopNotices::Schedule(arguments.at(0).AsInt(), arguments.at(1).AsInt64(), arguments.at(2).AsString(),
                                 arguments.at(4).AsString(), arguments.at(5).AsString());
        return {};
    }
    if (method == "cancelLocalNotification") {
        DesktopNotices::Cancel(arguments.at(0).AsInt());
        return {};
    }
    if (method == "getNotificationParam") return DesktopNotices::OpenedParam();
    if (method == "writeTextToClipboard") {
        Window::SetClipboard(arguments.at(0).AsString());
        return {};
    }
    if (method == "getDisplayWidth") return static_cast<int>(Window::Viewport().width);
    if (method == "getDisplayHeight") return static_cast<int>(Window::Viewport().height);
    if (method == "getFileData") {
        const std::optional<Files::Path> file = Files::TryConfine(Package::Dir(), arguments.at(0).AsString());
        const std::optional<std::string> bytes = file ? Files::TryRead(*file) : std::nullopt;
        return bytes ? Json(*bytes) : Json(nullptr);
    }
    if (method == "getLoginTypes") return "vkGuest,vkAccount";
    if (method == "isWXAppInstalled") return false;
    if (method == "getAppsFlyerDevID") return "";
    if (method == "getGameConfig" || method == "BIReport" || method == "SetBILog") return {};
    throw Error("Unable to find method for p/invoke: '{0}'", method);
}

void DesktopNativeSide::Command(const Json& command) {
    const std::string cmd = command.GetString("cmd");
    if (cmd == "loginByType") {
        if (command.GetString("loginType") == "vkGuest") return WebLogin("open/v4/user/ios/creategt?", Json::Object());
        return LoginFailed("This login is not available on a desktop");
    }
    if (cmd == "loginByToken") return TokenLogin(command.GetString("token"));
    if (cmd == "loginByLiveAccount")
        return WebLogin("open/v4/user/ios/checkpd?",
                        {{"mobile", command["account"]}, {"password", command["pwd"]}, {"userId", ""}});
    if (cmd == "mobileLogin")
        return WebLogin("open/v4/user/checkSmsVerifyCode?",
                        {{"mobile", command["mobile"]}, {"vcode", command["smsCode"]}});
    if (cmd == "getSms") {
        return Ask("open/v4/user/sendSmsVerifyCode?", With(DevicePairs(), {{"mobile", command["mobile"]}}),
                   [](const Json* result, const std::string&) {
                       Answer({{"cmd", result ? "fisin_sendvc_s" : "fisin_sendvc_f"}});
                   });
    }
    if (cmd == "shanyanLogin") return Answer({{"cmd", "shanyan_show_failed"}});
    if (cmd == "logoutAccount" || cmd == "logout" || cmd == "logoutAccountDefaultSDK")
        return Answer({{"cmd", "login_out_ret"}});
    if (cmd == "pay") return ShowPaymentSheet(command);
    if (cmd == "payDiamond" || cmd == "buy" || cmd == "consume") return Answer({{"cmd", "buy_cancel_ret"}});
    if (cmd == "share") return Answer({{"cmd", "weixin_share_failed_ret"}});
    if (cmd == "ShowRewardedVideo") return Answer({{"cmd", "RewardedVideoLoadFailCall"}});
    if (cmd == "combine_video") return Answer({{"cmd", "ffmpeg_execute_over"}, {"code", -1}});
    if (cmd == "certification")
        return Answer({{"cmd", "native_antiAddiction_certification"}, {"code", -1}, {"msg", "unavailable"}});
    if (cmd == "GetSchemeStr") return Answer({{"cmd", "schemeStr"}, {"schemeStr", ""}});
    if (cmd == "OpenWebUrl") return static_cast<void>(OpenUrl(command.GetString("webUrl")));
    if (cmd == "OpenAppStore") return static_cast<void>(OpenUrl(command.GetString("appUrl")));
    // The rest (analytics, crash reports, permissions, installing a package, vibrating) has no answer, and nothing to
    // do here.
    Log::Debug("The desktop leaves the native command {0} alone", cmd);
}

void DesktopNativeSide::WebLogin(const std::string& path, Json pairs) {
    Ask(path, With(DevicePairs(), pairs), [](const Json* result, const std::string& failure) {
        if (!result) return LoginFailed(failure);
        TokenLogin(result->GetString("token"));
    });
}

void DesktopNativeSide::TokenLogin(const std::string& token) {
    Ask("open/v4/user/ios/lbtoken?", With(DevicePairs(), {{"token", token}}),
        [](const Json* result, const std::string& failure) {
            if (!result) return LoginFailed(failure);
            // The hall's socket may go to the server that the account service names.
            AdmitServerPeer((*result)["server"].AsString(), (*result)["port"].AsInt());
            // And the login that it hands out may be kept for the next start.
            ProtectedStore::AdmitLogin((*result)["token"].AsString());
            ProtectedStore::AdmitLogin((*result)["jwttoken"].AsString());
            Json message{{"cmd", "login_success_ret"}};
            for (const auto& [key, value] : result->Members())
                if (key != "code" && key != "info") message.Set(key, key == "userId" ? Json(value.AsString()) : value);
            Answer(std::move(message));
        });
}

void DesktopNativeSide::ShowPaymentSheet(const Json& command) {
    const Ref<Node> holder = Node::Create("Payment Sheet");
    holder->MakePersistent();
    const Ref<Node> sheet = Assets::Load<const Template>("boot/payment_sheet")->Instantiate(holder);
    const Ref<Node> frame = sheet->At("sheet/frame");
    frame->At("product")->Get<Text>()->text = command.GetString("proName");
    frame->At("price")->Get<Text>()->text = Format("¥{0:F2}", command["proPrice"].AsDouble());
    const Ref<Button> pay = frame->At("pay")->Get<Button>();
    const Ref<Button> cancel = frame->At("cancel")->Get<Button>();
    const std::string productId = command.GetString("proId");
    const std::string orderId = command.GetString("fishOrderId");
    const std::string userId = command["userId"].AsString();
    cancel->onClick.Add({holder, [holder] {
                             Destroy(holder);
                             Answer({{"cmd", "buy_cancel_ret"}});
                         }});
    // The sheet stands over the game and takes the back key first: it cancels as Cancel does, and while the sheet
    // waits for the service it does nothing. The game's own windows beneath never see it.
    Frame::On(Frame::Stage::Input, {holder, [cancel] {
                                        if (!Input::KeyWentDown(Key::Escape)) return;
                                        Input::ConsumeKey(Key::Escape);
                                        if (cancel->IsInteractable()) cancel->onClick.Emit();
                                    }});
    pay->onClick.Add(
        {holder, [holder, pay, cancel, productId, orderId, userId] {
             // One press pays once: the sheet waits for the service without its buttons.
             pay->interactable = false;
             cancel->interactable = false;
             const Fish::Utils::UrlParams pairs{{"userId", userId}, {"orderId", orderId}, {"prodId", productId}};
             Ask("open/v4/sk/ios/pay?", pairs,
                 [holder, productId, orderId](const Json* result, const std::string& failure) {
                     if (holder) Destroy(holder);
                     if (!result) return Answer({{"cmd", "native_pay_failed"}, {"info", failure}});
                     Answer({{"cmd", "native_pay_success"}, {"proId", productId}, {"orderId", orderId}});
                 });
         }});
}

void DesktopNativeSide::LoginFailed(const std::string& info) {
    Answer({{"cmd", "login_failed_ret"}, {"result", {{"code", -1}, {"info", info}}}});
}

}  // namespace Host
