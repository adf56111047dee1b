#pragma once

#include <string>

#include "engine/scene/hook.h"
#include "host/foundation/prelude.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace Host {

/// What the host's bridges ask of the script bridges, which lie above them.
struct ScriptContext {
    static ScriptContext inst;

    /// The script state; null until it runs.
    engine::Hook<LuaState*()> luaState{"ScriptContext.luaState"};
};

inline ScriptContext ScriptContext::inst;

}  // namespace Host
