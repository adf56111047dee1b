/*
 * Carries host events into the functions of one Lua module and answers new hall connections. Init
 * subscribes to the notification bus, runs the module and keeps a handle to each function it will
 * need. From then on a bus event or a direct call ends in CallScript, the single gate that decides
 * whether the script is really called. The connection traffic takes a second path: a socket
 * success sends "bind_user", and the user info that comes later starts the heartbeat. Init has to
 * run before calls from the host can reach the scripts.
 */
#include "host/startup/sdk/hall/game_interface.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/registry.h"
#include "engine/script/lua_state.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/hall/heart_beat.h"
#include "host/foundation/hall/json_request_data.h"
#include "host/foundation/util/util.h"
#include "host/startup/sdk/hall/account_data.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/sdk/script_context.h"

namespace Host {
namespace {

constexpr const char* kModule = "Data/GameData.lua";
// One name in two places: on the bus it triggers BindUser, and OnUserInfo later hands the same
// name to the scripts. The scripts therefore get it from here when the user info arrives, not when
// the socket opens.
constexpr const char* kSocketSuccess = "EVENT_TYPE_SOCKET_SUCCESS";
constexpr const char* kReconnected = "MSG_NET_RECONNECTED";
constexpr const char* kUserInfo = "user_info";

// Keeps "no text" apart from "empty text": nullopt becomes an empty Value, while "" stays a
// string.
Value TextOrNil(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

}  // namespace

void GameInterface::Describe(Class<GameInterface>& c) {
    DescribeSingleton(c)
        .Method("ReceiveDate", &GameInterface::ReceiveDate)
        .Method("DispatchEvent", &GameInterface::DispatchEvent)
        .Method("PluginEnterZQ", &GameInterface::PluginEnterZQ)
        .Method("ClearLuaCacheGObj", &GameInterface::ClearLuaCacheGObj);
}

// Subscribes first and loads the module afterwards. An event that comes in between reaches its
// handler, but CallScript drops it because loaded_ is still false. Throws when there is no script
// state or the module returns nothing.
void GameInterface::Init() {
    Notification& bus = *Notification::Instance();
    bus.RegisterEvent(kSocketSuccess, {this, &GameInterface::BindUser}, this);
    bus.RegisterEvent(kReconnected, {this, &GameInterface::OnReconnected}, this);
    bus.RegisterEvent(kUserInfo, {this, &GameInterface::OnUserInfo}, this);
    bus.RegisterEvent(NativeEvents::kShareSuccess, {this, &GameInterface::ShareSuccess}, this);
    bus.RegisterEvent(NativeEvents::kAntiAddictionInfo, {this, &GameInterface::ReceiveAntiAddictionInfo}, this);
    bus.RegisterEvent(NativeEvents::kCertification, {this, &GameInterface::ReceiveAntiAddictionCertification}, this);
    bus.RegisterEvent(NativeEvents::kPayFailed, {this, &GameInterface::ReceiveDate}, this);
    bus.RegisterEvent(NativeEvents::kLoginFailed, {this, &GameInterface::ReceiveDate}, this);
    // DispatchEvent needs an event name as well as the text, so this handler is a lambda that adds
    // the name; the other handlers take the bare text.
    bus.RegisterEvent(NativeEvents::kScheme,
                      {this, [this](const std::string& text) { DispatchEvent(NativeEvents::kScheme, {text}); }}, this);
    bus.RegisterEvent(NativeEvents::kLogout, {this, &GameInterface::ReceiveDate}, this);
    bus.RegisterEvent(NativeEvents::kPayCancelled, {this, &GameInterface::ReceiveDate}, this);

    LuaState* lua = ScriptContext::inst.luaState();
    if (!lua) throw Error("The script state is not running");
    const ValueList results = lua->DoFile(kModule);
    if (results.empty()) throw Error("{0} returns no table", kModule);
    // Only the first value that the module returns is used, and it has to be the table that holds
    // the functions.
    const LuaTable module = results.front().As<LuaTable>();
    shareSuccess_ = module.GetFunction("ShareSuccess");
    antiAddictionInfo_ = module.GetFunction("AntiAddictionInfo");
    antiAddictionCertification_ = module.GetFunction("AntiAddictionCertification");
    createTips_ = module.GetFunction("CreateTips");
    receiveDate_ = module.GetFunction("ReceiveDate");
    socketClose_ = module.GetFunction("SocketClose");
    enterHall_ = module.GetFunction("EnterHall");
    loginFail_ = module.GetFunction("LoginFail");
    startLoadingLua_ = module.GetFunction("StartLoadingLua");
    loginError_ = module.GetFunction("LoginError");
    dispatchEvent_ = module.GetFunction("DispatchEvent");
    enterConnectView_ = module.GetFunction("EnterConnectView");
    pluginEnterZQ_ = module.GetFunction("PluginEnterZQ");
    clearLuaCacheGObj_ = module.GetFunction("ClearZQLuaCacheGObj");
    // Set last, so that a throw anywhere above leaves CallScript doing nothing instead of calling
    // through half-filled handles.
    loaded_ = true;
}

// Before the module is loaded nothing is called; a function that it lacks is logged each time it is wanted.
void GameInterface::CallScript(const LuaFunction& function, const ValueList& args) {
    if (!loaded_) return;
    if (!function) return Log::Error("{0} lacks a function that the host calls", kModule);
    function.Call(args);
}

void GameInterface::ShareSuccess(const std::string& text) { CallScript(shareSuccess_, {text}); }

// The text goes first and the event second, so the scripts already hold the information when they
// are told to show it.
void GameInterface::ReceiveAntiAddictionInfo(const std::string& text) {
    CallScript(antiAddictionInfo_, {text});
    DispatchEvent("ShowAntiAddiction", {"AntiAddictionInfo"});
}

void GameInterface::ReceiveAntiAddictionCertification(const std::string& text) {
    CallScript(antiAddictionCertification_, {text});
}

void GameInterface::createTip(const std::string& tip, double time) { CallScript(createTips_, {tip, time}); }

void GameInterface::ReceiveDate(const std::string& text) { CallScript(receiveDate_, {text}); }

void GameInterface::SocketClose() { CallScript(socketClose_, {}); }

void GameInterface::EnterHall() { CallScript(enterHall_, {}); }

void GameInterface::LoginFail(const std::optional<std::string>& text) { CallScript(loginFail_, {TextOrNil(text)}); }

void GameInterface::StartLoadingLua() { CallScript(startLoadingLua_, {}); }

void GameInterface::LoginError(const std::string& content) { CallScript(loginError_, {content}); }

// Puts the event name in front of the arguments. DispatchEvent("ShowAntiAddiction",
// {"AntiAddictionInfo"}) calls the script function with two values, the name and then
// "AntiAddictionInfo"; without args it gets the name alone.
void GameInterface::DispatchEvent(const std::string& eventType, const ValueList& args) {
    ValueList arguments{eventType};
    arguments.insert(arguments.end(), args.begin(), args.end());
    CallScript(dispatchEvent_, arguments);
}

void GameInterface::EnterConnectView() { CallScript(enterConnectView_, {}); }

// The given text is ignored: the script function gets one empty value whatever the caller passes.
void GameInterface::PluginEnterZQ(const std::optional<std::string>&) { CallScript(pluginEnterZQ_, {Value()}); }

void GameInterface::ClearLuaCacheGObj() { CallScript(clearLuaCacheGObj_, {}); }

void GameInterface::OnReconnected(const std::string&) {
    EnterConnectView();
    DispatchEvent(kReconnected);
}

// The heartbeat starts here and not in BindUser, so it waits until the user info has come back.
void GameInterface::OnUserInfo(const std::string&) {
    DispatchEvent(kSocketSuccess);
    HeartBeat::Instance()->startHeartBeat();
}

// Does not go through CallScript, so the greeting is sent even when the script module is not
// loaded.
void GameInterface::BindUser(const std::string&) {
    Json params = Json::Object();
    params.Set("authorCode", AccountData::Instance()->authorCode);
    // "c_version" is optional: the record must be non-empty, parse as JSON, be an object and have
    // a "version". {"version":"1.2"} adds "1.2"; a record that fails a step leaves the member out,
    // and "bind_user" is still sent.
    if (const std::string record = Util::getUdVersion(); !record.empty())
        if (const std::optional<Json> version = Json::TryParse(record); version && version->IsObject())
            if (const Json& value = (*version)["version"]; !value.IsAbsent()) params.Set("c_version", value);
    params.Set("mobile_model", Device::Current().model);
    params.Set("mobile_system", Device::Current().operatingSystem);
    params.Set("channel_id", ZeRodurur::LoginType);
    JsonRequestData::SendMsg("bind_user", std::move(params));
}

}  // namespace Host
