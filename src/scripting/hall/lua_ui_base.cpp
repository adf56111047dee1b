/*
 * Forwards the steps of a window's life to shared script functions, with the window itself as
 * first argument. Whether a window takes part is settled when it is created: the flag set there
 * silences the later calls.
 */
#include "scripting/hall/lua_ui_base.h"

#include "engine/scene/registry.h"
#include "host/resources/ui/ui_manager.h"
#include "scripting/lua_manager.h"

namespace Host {

void LuaUIBase::Describe(Class<LuaUIBase>& c) {
    c.Base<UIBase>()
        .RuntimeField("luaScriptPath", &LuaUIBase::luaScriptPath)
        .ReadOnlyField("filterScript", &LuaUIBase::filterScript);
}

const LuaFunction& LuaUIBase::funcEnable() { return LuaManager::funcEnable; }
const LuaFunction& LuaUIBase::funcStart() { return LuaManager::funcStart; }
const LuaFunction& LuaUIBase::funcDisable() { return LuaManager::funcDisable; }

void LuaUIBase::OnWindowCreated() {
    if (LuaManager::Instance()->isEnterFish) {
        // Returning before the base class runs keeps the pair matched: OnWindowDestroyed skips its
        // base step for the same flag.
        filterScript = true;
        return;
    }
    UIBase::OnWindowCreated();
    if (const auto found = UIManager::LuaScriptConfigs.find(UIName()); found != UIManager::LuaScriptConfigs.end())
        luaScriptPath = found->second;
    // Runs after the lookup, so the script can already read luaScriptPath from the window.
    CallScript(LuaManager::funcAwake);
}

void LuaUIBase::OnWindowDestroyed() {
    if (filterScript) return;
    UIBase::OnWindowDestroyed();
    CallScript(LuaManager::funcDestroy);
}

void LuaUIBase::SetParam(const Value& objs) { CallScript(LuaManager::funcSetParam, {objs}); }

void LuaUIBase::CallScript(const LuaFunction& function, const ValueList& more) {
    // A step with no script function bound is skipped without an error.
    if (filterScript || !function) return;
    ValueList arguments{Value::OfObject(this)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    function.Call(arguments);
}

}  // namespace Host
