/*
 * Carries the player from the hall's login data to a connected fish session through a chain of
 * asynchronous requests. InitFish closes the old connection, subscribes to the events and hands
 * the data to the first step; after that each reply starts the next request, until
 * OnGetConnResponse opens the socket. A refused or unreadable reply ends the chain in ShowFailure.
 * LOGIN_FINISH completes it: the handlers are unsubscribed and the lobby loads. Steps share
 * hallUserId and the globals that loginFish fills.
 */
#include "host/startup/fish_login/fish_login_chain.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "host/foundation/configs.h"
#include "host/foundation/hall/ft_des.h"
#include "host/startup/fish_login/query_text.h"
#include "host/startup/startup_context.h"
#include "plugin/config/config.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/stored_login.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_monitor.h"
#include "plugin/sdk/sdk.h"

namespace Host {
namespace {

using Fish::Global;
using Fish::Me;
namespace Events = Fish::Events;

constexpr char kFailure[] = "网络连接失败，请稍后重试";
constexpr char kSdkAppId[] = "10010";
constexpr char kPackageName[] = "com.tek3D.xorv.vivave";
constexpr char kSnsPrefix[] = "zq2fish:";
constexpr char kPlaceholderName[] = "sss";
constexpr int kPlaceholderLevel = 10;

/// The reply's "result" when the request succeeded and the service accepted it.
std::optional<Json> Accepted(int code, const std::string& body) {
    // Callers cannot tell a failed request from a refusal: a bad status, text that is not JSON, a
    // missing "result" and a nonzero code all give nullopt. A missing code reads as -1 and so
    // counts as refused.
    if (code != Fish::Utils::kHttpOk) return std::nullopt;
    const std::optional<Json> reply = Json::TryParse(body);
    if (!reply || !reply->IsObject() || !(*reply)["result"].IsObject()) return std::nullopt;
    if ((*reply)["result"]["code"].AsInt(-1) != 0) return std::nullopt;
    return (*reply)["result"];
}

// The hall's user id travels from the token request to the social-id login.
int64_t hallUserId = 0;

// Neither of these moves the chain on; after Connect it waits for LOGIN_FINISH.
void OnConnectSuccess() {}
void OnConnectFailed() {}

void OnLoginToken(int code, const std::string& body) {
    const std::optional<Json> result = Accepted(code, body);
    // The conditional yields a temporary, which the reference keeps alive to the end of the
    // function. Without an accepted result it is an empty Json, which fails the test below.
    const Json& data = result ? (*result)["data"] : Json();
    if (!data.IsObject() || !data["token"].IsString()) {
        Log::Warning("The hall's login token was refused");
        return FishLoginChain::ShowFailure();
    }
    // Both ids are encoded by FtDes before they enter the query. For hall user 42 the text that
    // goes into FtEncode is "zq2fish:42".
    const FishLoginChain::Params params{
        {"appId", kSdkAppId},
        {"clientId", Global::clientId},
        {"imei", "null"},
        {"packageName", kPackageName},
        {"snsId", FtDes::FtEncode(kSnsPrefix + std::to_string(hallUserId))},
        {"snsToken", data["token"].AsString()},
        {"uuid", FtDes::FtEncode(Fish::Utils::GetDeviceUUID())},
    };
    // The path is appended without a separator, so sdkUrl has to end in a slash.
    const std::string url = Global::sdkUrl + "open/v3/user/processSnsId?" + FishLoginChain::SerilizeDict(params);
    Fish::Utils::HttpGet(url, FishLoginChain::kTimeout, [](int replyCode, const std::string& reply) {
        if (!Accepted(replyCode, reply)) {
            Log::Warning("The social-id login was refused");
            return FishLoginChain::ShowFailure();
        }
        // Passes the whole reply on, not just its "result", because loginFish parses the text
        // again.
        FishLoginChain::loginFish(reply);
    });
}

}  // namespace

void FishLoginChain::InitFish(const std::string& loginData) {
    Fish::NetMonitor::Inst()->Close();
    // Subscribed before the first request goes out, so that no event of this chain can come before
    // its handler.
    Listen(true);
    OnSDKLoginResponse(loginData);
}

void FishLoginChain::Listen(bool on) {
    using Fish::EventCenter;
    // Both branches have to name the same events and handlers. One that is added only here would
    // stay subscribed after EnterFishSuccess.
    if (on) {
        EventCenter::Listen(Events::SOCKET_CONNECT_SUCCESS, &OnConnectSuccess);
        EventCenter::Listen(Events::SOCKET_CONNECT_FAILED, &OnConnectFailed);
        EventCenter::Listen(Events::LOGIN_FINISH, &EnterFishSuccess);
        EventCenter::Listen(Events::CHECK_USERIDENTIFY_SUCCESS, &OnSDKCheckUserIdentifySucess);
    } else {
        EventCenter::Ignore(Events::SOCKET_CONNECT_SUCCESS, &OnConnectSuccess);
        EventCenter::Ignore(Events::SOCKET_CONNECT_FAILED, &OnConnectFailed);
        EventCenter::Ignore(Events::LOGIN_FINISH, &EnterFishSuccess);
        EventCenter::Ignore(Events::CHECK_USERIDENTIFY_SUCCESS, &OnSDKCheckUserIdentifySucess);
    }
}

// The hall only lets the player in after its own login, which always leaves this data; anything else fails the
// chain like a refusal.
void FishLoginChain::OnSDKLoginResponse(const std::string& loginData) {
    Log::Info("OnSDKLoginResponse-------------------------------");
    const std::optional<Json> data = Json::TryParse(loginData);
    const Json& result = data && data->IsObject() ? (*data)["result"] : Json();
    // Text that is no JSON, a missing "result" and a userId that is not a number all stop the
    // chain before any request is made.
    if (!result.IsObject() || !result["userId"].IsNumber()) {
        Log::Warning("The hall left no login for the fish game");
        return ShowFailure();
    }
    hallUserId = result["userId"].AsInt64();
    // Only the two text values go through QueryValue; the other ids are integers and cannot
    // contain a character that needs encoding.
    const std::string url =
        Format("{0}open/v4/user/get_login_token?app_id={1}&game_id={2}&client_id={3}&user_id={4}&token={5}",
               Configs::loginUrl(), kHallAppId, kHallGameId, QueryValue(Configs::clientId()), hallUserId,
               QueryValue(result["token"].AsString()));
    Fish::Utils::HttpGet(url, kTimeout, &OnLoginToken);
}

// Only the social-id login's answer comes here, so its login may be kept for the next start.
void FishLoginChain::loginFish(const std::string& json) {
    // Parsed without a check because OnLoginToken calls this only after Accepted has read the same
    // text.
    const Json result = Json::Parse(json)["result"];
    ProtectedStore::AdmitLogin(result["token"].AsString());
    Me::userId = result["userId"].AsInt64();
    Global::jwttoken = result["jwttoken"].AsString();
    Global::userPwd = result["userPwd"].AsString();
    // A mobile number that does not parse is stored as 0 and does not stop the login.
    Me::mobile = TryParseInt64(result["mobile"].AsString()).value_or(0);
    Global::authorCode = result["authorCode"].AsString();
    Global::token = result["token"].AsString();
    // A reply without a list leaves the previous userList in place.
    if (result.Has("userList")) Global::userList = result["userList"];
    // Save takes no arguments, so this login's fields have to be assigned before the call.
    SaveUserInfo();
    Me::name = kPlaceholderName;
    Me::level = kPlaceholderLevel;
    Log::Info("GetConnResponse---------");
    Fish::SDK::GetConn(&OnGetConnResponse);
}

void FishLoginChain::SaveUserInfo() { Fish::StoredLogin::Save(); }

std::string FishLoginChain::SerilizeDict(const Params& params) {
    std::string query;
    for (const auto& [key, value] : params) {
        // Puts the separator before each pair but the first: a=1 and b=2 give "a=1&b=2". Keys are
        // written as they are, so they must need no encoding.
        if (!query.empty()) query += '&';
        query += key + '=' + QueryValue(value);
    }
    return query;
}

void FishLoginChain::OnGetConnResponse(int code, const std::string& json) {
    Log::Info("OnGetConnResponse---------{0}", code);
    Log::Info("OnGetConnResponse--------json-{0}", json);  // An address or an error; no credentials.
    if (code != Fish::Utils::kHttpOk) {
        Log::Warning("get conn error");
        return ShowFailure();
    }
    const std::optional<Json> reply = Json::TryParse(json);
    // A reply without a code reads as -1 and fails like a refusal; only 0 goes on to the
    // connection.
    if (!reply || !reply->IsObject() || (*reply)["code"].AsInt(-1) != 0) return ShowFailure();
    Fish::NetMonitor::Inst()->Connect((*reply)["ip"].AsString(), (*reply)["port"].AsInt());
}

void FishLoginChain::EnterFishSuccess() {
    // Unsubscribes first, so a later LOGIN_FINISH, after a reconnect for example, does not load
    // the lobby again through this handler.
    Listen(false);
    Fish::MonitorContext::inst.loadScene("lobby", "lobby");
}

void FishLoginChain::OnSDKCheckUserIdentifySucess(const Json& identity, int disableGuest) {
    Fish::Certificate::ApplyIdentityCheck(identity, disableGuest);
}

// However the box goes, OK or the back key, the player is taken back to the hall.
void FishLoginChain::ShowFailure() {
    // The action has no owner because the chain is all static functions, with no object whose end
    // could cancel it.
    Fish::MessageBox::Inst()->ShowWithDestroy({}, Fish::Config::Str(kFailure),
                                              {kNoOwner, [] { StartupContext::inst.exitFish(); }});
}

}  // namespace Host
