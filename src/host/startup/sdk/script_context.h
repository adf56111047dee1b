#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/value.h"
#include "host/foundation/prelude.h"

namespace engine {
class Component;
class LuaState;
}  // namespace engine

namespace Host {

/// What the host and the hall's scripts ask of the script bridges and the plug-in manager, in both directions. Each
/// owner fills in its own entries.
struct ScriptContext {
    static ScriptContext inst;

    // The hall's scripts ask these of the plug-in manager. Only "Fish" is a plug-in.
    Callback<std::string> enterPlugins;
    std::function<bool(std::string)> checkPlugins = [](const std::string&) { return false; };
    Callback<std::string> dnPlugins;
    /// The scripts have set the hall up again after the plug-in was left.
    Callback<> initHallEnd;
    /// True when the lobby pack is downloaded; otherwise starts downloading it, once at a time.
    std::function<bool(std::string, std::string)> checkZipIsDown = [](const std::string&, const std::string&) {
        return false;
    };

    // Device services that the scripts ask for.
    /// The hall's atlas of that tag, or nil while it is not at hand.
    std::function<Value(std::string)> spriteAtlas = [](const std::string&) { return Value(); };
    /// Shows a rewarded video; the callback runs when it has been watched.
    Callback<Callback<>> showVideo;
    std::function<std::optional<std::string>()> videoInfo = [] { return std::optional<std::string>(); };
    /// Free storage in whole megabytes, as decimal text.
    std::function<std::string()> freeDiskSpace = [] { return std::string("0"); };
    /// The city that the location lookup found; empty until then.
    std::function<std::string()> address = [] { return std::string(); };

    // The script state, which the script bridges fill in.
    /// Starts the state with the host's entry object, and runs the hall's start script.
    Callback<Ref<Component>, std::string> initLuaManager;
    /// Switches the scripts' loader to the fish game's, and back.
    Callback<> enterFish, exitFish;
    Callback<> luaGC;
    /// Null until the state runs.
    std::function<LuaState*()> luaState = [] { return static_cast<LuaState*>(nullptr); };
};

inline ScriptContext ScriptContext::inst;

}  // namespace Host
