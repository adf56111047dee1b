// The account service's operations of SDKInterface: logins, binding, certification, orders and deletion.
#include "engine/base/log.h"
#include "engine/base/open_url.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "plugin/config/config.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/net_monitor.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {
namespace {

using Pairs = Utils::UrlParams;

// The service's figure of 20000 is milliseconds: the web routine counts seconds.
constexpr int kTimeout = 20;
constexpr float kToastSeconds = 2;
constexpr const char* kLastLoginType = "lastLoginType";
constexpr const char* kLastLoginToken = "lastLoginToken";
constexpr const char* kTryAgainLater = "网络连接失败，请稍后重试";
constexpr const char* kTryAgain = "网络连接失败，请重试";
constexpr const char* kBattleScene = "game";

// Chooses which of the two query builders Get uses. DoUserIdentify is the one caller that asks for
// None.
enum class Signing { Code, None };

/// A reply of the account service: {"result": {"code", "info", ...}}.
struct Reply {
    // True when the HTTP request succeeded, even if the service then refused what was asked;
    // callers use it to tell a network failure from a refusal.
    bool reached = false;
    std::string text;
    // Empty when the request failed or its text is not JSON.
    std::optional<Json> json;

    // Without JSON this gives a shared absent value, so lookups can be chained unchecked.
    // Otherwise the reference points into this reply and must not outlive it.
    const Json& Result() const { return json ? (*json)["result"] : kAbsent; }
    bool HasResult() const { return Result().IsObject(); }
    // A missing code reads as -1, so a reply without one counts as refused. It is false for an
    // unreached reply too, which is why callers that treat the two differently check `reached` as
    // well.
    bool Accepted() const { return HasResult() && Result().GetInt("code", -1) == 0; }
    std::string Info() const { return Result().GetString("info"); }

    // Static, so that Result can return a reference to it even from a reply that holds nothing.
    static inline const Json kAbsent;
};

// The common road to the service: builds and signs the query, sends it and wraps the outcome in a
// Reply. `done` hears of failures too, so it has to check the reply before using its result.
void Get(const std::string& path, const Pairs& pairs, std::function<void(const Reply&)> done,
         Signing signing = Signing::Code) {
    std::string query;
    try {
        query = signing == Signing::Code ? Utils::GetUrlParams(pairs) : Utils::GetUrlParamsWithoutDazav(pairs);
    } catch (const std::exception& failure) {
        // What a player typed may hold characters that the signature cannot take. Nothing goes out, and the window
        // hears of it as of a request that was not answered.
        Log::Warning("{0}: {1}", path, failure.what());
        return done(Reply{});
    }
    Utils::HttpGet(Global::sdkUrl + path + query, kTimeout,
                   {kNoOwner, [done](int code, const std::string& text) {
                        Reply reply{code == Utils::kHttpOk, text, std::nullopt};
                        // The body of a failed request is kept as text but not parsed, so such a
                        // reply can never count as accepted.
                        if (reply.reached) reply.json = Json::TryParse(text);
                        done(reply);
                    }});
}

void Fire(std::string_view name, ValueList args = {}) { EventCenter::Trigger(name, std::move(args)); }

// Decides whether a password reset is followed by a new login, and whether a certification is read
// again with the refresh flag set.
bool InBattle() { return Global::currentScene == kBattleScene; }

// Works on its own copy and returns it, so that calls nest: Tracking(bridge, Device(bridge,
// {...})) yields one set of parameters. A key of the same name that the caller had set is
// overwritten.
Pairs Tracking(SDKInterface& bridge, Pairs pairs) {
    pairs["adTraceAid"] = bridge.GetAdTraceAid();
    pairs["adTraceNamespace"] = bridge.GetAdTraceNamespace();
    pairs["original_deviceid"] = Global::originalDeviceId;
    return pairs;
}

// Fills in the app and device fields over the caller's own pairs, so these names cannot be
// overridden through `pairs`.
Pairs Device(const SDKInterface& bridge, Pairs pairs = {}) {
    pairs["appId"] = "10010";
    pairs["clientId"] = Global::clientId;
    pairs["idfa"] = bridge.deviceInfo.idfa;
    pairs["mac"] = bridge.deviceInfo.mac;
    pairs["phoneType"] = bridge.deviceInfo.phoneType;
    pairs["uuid"] = bridge.deviceInfo.uuid;
    pairs["uuid_v4"] = bridge.deviceInfo.uuid;
    return pairs;
}

/// Logins that end in the bridge's token login.
std::function<void(const Reply&)> ThenTokenLogin(SDKInterface* bridge, std::function<void(const Reply&)> failed) {
    // The bridge is held as a bare pointer and must still exist when the reply comes.
    return [bridge, failed](const Reply& reply) {
        // This reply brings just a token. loginByToken then asks for the login itself, stores
        // "vkAccount" as the login type and fires the final event; `failed` hears of the first
        // request alone.
        if (reply.Accepted()) return bridge->loginByToken(reply.Result().GetString("token"));
        failed(reply);
    };
}

/// A failure shown in a message box: a network one with `networkText`, a refusal with the service's text.
void ShowFailure(const Reply& reply, const std::string& networkText) {
    SDKInterface::ShowError(reply.reached ? reply.Info() : networkText);
}

}  // namespace

// Runs before a login's request goes out, so the token of an earlier login is gone even if the new
// one fails. The type stays stored until the next login replaces it or loginByToken meets a
// refusal.
void SDKInterface::BeginLogin(Str loginType) {
    StoredSettings::DeleteKey(kLastLoginToken);
    StoredSettings::SetString(kLastLoginType, loginType);
}

// The type is stored in any case, but just two lead further: "vkGuest" starts a login, and
// "shanyan" fires its show-failed event at once.
void SDKInterface::loginByType(Str typeName) {
    BeginLogin(typeName);
    if (typeName == "vkGuest") return loginByGuest();
    if (typeName == "shanyan") Fire(Events::MSG_SHANYAN_SHOW_FAILED.name);
}

// Gets a token for a guest and goes on in loginByToken. A refusal fires the failure event with the
// reply's text; a network failure shows a box and fires the event without a value.
void SDKInterface::loginByGuest() {
    BeginLogin("vkGuest");
    Get("open/v4/user/ios/creategt?", Tracking(*this, Device(*this)), ThenTokenLogin(this, [](const Reply& reply) {
            if (reply.reached) return Fire(Events::MSG_LOGIN_FAILED.name, {reply.text});
            ShowError(kTryAgainLater);
            Fire(Events::MSG_LOGIN_FAILED.name);
        }));
}

// Failures of this request are shown in a box and fire no login event; MSG_LOGIN_FAILED can come
// only from the token login that follows. `userId` may be empty, as it is after a password reset.
void SDKInterface::sdkLoginWithPassword(Str mobile, Str password, Str userId) {
    BeginLogin("vkAccount");
    Pairs pairs = Tracking(*this, Device(*this, {{"mobile", mobile}, {"password", password}, {"userId", userId}}));
    pairs["oaid"] = GetOaid();
    Get("open/v4/user/ios/checkpd?", pairs,
        ThenTokenLogin(this, [](const Reply& reply) { ShowFailure(reply, kTryAgain); }));
}

// Takes the same course as the password login, with the code from the text message in place of the
// password and no user id.
void SDKInterface::sdkLoginWithCode(Str mobile, Str smscode) {
    BeginLogin("vkAccount");
    Pairs pairs = Tracking(*this, Device(*this, {{"mobile", mobile}, {"vcode", smscode}}));
    pairs["oaid"] = GetOaid();
    Get("open/v4/user/checkSmsVerifyCode?", pairs,
        ThenTokenLogin(this, [](const Reply& reply) { ShowFailure(reply, kTryAgain); }));
}

namespace {

// Runs `action` on acceptance alone. Either kind of failure ends in a box, so a caller that has to
// react to one gets no signal here.
void AskWithAction(const std::string& path, const Pairs& pairs, Callback<> action) {
    Get(path, pairs, [action](const Reply& reply) {
        if (!reply.Accepted()) return ShowFailure(reply, kTryAgain);
        action();
    });
}

}  // namespace

void SDKInterface::getLoginVerifyCode(Str mobile, Callback<> action) {
    AskWithAction("open/v4/user/sendSmsVerifyCode?", Tracking(*this, Device(*this, {{"mobile", mobile}})), action);
}

// Differs from getLoginVerifyCode in the path alone.
void SDKInterface::getV5LoginVerifyCode(Str mobile, Callback<> action) {
    AskWithAction("open/v5/user/ios/senscode?", Tracking(*this, Device(*this, {{"mobile", mobile}})), action);
}

void SDKInterface::sdkResetPassword(Str mobile, Str password, Str smscode) {
    // Copies for the lambda, which needs both again once the reply is there, when the parameters
    // may be gone.
    const std::string phone = mobile, secret = password;
    Get("open/v4/user/ios/changepd?", Device(*this, {{"mobile", mobile}, {"password", password}, {"vcode", smscode}}),
        [this, phone, secret](const Reply& reply) {
            // Has to come before the next check, since an unreached reply is not accepted either
            // and would be announced as a refusal with an empty reason.
            if (!reply.reached) return ShowError(kTryAgain);
            if (!reply.Accepted()) return Fire(Events::MSG_RESET_LOGIN_PASSWORD_FAILED.name, {reply.Info()});
            // In a battle, listeners get the number and the new password, and no login is started.
            // Elsewhere the player is logged in with them right away.
            if (InBattle()) return Fire(Events::MSG_RESET_LOGIN_PASSWORD_SUCESS.name, {phone, secret});
            sdkLoginWithPassword(phone, secret, "");
        });
}

namespace {

Pairs BindingPairs(const SDKInterface& bridge, const std::string& mobile, const std::string& vcode,
                   const std::string& userId) {
    // The number goes out with a prefix, so "5550100" becomes "mobile:5550100". The password is
    // the one held in Global, not one that the caller passes.
    return Device(bridge,
                  {{"snsId", "mobile:" + mobile}, {"passwd", Global::userPwd}, {"vcode", vcode}, {"userId", userId}});
}

}  // namespace

// Sends the same request as binbSnid, but drops the stored token and stores the type "vkAccount"
// first, whatever the outcome. Success is told through `action` instead of an event.
void SDKInterface::bindMobile(Str mobile, Str vcode, Str userId, Callback<> action) {
    BeginLogin("vkAccount");
    AskWithAction("open/v6/user/ios/dobbsnid?", BindingPairs(*this, mobile, vcode, userId), action);
}

// Leaves the stored login type and token alone, and tells of success through BIND_SNS_ID_SUCC.
void SDKInterface::binbSnid(Str mobile, Str vcode, Str userId) {
    Get("open/v6/user/ios/dobbsnid?", BindingPairs(*this, mobile, vcode, userId), [](const Reply& reply) {
        if (!reply.Accepted()) return ShowFailure(reply, kTryAgain);
        Fire(Events::BIND_SNS_ID_SUCC.name);
    });
}

// The last leg of the logins that use ThenTokenLogin. It fires either MSG_LOGIN_SUCCESS with the
// result object or MSG_LOGIN_FAILED with the reply's text, and shows no box itself.
void SDKInterface::loginByToken(Str token) {
    BeginLogin("vkAccount");
    Get("open/v4/user/ios/lbtoken?", Tracking(*this, Device(*this, {{"token", token}})), [](const Reply& reply) {
        if (reply.Accepted()) return Fire(Events::MSG_LOGIN_SUCCESS.name, {Convert<Json>::To(reply.Result())});
        // Only a refusal by the service clears up. After a network failure, or a reply without a
        // result object, the connection stays open and the stored type remains.
        if (reply.reached && reply.HasResult()) {
            // A refused token leaves nothing behind, so that the login screen starts clean.
            NetMonitor::Inst()->Close();
            StoredSettings::DeleteKey(kLastLoginType);
            StoredSettings::DeleteKey(kLastLoginToken);
        }
        Fire(Events::MSG_LOGIN_FAILED.name, {reply.text});
    });
}

// Needs no token login: the reply is already the login result, so it is announced directly and the
// stored type stays "weixin".
void SDKInterface::wxlogin(Str snsId, Str snsToken, Str /*snsRefreshToken*/) {
    BeginLogin("weixin");
    Get("open/v3/user/ios/psid?", Tracking(*this, Device(*this, {{"snsId", snsId}, {"snsToken", snsToken}})),
        [](const Reply& reply) {
            if (reply.Accepted()) return Fire(Events::MSG_LOGIN_SUCCESS.name, {Convert<Json>::To(reply.Result())});
            Fire(Events::MSG_LOGIN_FAILED.name, {reply.text});
        });
}

// Does not call BeginLogin, so the stored type and token change only once the service has accepted
// and loginByToken runs. The provider's token goes out twice: "abc" is sent as sy_token and,
// within snsId, as "shanyan:abc".
void SDKInterface::OnShanyanLoginToken(const Json& message) {
    const std::string token = message.GetString("sy_token");
    Pairs pairs = Tracking(*this, Device(*this, {{"snsId", "shanyan:" + token},
                                                 {"sy_appId", message.GetString("sy_appId")},
                                                 {"sy_token", token}}));
    pairs["oaid"] = GetOaid();
    Get("open/v6/user/LoginBySnsIdNoVerify?", pairs, ThenTokenLogin(this, [](const Reply& reply) {
            if (reply.reached) return Fire(Events::MSG_LOGIN_FAILED.name, {reply.text});
            Fire(Events::MSG_LOGIN_FAILED.name);
            ShowError(kTryAgainLater);
        }));
}

// Binds the player who is already logged in, hence the user id and password beside the provider's
// token, and no login follows. Both kinds of failure fire the same event, which carries the
// reply's text only if the service answered.
void SDKInterface::OnShanyanBindToken(const Json& message) {
    const std::string token = message.GetString("sy_token");
    Pairs pairs = Tracking(*this, Device(*this, {{"snsId", "shanyan:" + token},
                                                 {"sy_appId", message.GetString("sy_appId")},
                                                 {"sy_token", token},
                                                 {"userId", std::to_string(Me::userId)},
                                                 {"passwd", Global::userPwd}}));
    pairs["oaid"] = GetOaid();
    Get("open/v6/user/bindBySnsId?", pairs, [](const Reply& reply) {
        if (reply.Accepted()) return Fire(Events::MSG_BIND_PHONE_LOGIN_SUCESS.name);
        if (!reply.reached) {
            Fire(Events::MSG_BIND_PHONE_LOGIN_FAILED.name);
            return ShowError(kTryAgainLater);
        }
        MessageTip::Inst()->Show(reply.Info(), kToastSeconds);
        Fire(Events::MSG_BIND_PHONE_LOGIN_FAILED.name, {reply.text});
    });
}

// Uses neither Device nor Tracking: of the device, the service gets just the fixed text "null" as
// imei. The prefix of snsId comes from the settings.
void SDKInterface::Game360Login(const Json& jobj) {
    Pairs pairs{{"appId", "10010"},
                {"clientId", Global::clientId},
                {"imei", "null"},
                {"snsId", Settings::GetString("fish_sdk.desktop_sns_tag") + ":" + jobj.GetString("token")}};
    // Passed on under the names they have in `jobj`, so a key renamed on one side has to be
    // renamed on the other.
    for (const char* key : {"ch_yid", "ch_login_name", "ch_user_name", "ch_login_type", "ch_uid", "g_key", "s_key",
                            "u_form", "u_subsite", "u_channel", "q_mid", "q_m2", "q_mac"})
        pairs[key] = jobj.GetString(key);
    Get("open/v6/user/LoginBySnsIdNoVerify?", pairs, ThenTokenLogin(this, [](const Reply& reply) {
            // After a refusal, the failure event is left to the box's callback. After a network
            // failure it is fired at once, before the box is shown.
            if (reply.reached)
                return MessageBox::Inst()->Show([] { Fire(Events::MSG_LOGIN_FAILED.name); }, "登录失败，请重试");
            Fire(Events::MSG_LOGIN_FAILED.name);
            ShowError(kTryAgainLater);
        }));
}

void SDKInterface::CheckUserIdentify(Str token, bool isRefreshData, int onlineTime) {
    Pairs pairs{{"clientId", Global::clientId},
                {"userId", std::to_string(Me::userId)},
                {"token", token},
                {"isRefreshData", isRefreshData ? "1" : "0"}};
    // A time of 0 or less is left out of the query altogether; DoUserIdentify relies on this when
    // it passes 0.
    if (onlineTime > 0) pairs["online_time"] = std::to_string(onlineTime);
    Get("nodrel/user/getCertificationInfo?", pairs, [](const Reply& reply) {
        if (!reply.reached) return ShowError(kTryAgainLater);
        // A refusal ends here without a box or an event, so listeners must not count on an answer
        // to each check.
        if (!reply.Accepted()) return;
        const Json& result = reply.Result();
        // The results are nested: in {"result": {"code": 0, "result": {...}, "bxb": 1}} listeners
        // get the inner object and the 1.
        Fire(Events::CHECK_USERIDENTIFY_SUCCESS.name, {Convert<Json>::To(result["result"]), result.GetInt("bxb")});
    });
}

void SDKInterface::DoUserIdentify(Str name, Str idcard) {
    Get(
        "nodrel/user/doCertification?",
        {{"name", name},
         {"idcard", idcard},
         {"clientId", Global::clientId},
         {"userId", std::to_string(Me::userId)},
         {"token", Global::token},
         {"jwttoken", Global::jwttoken}},
        [this](const Reply& reply) {
            if (!reply.reached) return ShowError(kTryAgain);
            if (!reply.Accepted()) return ShowError("认证失败，请重新认证!");
            // Reads the certification again now that it has changed, so that listeners get the new
            // state through CHECK_USERIDENTIFY_SUCCESS as well.
            CheckUserIdentify(Global::token, InBattle(), 0);
            Fire(Events::DO_USERIDENTIFY_SUCCESS.name);
        },
        Signing::None);
}

// Just the two ids reach the service. The count, price and user id given here are ignored: doOrder
// sends a count of 1 and the id of the logged-in player.
void SDKInterface::payDiamond(Str diamondId, Str /*diamondCount*/, Str /*diamondName*/, Str /*diamondPrice*/,
                              Str /*appInfo*/, Str prodOrderId, Str /*typeExt*/, int64_t /*userId*/) {
    Log::Info("diamondId={0} prodOrderId={1}", diamondId, prodOrderId);
    doOrder(diamondId, prodOrderId);
}

// Places an order just as payDiamond does, with `prodId` as the product.
void SDKInterface::buyCoinDirect(Str prodId, Str /*prodName*/, Str /*prodCount*/, Str /*prodPrice*/, Str /*appInfo*/,
                                 Str prodOrderId, Str /*typeExt*/, int64_t /*userId*/) {
    doOrder(prodId, prodOrderId);
}

void SDKInterface::doOrder(Str prodId, Str prodOrderId) {
    const Pairs pairs = Tracking(*this, {{"userId", std::to_string(Me::userId)},
                                         {"appId", "10010"},
                                         {"clientId", Global::clientId},
                                         {"packageName", "ios.velko.nodrel.vkso"},
                                         {"prodId", prodId},
                                         {"prodCount", "1"},
                                         {"prodOrderId", prodOrderId}});
    Utils::HttpGet(Global::sdkUrl + "open/v4/sk/ios/order?" + Utils::GetUrlParams(pairs), kTimeout, &handleOrder);
    // Says only that the order is under way; handleOrder shows how it ended.
    MessageTip::Inst()->Show("请稍候，充值请求处理中！", kToastSeconds);
}

void SDKInterface::handleOrder(int code, const std::string& text) {
    if (code != Utils::kHttpOk) return ShowError("充值失败，请稍后重试");
    // Orders do not go through Get, so the reply is put together here. `reached` can be a plain
    // true, as failed requests have returned above.
    const Reply reply{true, text, Json::TryParse(text)};
    if (!reply.Accepted()) return ShowError(reply.json ? reply.json->GetString("info") : "");
    const std::string orderCode = reply.Result()["chargeInfo"]["chargeData"].GetString("orderIosCode");
    // Acceptance brings an order code, which is merely shown: no event is fired and no balance is
    // changed here.
    MessageTip::Inst()->Show(Config::StrFormat("购买{0}", orderCode), kToastSeconds);
}

// Prepares the query alone; deleting the account is left to the page that DeleteAccount opens with
// it.
std::string SDKInterface::GetDeleteAccountParams() {
    std::string sdkurl = Global::sdkUrl;
    // Paths are appended to sdkUrl directly, so it ends in a slash, which is cut off here. The
    // check matters because pop_back on an empty string is undefined.
    if (!sdkurl.empty()) sdkurl.pop_back();
    return Utils::GetUrlParamsWithDazav("sign", {{"sdkurl", sdkurl},
                                                 {"appid", std::to_string(Global::sdkGameID)},
                                                 {"clientid", Global::clientId},
                                                 {"uid", std::to_string(Me::userId)},
                                                 {"roleid", "0"},
                                                 {"gameid", std::to_string(Global::fishGameId)},
                                                 {"cloudid", std::to_string(Global::cloudId)},
                                                 {"gamename", "kelmo"},
                                                 {"certification", "1"}});
}

// A page that no browser takes says so, as the game's other pages do, rather than leave the button doing nothing.
void SDKInterface::DeleteAccount() {
    if (!OpenUrl(Settings::GetString("hall_hosts.cancellation") + "//template/appCancel/note.html?" +
                 GetDeleteAccountParams()))
        MessageTip::Inst()->Show(Config::Str("string_browser_unavailable"), kToastSeconds);
}

}  // namespace Fish
