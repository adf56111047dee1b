/*
 * Looks the named global up afresh on each beat, so scripts may define, replace or remove it while
 * running.
 */
#include "scripting/lua_looper.h"

#include "engine/scene/registry.h"
#include "scripting/lua_manager.h"

namespace Host {

void LuaLooper::Describe(Class<LuaLooper>&) {}

void LuaLooper::Beat(const char* function) {
    LuaState* lua = LuaManager::Instance()->lua.get();
    if (!lua) return;
    if (const LuaFunction beat = lua->Globals().GetFunction(function)) beat.Call({});
}

}  // namespace Host
