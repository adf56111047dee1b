/*
 * Owns the script state and chooses which loader feeds it. InitLuaManager builds both, runs the
 * start script and caches the window functions. EnterFish and ExitFish flip one flag, which the
 * loader callback reads at each load, so later requests go to the other loader while the state
 * itself stays. After Close, CallFunction returns none and DoFile throws.
 */
#include "scripting/lua_manager.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Host {
namespace {

constexpr const char* kStartScript = "LuaInit.lua";

LuaFunction FetchWindowFunction(LuaState& lua, const std::string& path) {
    LuaFunction function = lua.Globals().GetFunction(path);
    if (!function) Log::Warning("The scripts have no function {0}", path);
    return function;
}

}  // namespace

const std::string& LuaConst::luaDir() {
    // Built on the first call and then kept, so a data directory that changes later has no effect
    // here.
    static const std::string dir = Files::DataDir().string() + "/DirazoZO/Scripts/Lua";
    return dir;
}

const std::string& LuaConst::bindingLuaDir() {
    static const std::string dir = Files::DataDir().string() + "/DirazoZO/Scripts/Binding";
    return dir;
}

const std::string& LuaConst::luaResDir() {
    static const std::string dir = Files::DataDir().string() + "/" + osDir + "/Lua";
    return dir;
}

void LuaManager::InitLuaManager(Ref<Component> mb, const std::string& findpath) {
    Log::Info("lua InitLuaManager");
    behaviour = std::move(mb);
    fishloader = std::make_unique<LuaFishFileUtils>();
    loader = std::make_unique<LuaLoader>();
    lua = std::make_unique<LuaState>();
    isEnterFish = false;
    // The start script is read from this pack through the hall's loader, so the pack, the cleared
    // flag and the loader callback must be in place before DoFile.
    loader->SetLuaBundle();
    lua->SetLoader([this](const std::string& name) { return ActiveLoader().ReadFile(name); });
    LuaConst::openLuaSocket = true;
    lua->BindClasses();
    loader->searchPaths.push_back(findpath);

    lua->DoFile(kStartScript);
    // Fetched after the start script has had its chance to define them; a missing one gives a
    // warning and an empty handle.
    funcAwake = FetchWindowFunction(*lua, "LuaUIManager.Awake");
    funcEnable = FetchWindowFunction(*lua, "LuaUIManager.OnEnable");
    funcStart = FetchWindowFunction(*lua, "LuaUIManager.Start");
    funcDisable = FetchWindowFunction(*lua, "LuaUIManager.OnDisable");
    funcDestroy = FetchWindowFunction(*lua, "LuaUIManager.OnDestroy");
    funcSetParam = FetchWindowFunction(*lua, "LuaUIManager.SetParam");
}

void LuaManager::EnterFish() { isEnterFish = true; }

void LuaManager::ExitFish() { isEnterFish = false; }

void LuaManager::LuaGC() {
    if (lua) lua->CollectGarbage();
}

ValueList LuaManager::DoFile(const std::string& filename) {
    if (!lua) throw Error("The script state is not running");
    return lua->DoFile(filename);
}

std::optional<ValueList> LuaManager::CallFunction(const std::string& funcName, const ValueList& args) {
    // None means that nothing ran; a function that ran without results gives an empty list
    // instead.
    if (!lua) return std::nullopt;
    const LuaFunction function = lua->Globals().GetFunction(funcName);
    if (!function) {
        Log::Warning("The scripts have no function {0}", funcName);
        return std::nullopt;
    }
    return function.Call(args);
}

void LuaManager::Close() { lua.reset(); }

}  // namespace Host
