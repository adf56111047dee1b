#pragma once

#include <optional>
#include <string>

#include "engine/script/lua_handles.h"
#include "host/resources/ui/ui_base.h"

namespace Host {

/// A hall window whose behaviour is all script: each step of its life goes to the dispatcher "LuaUIManager" of the
/// hall's scripts, with the window. One made while the fish game runs stays inert for good.
class LuaUIBase : public UIBase {
public:
    static void Describe(Class<LuaUIBase>& c);

    void SetParam(const Value& objs) override;

    /// The script registered for the window's name.
    std::optional<std::string> luaScriptPath;
    bool filterScript = false;

protected:
    void OnWindowCreated() override;
    void OnWindowDestroyed() override;

private:
    void OnEnable() override { CallScript(funcEnable()); }
    void OnStart() override { CallScript(funcStart()); }
    void OnDisable() override { CallScript(funcDisable()); }

    static const LuaFunction& funcEnable();
    static const LuaFunction& funcStart();
    static const LuaFunction& funcDisable();
    void CallScript(const LuaFunction& function, const ValueList& more = {});
};

}  // namespace Host
