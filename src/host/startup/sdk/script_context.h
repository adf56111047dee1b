#pragma once

#include <functional>
#include <string>

#include "host/foundation/prelude.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace Host {

/// What the host's bridges ask of the script bridges, which lie above them.
struct ScriptContext {
    static ScriptContext inst;

    /// The script state; null until it runs.
    std::function<LuaState*()> luaState = [] { return static_cast<LuaState*>(nullptr); };
};

inline ScriptContext ScriptContext::inst;

}  // namespace Host
