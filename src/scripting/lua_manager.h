#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/script/lua_state.h"
#include "host/foundation/core/singleton.h"
#include "scripting/lua_loaders.h"

namespace Host {

/// Settings of the script runtime, fixed on first use.
struct LuaConst {
    static const std::string& luaDir();
    static const std::string& bindingLuaDir();
    static inline const std::string osDir = "ZQ_Android";
    static const std::string& luaResDir();
    /// The socket modules are there for `require`.
    static inline bool openLuaSocket = true;
};

/// The one script state of the run, which the hall and the fish game share, and its two loaders: the hall's while the
/// hall is shown, the fish game's while the game is. Main thread only; scripts cannot reach it.
class LuaManager : public Singleton<LuaManager> {
public:
    /// Starts the state, runs "LuaInit.lua" from the hall's pack and keeps the window functions. `mb` hosts the
    /// scripts' routines. A script error is thrown, and the state then stays without its start script.
    void InitLuaManager(Ref<Component> mb, const std::string& findpath);
    void EnterFish();
    void ExitFish();
    void LuaGC();
    /// Through the active loader. Returns what the file returns.
    ValueList DoFile(const std::string& filename);
    /// None when there is no such global function.
    std::optional<ValueList> CallFunction(const std::string& funcName, const ValueList& args);
    void Close();

    LuaFileUtils& ActiveLoader() const {
        if (isEnterFish) return *fishloader;
        return *loader;
    }

    std::unique_ptr<LuaState> lua;
    Ref<Component> behaviour;
    std::unique_ptr<LuaLoader> loader = std::make_unique<LuaLoader>();
    std::unique_ptr<LuaFishFileUtils> fishloader = std::make_unique<LuaFishFileUtils>();
    bool isEnterFish = false;

    // The hall's window dispatcher, "LuaUIManager.*"; empty where the start script left one out.
    static inline LuaFunction funcAwake, funcEnable, funcStart, funcDisable, funcDestroy, funcSetParam;
};

}  // namespace Host
