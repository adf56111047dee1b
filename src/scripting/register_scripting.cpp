/*
 * Joins the script managers to the host and the game by registering the classes that scripts see
 * and by filling hooks with functions. RegisterScripting has to run before host or game calls one
 * of these hooks. It mostly stores callbacks, and the managers behind them are reached when a hook
 * is called. The hall's scripts and the fish game's scripts share the one Lua state that
 * Host::LuaManager owns, so the code that loads the fish scripts creates a state only when there
 * is none. ShutdownScripting ends that manager's work.
 */
#include "scripting/register_scripting.h"

#include "engine/assets/resource_manager.h"
#include "engine/patch/modules.h"
#include "engine/scene/registry.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/host_context.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/ui/ui_manager.h"
#include "host/startup/sdk/hall/common_sdk.h"
#include "host/startup/sdk/hall/game_interface.h"
#include "host/startup/sdk/script_context.h"
#include "host/startup/sdk/sdk_context.h"
#include "host/startup/startup_context.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "scripting/hall/common_interface_to_lua.h"
#include "scripting/hall/lua_ui_base.h"
#include "scripting/hot/ilr_behaviour.h"
#include "scripting/hot/ilr_manager.h"
#include "scripting/hot/ilr_window.h"
#include "scripting/lua_looper.h"
#include "scripting/lua_manager.h"
#include "scripting/lua_utils.h"

namespace Scripting {
namespace {

using engine::Component;
using engine::Ref;

/// The fish game's scripts join the hall's state; a game that runs on its own starts one for them.
void LoadFishScripts() {
    Host::LuaManager& manager = *Host::LuaManager::Instance();
    // A state that already exists is kept with its loader and classes, and EnterFish is not called
    // for it here.
    if (!manager.lua) {
        manager.lua = std::make_unique<engine::LuaState>();
        // The active loader is asked for at each read, so a later change of loader takes effect
        // without setting this function again. The function holds a reference to the manager,
        // which must outlive the state.
        manager.lua->SetLoader([&manager](const std::string& name) { return manager.ActiveLoader().ReadFile(name); });
        manager.lua->BindClasses();
        // Comes last in this block, so the loader and the classes are in place before the manager
        // enters the fish scripts.
        manager.EnterFish();
    }
    // Runs for a shared state as well as for a new one, and needs the state to exist by now.
    Fish::LuaUtils::InitBundle();
    Fish::Global::inst()->GetNode()->Add<Fish::LuaUtils>();
}

/// What the hall's scripts see of the host's integer-keyed bus: they move the host on by sending its state event.
void DescribeEventMgr(engine::Class<Host::EventMgr>& c) {
    c.StaticProperty("Instance", &Host::EventMgr::Instance)
        .Method(
            "SendEvent", +[](Host::EventMgr& self, int eventType, const engine::Value& param) {
                // The kind of the script's value picks the overload: nil sends the event alone, an
                // integer goes as int, another number as a floating-point value, and anything else
                // as the Value itself. Listeners for an int event depend on the integer branch
                // coming before the general one.
                if (param.IsNil()) return self.SendEvent(eventType);
                if (param.GetKind() == engine::Value::Kind::Integer)
                    return self.SendEvent(eventType, static_cast<int>(param.AsInteger(INT32_MIN, INT32_MAX)));
                if (param.GetKind() == engine::Value::Kind::Number) return self.SendEvent(eventType, param.AsNumber());
                self.SendEvent(eventType, param);
            });
}

// The table is looked up anew on each call, so one that scripts set or replace later is found.
// Before there is a state, the result is an empty Value.
engine::Value ScriptWindowTable() {
    engine::LuaState* lua = Host::LuaManager::Instance()->lua.get();
    return lua ? lua->Globals().Get("LuaUIConfig") : engine::Value();
}

void StartHotScripts() {
    // The manager is created only once, but StartGame runs on every call. Creation must come
    // first, because Instance() is dereferenced right after it.
    if (!Fish::ILRManager::Instance())
        engine::Modules::Create<Fish::ILRManager>(std::any(Fish::ILRManager::CreateParameters{true}));
    Fish::ILRManager::Instance()->StartGame();
}

/// The start-up's calls into the scripts and the hall's native bridge, which only this layer sees both of.
void ConnectStartup(Host::StartupContext& startup) {
    startup.initWindows = [] { Host::UIManager::Instance()->Init(); };
    startup.openWindow = [](const std::string& name, const engine::Value& objs,
                            engine::Callback<Ref<engine::Node>> loaded) {
        // The window manager hands over a UIBase while start-up expects a node, so the callback is
        // wrapped to pass on the window's node. The objects for the window go last here, after the
        // callback.
        Host::UIManager::OpenUIAsyn(
            name, {engine::kNoOwner, [loaded](const Ref<Host::UIBase>& ui) { loaded(ui->GetNode()); }}, objs);
    };
    startup.closeWindow = [](const std::string& name) { Host::UIManager::CloseUI(name); };
    startup.destroyWindow = [](const std::string& name) { Host::UIManager::DestroyUI(name); };
    startup.destroyWindows = [] { Host::UIManager::Destroy(); };
    startup.releaseAllWindows = [] { Host::UIManager::ReleaseAllZQUIs(); };
    startup.startNativeBridge = [] { Host::CommonSDK::Instance()->Init(); };
    startup.askNativeExit = [](const std::string& loginType) { Host::CommonSDK::Instance()->sdkExit(loginType); };
    startup.startLua = [](const Ref<Component>& mb, const std::string& findpath) {
        Host::LuaManager::Instance()->InitLuaManager(mb, findpath);
    };
    startup.initGameInterface = [] { Host::GameInterface::Instance()->Init(); };
    startup.startLoadingLua = [] { Host::GameInterface::Instance()->StartLoadingLua(); };
    startup.loginFail = [](const std::string& text) {
        // An empty text becomes no text at all, so LoginFail can tell a missing message from a
        // given one.
        Host::GameInterface::Instance()->LoginFail(text.empty() ? std::nullopt : std::optional(text));
    };
    startup.pluginEnterZQ = [] { Host::GameInterface::Instance()->PluginEnterZQ(); };
    startup.clearLuaCacheGObj = [] { Host::GameInterface::Instance()->ClearLuaCacheGObj(); };
    startup.luaGC = [] { Host::LuaManager::Instance()->LuaGC(); };
    // GetOrAdd keeps a single looper on the node when this is called again.
    startup.attachLooper = [](const Ref<engine::Node>& node) { node->GetOrAdd<Host::LuaLooper>(); };
    startup.enterFishScripts = [] { Host::LuaManager::Instance()->EnterFish(); };
    startup.exitFishScripts = [] { Host::LuaManager::Instance()->ExitFish(); };
}

}  // namespace

void ShutdownScripting() { Host::LuaManager::Instance()->Destory(); }

void RegisterScripting() {
    engine::Register<Host::CommonInterfaceToLua, Host::LuaUIBase, Host::LuaLooper>();
    engine::RegisterWith<Host::EventMgr>(&DescribeEventMgr);
    engine::Register<Fish::LuaFishBase, Fish::LuaUtils, Fish::LuaComponent>();
    engine::Register<Fish::ILRManager, Fish::ILRBindings, Fish::ILRBehaviour, Fish::ILRDock, Fish::ILRUtility,
                     Fish::ILRWindow>();
    engine::ResourceManager::AddLocation(std::string(Host::LuaFishFileUtils::kScriptLocation) + "/", "fish/lua_app/");

    Fish::GameContext& game = Fish::GameContext::inst;
    game.loadLua = &LoadFishScripts;
    game.reloadLua = &Fish::LuaUtils::ReloadBundle;
    game.collectScriptGarbage = [] { Host::LuaManager::Instance()->LuaGC(); };
    game.startHotScripts = &StartHotScripts;

    // A call to free bundle memory also collects the scripts' garbage, as collectScriptGarbage
    // does for the game.
    Host::AssetBundleManager::onFreeMemory = {engine::kNoOwner, [] { Host::LuaManager::Instance()->LuaGC(); }};
    Host::HostContext::inst.luaUIConfig = &ScriptWindowTable;
    // The pointer is borrowed from the manager, which owns the state, and is null while there is
    // none. Callers should ask again instead of keeping it.
    Host::ScriptContext::inst.luaState = [] { return Host::LuaManager::Instance()->lua.get(); };
    ConnectStartup(Host::StartupContext::inst);
    Host::SdkContext& sdk = Host::SdkContext::inst;
    sdk.openUIAsyn = [](const std::string& name, const std::string& param) {
        // An empty parameter is passed as an empty Value, so the window does not receive an empty
        // string as if it were an argument.
        Host::UIManager::OpenUIAsyn(name, {}, param.empty() ? engine::Value() : engine::Value(param));
    };
    sdk.closeUI = [](const std::string& name) { Host::UIManager::CloseUI(name); };
}

}  // namespace Scripting
