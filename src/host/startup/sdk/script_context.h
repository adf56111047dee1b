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

/// What the host's bridges and the hall's scripts ask of the services around them. Each owner fills in its own
/// entries.
struct ScriptContext {
    static ScriptContext inst;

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
    /// Null until the state runs.
    std::function<LuaState*()> luaState = [] { return static_cast<LuaState*>(nullptr); };
};

inline ScriptContext ScriptContext::inst;

}  // namespace Host
