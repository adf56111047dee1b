/*
 * Lets plug-in scripts add side buttons: AddDock fills in a DockLua on the manager's node and
 * binds its script, after which lifecycle steps go to the script's table, found through className.
 */
#include "plugin/hud/docks/dock_lua.h"

#include "engine/scene/registry.h"

namespace Fish {

ScriptDockContext ScriptDockContext::inst;

void DockLua::Describe(Class<DockLua>& c) {
    c.Base<Dock>()
        .RuntimeField("className", &DockLua::className)
        .Method("Init", &DockLua::Init)
        .Static("AddDock", &AddDock);
}

void DockLua::Init(const std::string& scriptPath) {
    className = ScriptDockContext::inst.doFile(GetNode(), scriptPath);
    Call("Awake");
}

void DockLua::AddDock(std::string bundleName, std::string prefabName, int pos, int order, bool visible,
                      std::string scriptPath) {
    if (!DockManager::inst) return;
    const Ref<DockLua> dock = DockManager::inst->GetNode()->Add<DockLua>();
    dock->bundleName = std::move(bundleName);
    dock->prefabName = std::move(prefabName);
    // Keeps a script's number inside the enum: -1 becomes 0, and anything past BottomBig becomes
    // BottomBig.
    dock->pos = static_cast<Position>(std::clamp(pos, 0, static_cast<int>(Position::BottomBig)));
    dock->order = order;
    dock->visible = visible;
    // Comes last, so the script's "Awake" sees the fields already set.
    dock->Init(scriptPath);
}

// A dock whose script did not bind has no table to call.
void DockLua::Call(const char* step) {
    if (!className.empty()) ScriptDockContext::inst.call(className + "." + step, Ref<DockLua>(this));
}

void DockLua::OnDestroy() {
    // Has to come before removeTable, while the script's table is still bound.
    Call("OnDestroy");
    if (!className.empty()) ScriptDockContext::inst.removeTable(GetNode(), className);
}

}  // namespace Fish
