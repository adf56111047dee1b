#pragma once

#include <string>

#include "engine/scene/hook.h"
#include "plugin/hud/docks/dock.h"

namespace Fish {

class DockLua;

/// What a script dock asks of the plug-in's scripts. The script bridge puts each step in place.
struct ScriptDockContext {
    static ScriptDockContext inst;

    /// Loads a script as a new instance table bound to the node, and gives the table's path: empty when the script
    /// state is missing or the script is bound to the node already.
    engine::Hook<std::string(const Ref<Node>& node, const std::string& scriptPath)> doFile{"ScriptDockContext.doFile"};
    /// Calls "<table path>.<step>" with the dock.
    engine::Hook<void(const std::string& function, const Ref<DockLua>& dock)> call{"ScriptDockContext.call"};
    /// Unbinds the table from the node.
    engine::Hook<void(const Ref<Node>& node, const std::string& tablePath)> removeTable{
        "ScriptDockContext.removeTable"};
};

/// A side button that a plug-in script drives: its lifecycle goes on to the script's table.
class DockLua : public Dock {
public:
    static void Describe(Class<DockLua>& c);
    DockLua() : Dock("", "", Position::Left, 9, false) {}

    /// Binds the script and calls its table's "Awake".
    void Init(const std::string& scriptPath);
    /// The scripts' way to add a dock to the current manager. It asks for no layout.
    static void AddDock(std::string bundleName, std::string prefabName, int pos, int order, bool visible,
                        std::string scriptPath);

    /// The path of the script's table; empty when none is bound.
    std::string className;

private:
    void OnStart() override { Call("Start"); }
    void OnEnable() override { Call("OnEnable"); }
    void OnDisable() override { Call("OnDisable"); }
    void OnDestroy() override;
    void Call(const char* step);
};

}  // namespace Fish
