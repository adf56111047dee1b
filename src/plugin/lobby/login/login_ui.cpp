/*
 * Takes the player from the consent check through a login to the game server and the lobby.
 * OnStart fetches the agreement version; once consent stands, OnAgreeBtnClick goes on to
 * LoadUserInfo, which picks a way to log in. The outcome comes back as an event: a success fills
 * Me and Global and opens the start view, while a failure or a cancel leads back to the login
 * choices. From the start view, OnBtnPlay asks for a server address and connects, and the
 * login-finish event loads the lobby. The last login type, the consent and its version live in
 * StoredSettings, so they outlast the process.
 */
#include "plugin/lobby/login/login_ui.h"

#include <cstdlib>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/toggle.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/stored_login.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/login/login_buttons.h"
#include "plugin/lobby/login/login_rules.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_monitor.h"
#include "plugin/sdk/sdk.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {
namespace {

constexpr char kConsentKey[] = "userAgreePrivacy";
// The version last agreed to. It is written only together with the consent, in OnAgreeBtnClick.
constexpr char kVersionKey[] = "privacy_version";
constexpr char kLastTypeKey[] = "last_login_type";
// Any value but 0 turns the automatic login off; SaveLoginType puts it back to 0.
constexpr char kNoAutoLoginKey[] = "disable_auto_login";
constexpr char kReadAgreements[] = "请阅读并同意《用户协议》和《隐私政策》";
constexpr int kRequestTimeout = 5;  // Seconds; the services were once given 5000 here, meant as milliseconds.
constexpr int kDefaultReportDays = 7;

/// The agreement-file host, with its closing slash.
std::string AgreementHost() { return Utils::AdjustUrl(Settings::GetString("fish_hosts.download")); }

// The stamp changes every second, so the URL it ends up in differs too, and a cache that goes by
// URL has no old version file to answer with.
std::string LocalStamp() { return WallClock::Now().ToString("yyyyMMddHHmmss"); }

void Report(int eventId) { BI::ReportBi(eventId); }

}  // namespace

void LoginUI::Describe(Class<LoginUI>& c) {
    c.Field("loginView", &LoginUI::loginView)
        .Field("startView", &LoginUI::startView)
        .Field("accountPanel", &LoginUI::accountPanel)
        .Field("userText", &LoginUI::userText)
        .OptionalField("authenticationView", &LoginUI::authenticationView)
        .Field("privacytipView", &LoginUI::privacytipView)
        .Field("externalVersionText", &LoginUI::externalVersionText)
        .Field("privacytipNormal", &LoginUI::privacytipNormal)
        .Field("privacytipUpdate", &LoginUI::privacytipUpdate)
        .Field("connectingGroup", &LoginUI::connectingGroup)
        .Field("loginButtons", &LoginUI::loginButtons)
        .Method("OnLeftLoginBtn", &LoginUI::OnLeftLoginBtn)
        .Method("OnRightLoginBtn", &LoginUI::OnRightLoginBtn)
        .Method("OnAutoLoginBtn", &LoginUI::OnAutoLoginBtn)
        .Method("OnChoiceAccount", &LoginUI::OnChoiceAccount)
        .Method("OnBtnPlay", &LoginUI::OnBtnPlay)
        .Method("OnCustomerClick", &LoginUI::OnCustomerClick)
        .Method("OnAgreeBtnClick", &LoginUI::OnAgreeBtnClick)
        .Method("OnDisagreeBtnClick", &LoginUI::OnDisagreeBtnClick)
        .Method("OnPrivateCheckBoxClick", &LoginUI::OnPrivateCheckBoxClick)
        .Method("OnUserProtocolBtnClick", &LoginUI::OnUserProtocolBtnClick)
        .Method("OnPrivacyBtnClick", &LoginUI::OnPrivacyBtnClick)
        .Method("OnChildPrivacyBtnClick", &LoginUI::OnChildPrivacyBtnClick)
        .Method("OnClickAgeTips", &LoginUI::OnClickAgeTips)
        .Method("Login", &LoginUI::Login)
        .Method("ShowShanyanView", &LoginUI::ShowShanyanView)
        .Method("LoadUserInfo", &LoginUI::LoadUserInfo)
        .Method("ShowAccountLogin", &LoginUI::ShowAccountLogin)
        .Method("ShowPasswordLogin", &LoginUI::ShowPasswordLogin)
        .Method("ShowCodeLogin", &LoginUI::ShowCodeLogin)
        .Method("ShowLoginView", &LoginUI::ShowLoginView)
        .Method("CheckAutoLogin", &LoginUI::CheckAutoLogin)
        .Method("ShowStartView", &LoginUI::ShowStartView)
        .Method("SaveLoginType", &LoginUI::SaveLoginType)
        .Method("OnLogout", &LoginUI::OnLogout);
}

void LoginUI::OnCreate() {
    Listen(true);
    destroyed = false;
}

void LoginUI::OnDestroy() {
    Listen(false);
    destroyed = true;
}

// One list serves both directions, so a handler added here is also removed in OnDestroy. The
// callbacks are built anew on each call, from the same object and method.
void LoginUI::Listen(bool on) {
    const auto hear = [on](std::string_view name, const DynamicCallback& listener) {
        on ? EventCenter::Listen(name, listener) : EventCenter::Ignore(name, listener);
    };
    const auto plain = [&](std::string_view name, void (LoginUI::*handler)()) {
        hear(name, ToDynamic(Callback<>{this, handler}));
    };
    plain(Events::SOCKET_CONNECT_SUCCESS.name, &LoginUI::OnEvtConnectSuccess);
    plain(Events::SOCKET_CONNECT_FAILED.name, &LoginUI::OnEvtConnectFailed);
    plain(Events::LOGIN_FINISH.name, &LoginUI::OnEvtLoginFinish);
    hear(Events::MSG_LOGIN_SUCCESS.name, ToDynamic(Callback<Json>{this, &LoginUI::OnSdkLoginSuccess}));
    // Takes the raw arguments, since a failure may come with none, with a text or with an object.
    hear(Events::MSG_LOGIN_FAILED.name, DynamicCallback{this, &LoginUI::OnSdkLoginFailed});
    plain(Events::MSG_LOGIN_CANCEL.name, &LoginUI::OnSdkLoginCancel);
    plain(Events::MSG_LOGOUT.name, &LoginUI::OnSDKLogout);
    plain(Events::MSG_SHANYAN_PREGET_COMPLETE.name, &LoginUI::OnShanyanPregetComplete);
    plain(Events::MSG_SHANYAN_SHOW_CODE.name, &LoginUI::OnShanyanShowCode);
    plain(Events::MSG_SHANYAN_SHOW_FAST.name, &LoginUI::OnShanyanShowFast);
    plain(Events::MSG_SHANYAN_LOGIN_CANCEL.name, &LoginUI::OnShanyanLoginCancel);
    plain(Events::MSG_SHANYAN_LOGIN_FAILED.name, &LoginUI::OnShanyanLoginFailed);
    plain(Events::MSG_SHANYAN_SHOW_FAILED.name, &LoginUI::OnShanyanShowFailed);
}

void LoginUI::OnStart() {
    externalVersionText->text = Format("{0} ({1})", Global::displayVersion, Global::cdnVer);
    if (const Ref<Node> box = GetNode()->FindDescendant("checkbox")) {
        if (const Ref<Toggle> toggle = box->Get<Toggle>()) {
            privacyToggle = toggle;
            privacyCheckBox = StoredSettings::GetInt(kConsentKey, 0) != 0;
            // Set silently because OnPrivateCheckBoxClick inverts privacyCheckBox: a notification
            // reaching it would undo the value just loaded and store the opposite.
            toggle->SetOnSilently(privacyCheckBox);
        }
    }
    // Comes after the toggle lookup, as the answer can lead straight to OnAgreeBtnClick, which
    // switches the toggle on.
    CheckConsent();
    if (const Ref<Node> age = GetNode()->FindDescendant("age"))
        if (const Ref<Image> image = age->Get<Image>()) image->sprite = Asset::LoadSprite("atlas_login", "login_age2");
}

// Consent

void LoginUI::CheckConsent() {
    privacy_version = StoredSettings::GetString(kVersionKey);
    const std::string url = AgreementHost() + "agreement/vk/byVersion.json?t=" + LocalStamp();
    Utils::HttpGet2(url, kRequestTimeout, {this, &LoginUI::OnAgreementVersion});
}

// Without the version file nobody can be asked to agree to a version: stored consent stands, and a player who never
// gave it is asked, rather than counted as agreeing.
void LoginUI::OnAgreementVersion(int code, const std::string& body) {
    const bool consented = StoredSettings::GetInt(kConsentKey, 0) != 0;
    const std::optional<Json> reply = code == Utils::kHttpOk ? Json::TryParse(body) : std::nullopt;
    if (!reply || !reply->IsObject()) {
        Log::Warning("The agreement version is unknown ({0})", code);
        // privacy_version still holds what CheckConsent loaded, so the version stored by this call
        // is the old one, unchanged.
        if (consented) return OnAgreeBtnClick();
        privacytipNormal->SetActive(true);
        privacytipUpdate->SetActive(false);
        privacytipView->SetActive(true);
        return;
    }
    const std::string current = (*reply)["version"].AsString();
    // A URL that the reply lacks keeps its present value.
    Global::protocolUrl = (*reply)["service_url"].AsString(Global::protocolUrl);
    Global::privacyUrl = (*reply)["policy_url"].AsString(Global::privacyUrl);
    Global::childPrivacyUrl = (*reply)["child_policy_url"].AsString(Global::childPrivacyUrl);
    // Consent stored without a version counts as consent to the current one. With "3" stored and
    // "4" current, the player is asked again; with nothing stored, "4" is simply saved.
    const bool sameVersion = privacy_version.empty() || privacy_version == current;
    // Must follow the comparison and precede OnAgreeBtnClick, which stores it. Until the player
    // agrees, the new version exists in memory only, so the question returns at the next start.
    privacy_version = current;
    if (consented && sameVersion) return OnAgreeBtnClick();
    // The first-time text for a player without consent, the update text for one who agreed to an
    // earlier version.
    privacytipNormal->SetActive(!consented);
    privacytipUpdate->SetActive(consented);
    privacytipView->SetActive(true);
}

// Also runs without a click, when OnAgreementVersion finds that the stored consent still holds.
void LoginUI::OnAgreeBtnClick() {
    // Switching the toggle may notify OnPrivateCheckBoxClick, which inverts the flag and stores
    // it. The flag and the setting are therefore written afterwards, with fixed values.
    if (privacyToggle) privacyToggle->SetOn(true);
    privacyCheckBox = true;
    Global::sdkInterface->RequestStoragePerm();
    StoredSettings::SetInt(kConsentKey, 1);
    StoredSettings::SetString(kVersionKey, privacy_version);
    privacytipView->SetActive(false);
    // An id below 1 means that nobody is logged in yet; otherwise the login choice is skipped.
    if (Me::userId < 1)
        LoadUserInfo();
    else
        ShowStartView();
}

void LoginUI::OnDisagreeBtnClick() {
    // One answer ends the process, the other opens the login buttons without starting an automatic
    // login. ExitGame is static and so needs no owner.
    MessageBox::Inst()->Show({kNoOwner, &LoginUI::ExitGame}, {this, [this] { ShowLoginView(false); }},
                             Config::Str("string_shifoutuichuyouxi"));
}

void LoginUI::OnPrivateCheckBoxClick() {
    privacyCheckBox = !privacyCheckBox;
    StoredSettings::SetInt(kConsentKey, privacyCheckBox ? 1 : 0);
}

void LoginUI::ExitGame() { std::exit(0); }

// The login decision

void LoginUI::LoadUserInfo() {
    const std::string lastType = StoredSettings::GetString(kLastTypeKey);
    const int64_t storedUserId = StoredLogin::UserId();
    const std::string storedToken = StoredLogin::Token();
    const bool autoLogin = StoredSettings::GetInt(kNoAutoLoginKey, 0) == 0;
    Log::Info("xoxo lastLoginType={0} disableAutoLogin={1}", lastType, autoLogin ? 0 : 1);
    if (autoLogin && IsLoginTypeName(lastType) && storedUserId > 0 && !storedToken.empty())
        return Global::sdkInterface->loginByToken(storedToken);
    // The prefix covers "vkAccount" and both of its dotted forms. These need input from the
    // player, so the panel opens even when the automatic login is off.
    if (lastType.starts_with(kAccountLogin)) return ShowAccountLogin();
    if (autoLogin && !lastType.empty()) {
        Report(BIEvents::SDK_LOGIN_BEGIN);
        return Global::sdkInterface->loginByType(lastType);
    }
    const std::string& autoType = Global::loginTypeAuto;
    if (autoType.starts_with(kAccountLogin)) return ShowAccountLogin();
    if (autoType == kOneClickLogin) {
        // The one-click login needs its preparation finished. If that ends later,
        // OnShanyanPregetComplete closes the panel opened here and starts the login.
        if (!Global::sdkInterface->ShanyanPregetComplete) return ShowAccountLogin();
        Report(BIEvents::SDK_LOGIN_BEGIN);
        return Global::sdkInterface->loginByType(kOneClickLogin);
    }
    ShowLoginView(autoLogin);
}

// Only a last login by password brings back the password view; any other stored type, or none,
// gets the code view.
void LoginUI::ShowAccountLogin() {
    if (StoredSettings::GetString(kLastTypeKey) == kPasswordLogin)
        ShowPasswordLogin();
    else
        ShowCodeLogin();
}

void LoginUI::ShowPasswordLogin() {
    accountPanel->SetActive(true);
    // Saved when the view opens, not when the login succeeds, so ShowAccountLogin returns to this
    // view even after an abandoned attempt.
    SaveLoginType(kPasswordLogin);
    accountPanel->Get<LoginPanel>()->ShowPasswordLogin();
}

void LoginUI::ShowCodeLogin() {
    accountPanel->SetActive(true);
    SaveLoginType(kCodeLogin);
    accountPanel->Get<LoginPanel>()->OnVcodeBtnClick();
}

void LoginUI::ShowShanyanView() {
    accountPanel->SetActive(true);
    accountPanel->Get<LoginPanel>()->ShowShanyanView();
}

void LoginUI::OnChoiceAccount() {
    accountPanel->SetActive(true);
    accountPanel->Get<LoginPanel>()->ShowAccountList();
}

// Choosing a type also turns the automatic login back on, so the two settings are written
// together.
void LoginUI::SaveLoginType(const std::string& loginType) {
    StoredSettings::SetString(kLastTypeKey, loginType);
    StoredSettings::SetInt(kNoAutoLoginKey, 0);
}

void LoginUI::ShowLoginView(bool autoLogin) {
    Log::Warning("ShowLoginView {0}", autoLogin);
    loginButtons->ShowLoginButtons();
    loginView->SetActive(true);
    startView->SetActive(false);
    if (autoLogin) CheckAutoLogin();
}

// Starts the configured type without a press of a button. With none configured it merely pauses
// the buttons.
void LoginUI::CheckAutoLogin() {
    const std::string autoType = Global::loginTypeAuto;
    Log::Info("LoginByType auto={0}", autoType);
    StartRoutine(HideLoginButtons());
    if (autoType == kAccountLogin) return ShowPasswordLogin();
    if (autoType.empty()) return;
    SaveLoginType(autoType);
    Report(BIEvents::SDK_LOGIN_BEGIN);
    Global::sdkInterface->loginByType(autoType);
}

void LoginUI::OnLeftLoginBtn() { PressLogin(Global::loginTypeLeft); }
void LoginUI::OnRightLoginBtn() { PressLogin(Global::loginTypeRight); }
void LoginUI::OnAutoLoginBtn() { PressLogin(Global::loginTypeAuto); }

void LoginUI::PressLogin(const std::string& loginType) {
    // Nothing is saved or sent to the SDK before the box is ticked.
    if (!privacyCheckBox) return MessageBox::Inst()->Show(kReadAgreements);
    if (loginType == kAccountLogin) {
        ShowAccountLogin();
    } else {
        Report(BIEvents::SDK_LOGIN_BEGIN);
        SaveLoginType(loginType);
        Global::sdkInterface->loginByType(loginType);
    }
    // Takes the buttons away for a while, so that a second press can't start another login on top
    // of this one.
    StartRoutine(HideLoginButtons());
}

// The buttons return by time alone, whatever became of the login, so an SDK that gives no answer
// doesn't lock the player out.
Routine LoginUI::HideLoginButtons() {
    loginButtons->HideLoginButtons();
    co_await Seconds(kButtonPause);
    loginButtons->ShowLoginButtons();
}

// Login answers

void LoginUI::OnSdkLoginSuccess(const Json& result) {
    Report(BIEvents::SDK_LOGIN_SUCCESS);
    // The id may be a number or a text: 1001 and "1001" both give 1001.
    Me::userId = ParseId(result["userId"]);
    // Without the key the earlier user type stays, where a plain read would overwrite it with 0.
    if (result.Has("userType")) Me::userType = static_cast<int>(ParseId(result["userType"]));
    Global::jwttoken = result["jwttoken"].AsString();
    Global::userPwd = result["userPwd"].AsString();
    Me::mobile = ParsePhone(result["mobile"]);
    Global::token = result["token"].AsString();
    Global::authorCode = result["authorCode"].AsString();
    if (result.Has("userList")) Global::userList = result["userList"];
    Certificate::isBindPhone = Me::mobile > 0;
    MonitorContext::inst.resumeForcedGuide();  // a new login earns the lobby its one automatic start again
    // Keeps a late OnShanyanPregetComplete from starting a second login.
    loginSuccess = true;
    // Saving and the start view come after the assignments above: ShowStartView builds its request
    // from Me::userId and Global::token.
    SaveUserInfo();
    ShowStartView();
    Global::sdkInterface->CheckUserIdentify(Global::token, false, 0);
}

void LoginUI::SaveUserInfo() {
    Log::Info("xoxo SaveUserInfo");
    StoredLogin::Save();
}

void LoginUI::OnSdkLoginFailed(const ValueList& args) {
    Report(BIEvents::SDK_LOGIN_FAILED);
    if (!args.empty()) {
        try {
            const std::string info = FailureText(args.front());
            // An empty text shows no tip, and an unreadable one is only logged; the login view
            // comes back in either case.
            if (!info.empty()) MessageTip::Inst()->Show(info, MessageTip::kUsualSeconds);
        } catch (const std::exception& failure) {
            Log::Warning("An unreadable login failure: {0}", failure.what());
        }
    }
    // No automatic login here, or a type that keeps failing would be tried again and again.
    ShowLoginView(false);
}

void LoginUI::OnSdkLoginCancel() { CheckAutoLogin(); }

void LoginUI::OnSDKLogout() { OnLogout(); }

void LoginUI::OnLogout() {
    Me::ForceLogout();
    // Without a start view there is nothing to switch, and clearing the player's state is enough.
    if (!startView) return;
    startView->SetActive(false);
    // These two lead on by themselves, to the one-click login or to the password view. Other types
    // wait for a press in the login view.
    if (Global::loginTypeAuto == kOneClickLogin || Global::loginTypeAuto == kAccountLogin)
        CheckAutoLogin();
    else
        ShowLoginView(false);
}

// The start view and the connection

void LoginUI::ShowStartView() {
    loginView->SetActive(false);
    startView->SetActive(true);
    accountPanel->SetActive(false);
    // The name isn't known yet, so user 1001 reads "1001 ()" until OnUserInfo fills it in.
    userText->text = Format("{0} ({1})", Me::userId, "");
    const Utils::UrlParams params{{"clientId", Global::clientId},
                                  {"userId", std::to_string(Me::userId)},
                                  {"time", std::to_string(Utils::GetTimeStamp())},
                                  {"token", Global::token}};
    const std::string url =
        Utils::AdjustUrl(Global::srvUrl) + "nodrel/sales/getUserInfo?" + Utils::GetUrlParamsWithCode(params);
    Utils::HttpGet2(url, kRequestTimeout, {this, &LoginUI::OnUserInfo});
    // The manifest sync begins while the player is still on the start view; its result is ignored
    // here.
    Res::SyncManifest({kNoOwner, [](bool) {}});
}

void LoginUI::OnUserInfo(int code, const std::string& body) {
    // The answer can arrive after the window is gone, when its views must not be touched.
    if (destroyed) return;
    if (code == Utils::kHttpErrorStatus) return MessageBox::Inst()->Show(Config::Str("服务器正在维护中，请稍后再试"));
    if (code != Utils::kHttpOk) return MessageBox::Inst()->Show(Config::Str("网络异常，请稍后重试"));
    const std::optional<Json> reply = Json::TryParse(body);
    // The conditional yields a temporary, and the const reference keeps it alive to the end of the
    // function, also when the body didn't parse.
    const Json& result = reply && reply->IsObject() ? (*reply)["result"] : Json();
    // A missing code reads as -1 and so counts as a failure.
    if (!result.IsObject() || result["code"].AsInt(-1) != 0)
        return MessageTip::Inst()->Show("获取用户信息失败，请稍后重试", MessageTip::kUsualSeconds);
    Me::name = result["name"].AsString();
    Me::level = result["level"].AsInt();
    Me::createTime = result["createTime"].AsString();
    Me::vipLevel = result["vipLevel"].AsInt();
    // Escaped, since markup inside a player's name would otherwise be taken as rich text.
    if (userText) userText->text = Format("{0} ({1})", Me::userId, EscapeRichText(Me::name));
    const int reportDays = result.Has("reportDays") ? result["reportDays"].AsInt() : kDefaultReportDays;
    const std::optional<int64_t> created = LocalSeconds(Me::createTime);
    if (!created) return;
    // Whole days, rounded down: with a limit of 7, an account 6 days and 23 hours old gives 6 and
    // is reported, while one of exactly 7 days is not.
    const int64_t days = (WallClock::UnixSeconds() - *created) / kSecondsPerDay;
    if (days < reportDays) {
        Log::Warning("create days {0}", days);
        Global::sdkInterface->SetRangerAppLog(1);
    }
}

void LoginUI::OnBtnPlay() {
    if (!privacyCheckBox) return MessageBox::Inst()->Show(kReadAgreements);
    Report(BIEvents::GET_CONN_BEGIN);
    SDK::GetConn({this, &LoginUI::OnGetConnResponse});
    // The overlay stays up through a successful connection; HideConnectingTips takes it down when
    // the address request or the socket fails.
    connectingGroup->SetActive(true);
}

void LoginUI::Login() { SDK::GetConn({this, &LoginUI::OnGetConnResponse}); }

void LoginUI::OnGetConnResponse(int code, const std::string& body) {
    if (code != Utils::kHttpOk) {
        Report(BIEvents::GET_CONN_FAILED);
        MessageBox::Inst()->Show(Config::Str("网络连接失败，请稍后重试"));
        Log::Error("get conn error : {0}", code);
        return HideConnectingTips();
    }
    Report(BIEvents::GET_CONN_SUCCESS);
    const std::optional<Json> reply = Json::TryParse(body);
    // Only an explicit code of 0 connects. A missing code or an unreadable body is treated as a
    // refusal, for which ConnRefusalText has a default message.
    if (reply && reply->IsObject() && (*reply)["code"].AsInt(-1) == 0) {
        Report(BIEvents::TCP_CONN_BEGIN);
        // The outcome arrives later, through OnEvtConnectSuccess or OnEvtConnectFailed.
        NetMonitor::Inst()->Connect((*reply)["ip"].AsString(), (*reply)["port"].AsInt());
        Global::sdkInterface->submitPushToken();
        return;
    }
    // Answering the box logs the player out, so the next attempt starts with a new login.
    MessageBox::Inst()->ShowWithDestroy({}, ConnRefusalText(reply), {this, &LoginUI::OnLogout});
    HideConnectingTips();
}

void LoginUI::HideConnectingTips() { connectingGroup->SetActive(false); }

void LoginUI::OnEvtConnectSuccess() { Report(BIEvents::TCP_CONN_SUCCESS); }

void LoginUI::OnEvtConnectFailed() {
    Report(BIEvents::TCP_CONN_FAILED);
    HideConnectingTips();
}

void LoginUI::OnEvtLoginFinish() {
    Report(BIEvents::CDN_LOBBY_BEGIN);
    Game::Release();
    Log::Info("Login finish exp={0}", Me::exp);
    // The second argument depends on experience: 120 passes "lobby", 0 passes an empty text.
    MonitorContext::inst.loadScene("lobby", Me::exp != 0 ? "lobby" : "");
}

// One-click login

void LoginUI::OnShanyanPregetComplete() {
    // The preparation can finish before consent or after another login, and is ignored then. In
    // the first case LoadUserInfo checks the SDK's flag once the player agrees.
    if (StoredSettings::GetInt(kConsentKey, 0) != 1 || loginSuccess) return;
    Report(BIEvents::SDK_LOGIN_BEGIN);
    accountPanel->SetActive(false);
    Global::sdkInterface->loginByType(kOneClickLogin);
}

void LoginUI::OnShanyanShowCode() { ShowCodeLogin(); }

void LoginUI::OnShanyanShowFast() {
    SaveLoginType(kGuestLogin);
    Report(BIEvents::SDK_LOGIN_BEGIN);
    Global::sdkInterface->loginByType(kGuestLogin);
}

// Each ending has its own way on: a cancel starts the configured type again, a page that couldn't
// be shown opens the account view used last, and a failed login opens the password view.
void LoginUI::OnShanyanLoginCancel() { CheckAutoLogin(); }
void LoginUI::OnShanyanShowFailed() { ShowAccountLogin(); }
void LoginUI::OnShanyanLoginFailed() { ShowPasswordLogin(); }

// Customer service and the legal pages

void LoginUI::OnCustomerClick() { Global::sdkInterface->ShowElva("0", Me::vipLevel); }
// The legal pages and the age notice open without a consent check, so they can be read before
// agreeing.
void LoginUI::OnUserProtocolBtnClick() { UIPopup::Load("ui_login", "user_protocol", false); }
void LoginUI::OnPrivacyBtnClick() { UIPopup::Load("ui_login", "privacy", false); }
void LoginUI::OnChildPrivacyBtnClick() { UIPopup::Load("ui_login", "child_privacy", false); }
void LoginUI::OnClickAgeTips() { UIPopup::Load("ui_login", "age_tips", false); }

}  // namespace Fish
