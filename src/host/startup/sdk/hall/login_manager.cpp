/*
 * Runs the hall's logins by two roads that meet in EnterGame. On the native road a command goes
 * out, and the answer comes back through LoginSuc. On the web road LoginLogic creates a guest
 * account, and LoginResult uses its token for a second request that brings the real login. Both
 * roads fill AccountData before they tell analytics about the user, clear isChange and pass the
 * login data on. EnterHall then connects to the address kept there, and LogoutLogic closes the
 * session and sets isChange again.
 */
#include "host/startup/sdk/hall/login_manager.h"

#include "engine/base/random.h"
#include "engine/base/stored_settings.h"
#include "engine/base/web_gate.h"
#include "engine/scene/registry.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/hall/heart_beat.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/foundation/util/data_storage.h"
#include "host/startup/sdk/device/http.h"
#include "host/startup/sdk/hall/account_data.h"
#include "host/startup/sdk/hall/bi_log_manager.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/sdk/sdk_context.h"

namespace Host {

namespace {

constexpr int kTimeoutSeconds = 10;
constexpr int kLoginState = 3;
constexpr const char* kWaitingWindow = "NetLoading";
// Stands in for a password that the login did not bring, so the plugin data has a "userPwd" in
// either case.
constexpr const char* kHiddenPassword = "******";
constexpr const char* kNoMobile = "Iphone";

void SendNative(Json command) { SdkContext::inst.hallCommand(command); }

/// Each login that the native side runs, and the guest login, is counted as begun.
void NativeLogin(Json command) {
    // Counted before sending, so attempts that get no answer are included.
    BILogManager::addBiLog("BILOG_EVENT_LOGIN_START");
    SendNative(std::move(command));
}

// Reads the user id and token from AccountData, so it must run after the new login has been
// parsed; earlier it would report the previous user.
void TellAnalyticsTheUser() {
    const Ref<AccountData> account = AccountData::Instance();
    SendNative(
        {{"cmd", "GaSdkSetUserId"}, {"userId", std::to_string(account->userId)}, {"jwtToken", account->JwtToken()}});
}

void WebLoginFailed(const std::string& text = {}) {
    Notification::Instance()->TriggerEvent(NativeEvents::kWebLoginFailed, text);
}

/// The device id of the web road: a fresh one is made only by the guest login.
std::string StoredUuid(bool makeOne) {
    std::string uuid = DataStorage::GetString(DataStorage::PPS_UUID, "");
    // With makeOne false and nothing stored, the result is an empty string, and the token login
    // then sends an empty "uuid".
    if (uuid.empty() && makeOne) {
        uuid = Random::Uuid();
        // The dashes go before the id is saved, so this first call returns the same form that
        // later calls read back.
        std::erase(uuid, '-');
        DataStorage::SaveString(DataStorage::PPS_UUID, uuid);
    }
    return uuid;
}

// The first use copies the configured address into loginUrl. After that a change in Configs has no
// effect here until loginUrl is set anew or emptied.
std::string LoginBase() {
    if (LoginManager::loginUrl.empty()) LoginManager::loginUrl = Configs::loginUrl();
    return LoginManager::loginUrl;
}

void LogParameters(const std::string& uuid) {
    QDebug::Log("param: appID=", Configs::appId, "&clientId=", Configs::clientId(), "&imei=null&uuid=", uuid);
}

}  // namespace

// Unlike the fixed-type logins below, this one opens the waiting window before the command goes
// out.
void LoginManager::LoginByType(const std::string& type) {
    SdkContext::inst.openUIAsyn(kWaitingWindow, "normal");
    NativeLogin({{"cmd", "loginByType"}, {"loginType", type}});
}

void LoginManager::LoginByApple() { NativeLogin({{"cmd", "loginByType"}, {"loginType", "apple"}}); }
void LoginManager::LoginByWeChat() { NativeLogin({{"cmd", "loginByType"}, {"loginType", "weixin"}}); }
void LoginManager::LoginByGuest() { NativeLogin({{"cmd", "loginByType"}, {"loginType", "vkGuest"}}); }

void LoginManager::LoginByTokenOwer() {
    NativeLogin({{"cmd", "loginByToken"}, {"token", AccountData::Instance()->Token()}});
}

// Uses SendNative rather than NativeLogin, so no login start is counted for this road.
void LoginManager::LoginByLiveAccountId(const std::string& account, const std::string& pwd) {
    SendNative({{"cmd", "loginByLiveAccount"}, {"account", account}, {"pwd", pwd}});
}

// The message is checked whole before anything of it is kept, so that a refused one leaves the last login as it was.
void LoginManager::LoginSuc(const std::string& message) {
    QDebug::Log("LoginSuc --------------------------");
    try {
        const Json login = Json::Parse(message);
        // Built before the account is touched because it doubles as the check: it throws when a
        // required member is missing or the user id is no number.
        const std::string pluginData = generatePluginData(login).Dump();
        QDebug::Log("LoginSuc --------------------------2");
        AccountData::Instance()->ParseSdkData(message);
        QDebug::Log("LoginSuc --------------------------3");
        // Has to follow ParseSdkData, whose result it reads.
        TellAnalyticsTheUser();
        isChange = false;
        EnterGame(pluginData);
    } catch (const std::exception& failure) {
        QDebug::Error(Format("The native login is unusable: {0}", failure.what()));
        // The failure leaves as JSON text such as {"msg":"..."}. GameInterface subscribes to this
        // event and hands the text to the scripts' ReceiveDate.
        Notification::Instance()->TriggerEvent(NativeEvents::kLoginFailed, Json{{"msg", failure.what()}}.Dump());
    }
}

// The message is JSON within JSON: "responseData" is a string that has to be parsed again. The
// inner object is put back under "result" for ParseData. Nothing is caught here, so a malformed
// message throws to the caller; a missing member does so before AccountData is changed. Unlike
// LoginSuc, it only sets the login data and does not call EnterGame.
void LoginManager::loginIos(const std::string& message) {
    const Json outer = Json::Parse(message);
    const Json response = Json::Parse(RequiredMember(outer, "responseData").AsString());
    const std::string wrapped = Json{{"result", response}}.Dump();
    const std::string pluginData = generatePluginData(response).Dump();
    AccountData::Instance()->ParseData(wrapped);
    SdkContext::inst.setLoginData(pluginData);
}

// Gives a native login the {"result":{...}} shape that a web reply already has, so EnterGame can
// take either. The user id, both tokens and the author code are required and throw when missing.
// Password and mobile fall back to constants: a login without "mobile" yields "Iphone". "userList"
// is added only when present.
Json LoginManager::generatePluginData(const Json& login) {
    const std::optional<int64_t> user = UserIdOf(RequiredMember(login, "userId"));
    if (!user) throw Error("the login's user id is not a number");
    Json result{{"userId", *user},
                {"jwttoken", RequiredMember(login, "jwttoken")},
                {"userPwd", login.Has("userPwd") ? login["userPwd"] : Json(kHiddenPassword)},
                {"mobile", login.Has("mobile") ? login["mobile"] : Json(kNoMobile)},
                {"authorCode", RequiredMember(login, "authorCode")},
                {"token", RequiredMember(login, "token")}};
    if (login.Has("userList")) result.Set("userList", login["userList"]);
    return Json{{"result", std::move(result)}};
}

// The login data is set before the window opens and the scripts are told, so both can already find
// it.
void LoginManager::EnterGame(const std::string& loginData) {
    SdkContext::inst.setLoginData(loginData);
    SdkContext::inst.openUIAsyn(kWaitingWindow, "Login");
    SdkContext::inst.dispatchEvent("ShowAntiAddiction", "Login");
}

// The first of two requests. The guest login is the only one that may create a device id, and it
// counts the login start for both steps.
void LoginManager::LoginLogic() {
    BILogManager::addBiLog("BILOG_EVENT_LOGIN_START");
    const std::string uuid = StoredUuid(true);
    QDebug::Log("登录地址------------------", LoginBase());
    LogParameters(uuid);
    Post(Step::CreateGuest, uuid, {});
}

// Serves a stored token as well as the second step of the guest login. It counts no login start,
// so a guest login is not counted twice.
void LoginManager::LoginByToken(const std::string& token) {
    const std::string uuid = StoredUuid(false);
    LogParameters(uuid);
    QDebug::Log("登录token地址------------------", LoginBase());
    Post(Step::LogIn, uuid, token);
}

void LoginManager::Post(Step step, const std::string& uuid, const OptionalText& token) {
    Http::Form form{
        {"appId", std::to_string(Configs::appId)}, {"clientId", Configs::clientId()}, {"imei", "null"}, {"uuid", uuid}};
    // Without a value the form has no "token" field at all; an empty string would still add the
    // field.
    if (token) form["token"] = *token;
    // The path is appended to the base as it stands, so the base has to end in a slash: "host/"
    // gives "host/open/v4/user/createGuest".
    const std::string path = step == Step::CreateGuest ? "open/v4/user/createGuest" : "open/v4/user/loginByToken";
    // The step is captured by value, so the callback knows which of the two requests it answers.
    // It uses static methods only and therefore has no owner.
    Http::Instance()->HttpPost(LoginBase() + path, form,
                               {kNoOwner, [step](bool ok, const std::string& text) { LoginResult(step, ok, text); }},
                               kTimeoutSeconds);
}

// A guest login passes through here twice. The first reply, for example
// {"result":{"token":"abc"}}, leads to LoginByToken("abc"); the second should bring "tcpsrv" and
// ends in EnterGame. A failed request passes its text on with the failure event, while an
// unparsable reply sends an empty one.
void LoginManager::LoginResult(Step step, bool ok, const std::string& text) {
    if (!ok) return WebLoginFailed(text);
    QDebug::Log("LoginResult------------------");
    const std::optional<Json> reply = Json::TryParse(text);
    if (!reply) return WebLoginFailed();
    if (reply->Has("error")) return;
    const Json& result = (*reply)["result"];
    // "tcpsrv" marks a complete login. It is tested before "token" because a complete login
    // carries a token too and would otherwise be taken for a new guest account.
    if (result.Has("tcpsrv")) {
        ProtectedStore::AdmitLogin(result["token"].AsString());
        ProtectedStore::AdmitLogin(result["jwttoken"].AsString());
        try {
            AccountData::Instance()->ParseData(text);
            // Needs the ip and port that ParseData has just stored, the same ones EnterHall
            // connects to. A throw from either call ends as a failed web login, before analytics
            // or the game hear of the user.
            AdmitServerPeer(AccountData::Instance()->ip, AccountData::Instance()->port);
        } catch (const std::exception& failure) {
            QDebug::Error(Format("The account service's login is unusable: {0}", failure.what()));
            return WebLoginFailed();
        }
        TellAnalyticsTheUser();
        isChange = false;
        // The reply is passed on unchanged, as it already has the "result" wrapper that
        // generatePluginData builds for native logins.
        return EnterGame(text);
    }
    // A guest account has been made. A second token in answer to the token itself would go round for ever.
    if (result.Has("token"))
        return step == Step::CreateGuest ? LoginByToken(result["token"].AsString()) : WebLoginFailed();
    if (result.Has("info")) WebLoginFailed();
}

// Connects to the address of the last parsed login, so a login must have succeeded first. The
// start is logged before the attempt and thus also covers connections that fail.
void LoginManager::EnterHall() {
    const Ref<AccountData> account = AccountData::Instance();
    BILogManager::addBiLog("BILOG_EVENT_SCOKET_START", Json{{"ip", account->ip}, {"port", account->port}}.Dump());
    SocketConnect::Instance()->Connect(account->ip, account->port);
}

// The local half of a logout, also usable alone when the native side need not be told. isChange
// stays true until the next login succeeds, and it is set before the state event so that listeners
// already see it. The account data is not cleared here.
void LoginManager::LogoutLogic() {
    SdkContext::inst.pauseBgAudio();
    SocketConnect::Instance()->DisConnect();
    HeartBeat::Instance()->StopHeartBeat();
    isChange = true;
    EventMgr::Instance()->SendEvent(GMEventType::GAMESTATECHANGE, kLoginState);
}

// Closes the local session first, then tells the native side.
void LoginManager::Logout() {
    LogoutLogic();
    SendNative({{"cmd", "logoutAccount"}});
}

// The scene travels as "type", while "shareType" separates a link from a picture. The description
// and picture path are accepted but not sent.
void LoginManager::ShareUrl(const std::string& url, const std::string& scene, const std::string& title,
                            const std::string& /*desc*/, const std::string& content,
                            const std::string& /*picResPath*/) {
    SendNative({{"cmd", "share"},
                {"title", title},
                {"content", content},
                {"url", url},
                {"type", scene},
                {"shareType", "url"}});
}

void LoginManager::SharePic(const std::string& path, const std::string& scene, const std::string& title,
                            const std::string& /*desc*/, const std::string& content) {
    // Without a picture there is nothing to share, so no command goes out and the caller gets no
    // notice.
    if (path.empty()) return;
    SendNative({{"cmd", "share"},
                {"title", title},
                {"content", content},
                {"pic", path},
                {"type", scene},
                {"shareType", "pic"}});
}

// Reads a host flag, whereas CommonSDK::isInstallWC answers true in every case.
bool LoginManager::isInstallWC() { return ZeRodurur::isInstallWC; }
bool LoginManager::isShowAppleLogin() { return false; }

// The two fields are registered by address, so access through the registry reaches the same
// statics that the login code reads and writes.
void LoginManager::Describe(Class<LoginManager>& c) {
    c.Static("LoginByType", &LoginByType)
        .Static("LoginByApple", &LoginByApple)
        .Static("LoginByWeChat", &LoginByWeChat)
        .Static("LoginByGuest", &LoginByGuest)
        .Static("LoginByTokenOwer", &LoginByTokenOwer)
        .Static("LoginByLiveAccountId", &LoginByLiveAccountId)
        .Static("LoginSuc", &LoginSuc)
        .Static("loginIos", &loginIos)
        .Static("TestLogin", &TestLogin)
        .Static("LoginLogic", &LoginLogic)
        .Static("LoginByToken", &LoginByToken)
        .Static("EnterHall", &EnterHall)
        .Static("LogoutLogic", &LogoutLogic)
        .Static("Logout", &Logout)
        .Static("ShareUrl", &ShareUrl)
        .Static("SharePic", &SharePic)
        .Static("isChangeAccount", &isChangeAccount)
        .Static("getCliendID", &getCliendID)
        .Static("getSdkLoginUrl", &getSdkLoginUrl)
        .Static("setLoginUrl", &setLoginUrl)
        .Static("isInstallWC", &isInstallWC)
        .Static("isShowAppleLogin", &isShowAppleLogin)
        .Static("getSmsCode", &getSmsCode)
        .Static("LoginByPhone", &LoginByPhone)
        .StaticField("loginUrl", &loginUrl)
        .StaticField("isChange", &isChange);
}

}  // namespace Host
