/*
 * Signs a guest in and brings the player to the lobby through a chain of callbacks. Begin starts
 * the game and asks the SDK for a guest login, OnLoginSuccess stores the account and asks for a
 * connection, and OnGetConn connects to the address in the reply. LOGIN_FINISH then leads to the
 * lobby. If the address or the connection can't be had, the player goes to the login scene
 * instead.
 */
#include "plugin/wiring/scenes/scene_trial.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/lobby/login/login_rules.h"
#include "plugin/net/net_monitor.h"
#include "plugin/sdk/sdk.h"
#include "plugin/sdk/sdk_interface.h"
#include "plugin/wiring/scenes/scene_lobby.h"

namespace Fish {
namespace {

void LeaveForLogin() { SceneLoading::LoadScene("login", ""); }

// The box goes with the trial's scene, which is already on its way to the login by then.
void LeaveForLoginUnlessLeaving() {
    // LoadScene sets nextSceneName at once, so the name already tells that the switch is under
    // way, and a second one is not started.
    if (SceneLoading::nextSceneName != "login") LeaveForLogin();
}

}  // namespace

void SceneTrial::Describe(Class<SceneTrial>& c) { c.Field("loading", &SceneTrial::loading); }

void SceneTrial::OnCreate() {
    // Registered at creation, before OnStart begins the sign-in, so that an early answer finds its
    // listener.
    EventCenter::Listen(Events::MSG_LOGIN_SUCCESS, {this, &SceneTrial::OnLoginSuccess});
    EventCenter::Listen(Events::SOCKET_CONNECT_FAILED, {this, &SceneTrial::OnConnectFailed});
    EventCenter::Listen(Events::LOGIN_FINISH, {this, &SceneTrial::OnLoginFinish});
}

void SceneTrial::OnDestroy() {
    EventCenter::Ignore(Events::MSG_LOGIN_SUCCESS, {this, &SceneTrial::OnLoginSuccess});
    EventCenter::Ignore(Events::SOCKET_CONNECT_FAILED, {this, &SceneTrial::OnConnectFailed});
    EventCenter::Ignore(Events::LOGIN_FINISH, {this, &SceneTrial::OnLoginFinish});
}

void SceneTrial::OnStart() {
    Global::currentScene = "preload";
    Log::Info("begin to sync manifest");
    loading->LoadBg("game", "lobby");
    StartRoutine(Begin());
}

Routine SceneTrial::Begin() {
    Asset::InitAsset();
    co_await NextFrame();
    Global::StartGame();
    co_await NextFrame();
    Global::sdkInterface->loginByType("vkGuest");
}

void SceneTrial::OnLoginSuccess(const Json& result) {
    BI::ReportBi(BIEvents::SDK_LOGIN_SUCCESS);
    Me::userId = ParseId(result["userId"]);  // whole, as every login keeps it
    Global::jwttoken = result["jwttoken"].AsString();
    Global::userPwd = result["userPwd"].AsString();
    Global::token = result["token"].AsString();
    Global::authorCode = result["authorCode"].AsString();
    Me::mobile = ParsePhone(result["mobile"]);
    // An answer without a list leaves the one already held.
    if (result.Has("userList")) Global::userList = result["userList"];
    // A new sign-in may make the lobby's automatic start once more.
    SceneLobby::autoPlayed = false;
    BI::ReportBi(BIEvents::GET_CONN_BEGIN);
    SDK::GetConn({this, &SceneTrial::OnGetConn});
}

// A refusal by the server (a non-zero "code") ends the trial as a failed request does: the player would otherwise
// wait on the loading screen for good.
void SceneTrial::OnGetConn(int code, const std::string& text) {
    // This reports that the request itself got through; the reply may still hold a refusal.
    if (code == 0) BI::ReportBi(BIEvents::GET_CONN_SUCCESS);
    const std::optional<Json> reply = code == 0 ? Json::TryParse(text) : std::nullopt;
    // A reply without a "code" reads as -1 and so counts as a refusal, as does text that is not a
    // JSON object.
    if (reply && reply->IsObject() && (*reply)["code"].AsInt(-1) == 0) {
        BI::ReportBi(BIEvents::TCP_CONN_BEGIN);
        NetMonitor::Inst()->Connect((*reply)["ip"].AsString(), (*reply)["port"].AsInt());
        return;
    }
    BI::ReportBi(BIEvents::GET_CONN_FAILED);
    MessageBox::Inst()->ShowWithDestroy({kNoOwner, LeaveForLoginUnlessLeaving}, Config::Str("网络连接失败，请稍后重试"),
                                        {kNoOwner, LeaveForLoginUnlessLeaving});
    Log::Error("get conn error");
    // The switch does not wait for the box to be answered.
    LeaveForLogin();
}

void SceneTrial::OnConnectFailed() {
    BI::ReportBi(BIEvents::TCP_CONN_FAILED);
    LeaveForLogin();
}

void SceneTrial::OnLoginFinish() {
    BI::ReportBi(BIEvents::CDN_LOBBY_BEGIN);
    Game::Release();
    Log::Info("Login finish exp={0}", Me::exp);
    // A player with no experience passes no group, so SceneLoading skips the sync. With some, say
    // 120, "lobby" stands for all seven tiers.
    SceneLoading::LoadScene("lobby", Me::exp != 0 ? "lobby" : "");
}

}  // namespace Fish
