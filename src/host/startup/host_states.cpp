/*
 * Holds what the host does on entering each state of GameManager's machine, from loading scripts
 * through login to the hall. Login is the one state that waits for something: it subscribes on
 * entry, shows the login window and drops its subscriptions on exit. User info moves the machine
 * on by sending the hall's number as a state event, while a failed login opens the window again.
 * The agreement prompt is a side path that leads back to the same login window.
 */
#include "host/startup/host_states.h"

#include "engine/application/application.h"
#include "engine/assets/template.h"
#include "engine/base/open_url.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/foundation/util/data_storage.h"
#include "host/foundation/util/util.h"
#include "host/startup/plugins_manager.h"
#include "host/startup/sdk/hall/bi_log_manager.h"
#include "host/startup/sdk/hall/login_manager.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/start_loading_ui.h"
#include "host/startup/startup_context.h"

namespace Host {

namespace {

constexpr const char* kLoginWindow = "LoginView";
constexpr const char* kWaitingWindow = "NetLoading";
// Has to match the node's full name, with the "(Clone)" suffix, or Find returns nothing.
constexpr const char* kLoadingScreen = "UIRoot/UICamera/StartLoadingUI(Clone)";

/// The first scene's canvas, which the login window replaces.
void DestroyMainCanvas() {
    // Reopening the login window comes here again; once the canvas is gone, there is nothing to
    // do.
    if (Ref<Node> canvas = Scene::Find("UIRoot/UICamera/Canvas")) Destroy(canvas);
}

}  // namespace

void StateLoading::OnEnter(const Value&) { StartupContext::inst.startLoadingLua(); }

// Listeners have to use the name exactly as it is spelled here.
void StateLoadingEnd::OnEnter(const Value&) { Notification::Instance()->TriggerEvent("LOAINGEND"); }

void StateLogin::OnEnter(const Value&) {
    QDebug::Log("游戏状态 -- StateLogin");
    Notification& bus = *Notification::Instance();
    // Subscribed before the window opens, so that even a quick answer finds its handler.
    bus.RegisterEvent("user_info", {this, &StateLogin::OnUserInfo}, this);
    bus.RegisterEvent(NativeEvents::kLoginFailed, {this, &StateLogin::OnNativeLoginFailed}, this);
    bus.RegisterEvent(NativeEvents::kWebLoginFailed, {this, &StateLogin::OnWebLoginFailed}, this);
    ShowLoginWindow();
}

// Runs on entering the state and again after the player has accepted the agreement.
void StateLogin::ShowLoginWindow() {
    OpenLoginView(false);
    if (LoginManager::isChange) {
        if (Ref<Node> camera = Scene::Find("UIRoot/UICamera")) LoadingVideoUI::Create(camera);
    }
    // The agreement prompt is a child of this screen and goes with it, so onShowWindow finds no
    // prompt afterwards.
    if (Ref<Node> loading = Scene::Find(kLoadingScreen)) Destroy(loading);
}

// Keeps a later login from being handled twice after the state is entered again.
void StateLogin::OnExit(const Value&) { Notification::Instance()->RemoveAllEvent(this); }

void StateLogin::OpenLoginView(bool closeWaiting) {
    // The old canvas and the waiting window go only in this callback, once the login window has
    // opened, so the screen is not left bare in between. The flag is captured by value because the
    // callback can outlast this call.
    StartupContext::inst.openWindow(kLoginWindow, {}, {this, [closeWaiting](const Ref<Node>&) {
                                                           if (closeWaiting)
                                                               StartupContext::inst.closeWindow(kWaitingWindow);
                                                           DestroyMainCanvas();
                                                       }});
}

// Sends the change as an event; GameManager::onChangeState receives it and switches the machine.
void StateLogin::OnUserInfo() { EventMgr::Instance()->SendEvent(GMEventType::GAMESTATECHANGE, GameManager::kHall); }

void StateLogin::OnNativeLoginFailed(const std::string& message) {
    BILogManager::addBiLog("BILOG_EVENT_LOGIN_FAL", message);
    // Passes true because the waiting window may still cover the screen after a native login
    // attempt.
    OpenLoginView(true);
}

void StateLogin::OnWebLoginFailed(const std::string& message) {
    OpenLoginView(false);
    // Called after the window has been requested, with the reason for the failure; the waiting
    // window is not closed on this path.
    StartupContext::inst.loginFail(message);
}

void StateLogin::onShowWindow(const Json& data) {
    Ref<Node> loading = Scene::Find(kLoadingScreen);
    Ref<Node> prompt = loading ? loading->Find("XYUI") : Ref<Node>();
    // Without the loading screen or its prompt the request is only logged, and no agreement is
    // recorded.
    if (!prompt) return QDebug::Log("There is no agreement prompt to show");
    prompt->SetActive(true);
    const float version = data["version"].AsFloat();
    // Consent is saved only after the prompt has been hidden, and the login window opens after the
    // saving, since ShowLoginWindow destroys the screen that holds the prompt. The version is
    // captured by value because data belongs to the caller and may be gone when the button is
    // pressed.
    prompt->At("ui_node_btns/ui_btn_ok")->Get<Button>()->onClick.Add({this, [this, prompt, version] {
                                                                          Util::HideUI(
                                                                              prompt, {this, [this, version] {
                                                                                           DataStorage::SaveFloat(
                                                                                               "agreeVersion", version);
                                                                                           DataStorage::SaveBool(
                                                                                               DataStorage::AGREELOGIN,
                                                                                               true);
                                                                                           ShowLoginWindow();
                                                                                       }});
                                                                      }});
    // Declining saves nothing and quits.
    prompt->At("ui_node_btns/ui_btn_cancle")->Get<Button>()->onClick.Add({this, [] { Application::Quit(); }});
    // Copied out of data for the same reason: the links are opened by later clicks.
    const std::string service = data.GetString("service_url"), policy = data.GetString("policy_url");
    prompt->At("ui_button1")->Get<Button>()->onClick.Add({this, [service] { OpenUrl(service); }});
    prompt->At("ui_button2")->Get<Button>()->onClick.Add({this, [policy] { OpenUrl(policy); }});
}

void StateHall::OnEnter(const Value&) {
    SocketConnect::Instance()->setLockState(true);
    QDebug::Log("开始app ---->开始切换到Hall----------------------start = ", GameManager::Instance()->game_running_time,
                "  end = ", Util::GetLocalTime());
    PluginsFish::Instance()->DreDownFish();
    // Passing false destroys the open windows, the login window among them, before the hall scene
    // loads.
    GameManager::ChangeScene("Hall", false);
}

}  // namespace Host
