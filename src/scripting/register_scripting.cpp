#include "scripting/register_scripting.h"

#include "engine/assets/resource_manager.h"
#include "engine/patch/modules.h"
#include "engine/scene/registry.h"
#include "host/foundation/host_context.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "scripting/hall/common_interface_to_lua.h"
#include "scripting/hot/ilr_behaviour.h"
#include "scripting/hot/ilr_manager.h"
#include "scripting/lua_manager.h"
#include "scripting/lua_utils.h"

namespace Scripting {
namespace {

using engine::Component;
using engine::Ref;

/// The fish game's scripts join the hall's state; a game that runs on its own starts one for them.
void LoadFishScripts() {
    Host::LuaManager& manager = *Host::LuaManager::Instance();
    if (!manager.lua) {
        manager.lua = std::make_unique<engine::LuaState>();
        manager.lua->SetLoader([&manager](const std::string& name) { return manager.ActiveLoader().ReadFile(name); });
        manager.lua->BindClasses();
        manager.EnterFish();
    }
    Fish::LuaUtils::InitBundle();
    Fish::Global::inst()->GetNode()->Add<Fish::LuaUtils>();
}

void StartHotScripts() {
    if (!Fish::ILRManager::Instance())
        engine::Modules::Create<Fish::ILRManager>(std::any(Fish::ILRManager::CreateParameters{true}));
    Fish::ILRManager::Instance()->StartGame();
}

}  // namespace

void RegisterScripting() {
    engine::Register<Host::CommonInterfaceToLua>();
    engine::Register<Fish::LuaFishBase, Fish::LuaUtils, Fish::LuaComponent>();
    engine::Register<Fish::ILRManager, Fish::ILRBindings, Fish::ILRBehaviour, Fish::ILRDock, Fish::ILRUtility>();
    engine::RegisterEnum<Fish::DockPosition>({{"Left", Fish::DockPosition::Left},
                                              {"Right", Fish::DockPosition::Right},
                                              {"Top", Fish::DockPosition::Top},
                                              {"Bottom", Fish::DockPosition::Bottom}});
    engine::ResourceManager::AddLocation(std::string(Host::LuaFishFileUtils::kScriptLocation) + "/", "fish/lua_app/");

    Fish::GameContext& game = Fish::GameContext::inst;
    game.loadLua = &LoadFishScripts;
    game.reloadLua = &Fish::LuaUtils::ReloadBundle;
    game.startHotScripts = &StartHotScripts;

    Host::SdkContext& host = Host::SdkContext::inst;
    host.initLuaManager = [](const Ref<Component>& mb, const std::string& findpath) {
        Host::LuaManager::Instance()->InitLuaManager(mb, findpath);
    };
    host.enterFish = [] { Host::LuaManager::Instance()->EnterFish(); };
    host.exitFish = [] { Host::LuaManager::Instance()->ExitFish(); };
    host.luaGC = [] { Host::LuaManager::Instance()->LuaGC(); };
    host.luaState = [] { return Host::LuaManager::Instance()->lua.get(); };
}

}  // namespace Scripting
