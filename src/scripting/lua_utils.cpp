/*
 * Connects game objects to the shared script state. LuaFishBase borrows the state from the manager
 * and runs the game's main script; LuaUtils adds per-object tables and listener lists, reached
 * through the static inst. A LuaComponent loads its file into a numbered table, sends its life
 * callbacks to functions of that table and removes it at the end. Events and messages arrive at
 * one relay each, which passes them to the script functions listed under the name.
 */
#include "scripting/lua_utils.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/core/events/event_center.h"
#include "plugin/net/net_center.h"
#include "scripting/lua_manager.h"

namespace Fish {
namespace {

constexpr const char* kMainScript = "app/Main.lua";
constexpr const char* kMainFunction = "Main";
constexpr const char* kTablePrefix = "FishLua.insts.table{0}";
// The file's first line goes on from the prefix's second one, so line numbers in errors are one higher.
constexpr const char* kTableChunkPrefix = "FishLua.insts['{0}'] = {{}}\nlocal this = FishLua.insts['{0}']";
// Drops every loaded module whose name begins with "app" and any one character: the game's own.
constexpr const char* kForgetAppModules = R"(
for name in pairs(package.loaded) do
    if type(name) == "string" and string.find(name, "app.") == 1 then package.loaded[name] = nil end
end)";

}  // namespace

void LuaFishBase::Describe(Class<LuaFishBase>& c) {
    c.Method("CallFunc", &LuaFishBase::CallFunc)
        .StaticField("inst", &LuaFishBase::inst)
        .StaticField("Instance", &LuaFishBase::Instance);
}

void LuaFishBase::OnCreate() {
    inst = this;
    Instance = this;
    // The main script registers its listeners through the bridge, so the bridge is active before it runs.
    if (auto* utils = dynamic_cast<LuaUtils*>(this)) LuaUtils::inst = utils;
    Host::LuaManager& manager = *Host::LuaManager::Instance();
    // Borrowed from the manager, which owns the state. It is set before the main script runs,
    // since that script may call back into functions that check it.
    luaState = manager.lua.get();
    if (!luaState) throw Error("The script state is not running");
    manager.ActiveLoader().searchPaths.push_back(Files::DataDir().string() + "/Lua/");
    // The game's loader serves names below "app/", so EnterFish has to come first; the hall's
    // loader would drop the folder and look for "main.lua" in its own pack.
    luaState->DoFile(kMainScript);
    if (const LuaFunction main = luaState->Globals().GetFunction(kMainFunction))
        main.Call();
    else
        Log::Warning("The scripts have no function {0}", kMainFunction);
}

void LuaFishBase::CallFunc(const std::string& func, const Value& obj) {
    if (!luaState) return;
    if (const LuaFunction function = luaState->Globals().GetFunction(func)) function.Call({obj});
}

void LuaUtils::OnEnable() {
    inst = this;
    if (luaState) luaState->Globals().Set("FishLua.isHW", false);
}

// Stops the static calls that test inst; the base class's field of the same name is separate and
// stays set.
void LuaUtils::OnDisable() { inst = nullptr; }

std::optional<std::string> LuaUtils::DoFile(const std::string& filePath, const Ref<Node>& go) {
    if (!inst || !inst->luaState) return std::nullopt;
    if (HasTable(go, filePath)) {
        Log::Error("lua existed");
        return std::nullopt;
    }
    tables[go];
    // Taken before the file runs, as the file may call DoFile itself: if this one gets 7, the
    // nested one gets 8. The path is then "FishLua.insts.table7", and the chunk prefix creates
    // that entry and binds it to `this`.
    const int number = tableIndex++;
    const std::string tableName = Format("table{0}", number), path = Format(kTablePrefix, number);
    inst->luaState->DoFile(filePath, Format(kTableChunkPrefix, tableName));
    LuaTable table = inst->luaState->Globals().GetTable(path);
    if (!table) Log::Warning("The scripts have no table {0}", path);
    // The file may have made and removed tables of this object as it ran, and so have dropped its list.
    tables[go].push_back({filePath, path, table});
    return path;
}

bool LuaUtils::HasTable(const Ref<Node>& go, const std::string& filePath) {
    const auto found = tables.find(go);
    return found != tables.end() && std::ranges::any_of(found->second, [&](const TableComponent& record) {
               return record.filePath == filePath;
           });
}

LuaTable LuaUtils::GetTable(const Ref<Node>& go, const std::string& filePath) {
    const auto found = tables.find(go);
    if (found == tables.end()) return {};
    // Part of the path is enough, unlike in HasTable: "Shop" finds "app/ui/Shop.lua". The oldest
    // match wins.
    for (const TableComponent& record : found->second)
        if (record.filePath.find(filePath) != std::string::npos) return record.table;
    return {};
}

// Here className is a table path as DoFile returned it, such as "FishLua.insts.table7", not a file
// name.
void LuaUtils::RemoveTable(const Ref<Node>& go, const std::string& className) {
    if (!inst || !inst->luaState) return;
    const auto found = tables.find(go);
    if (found == tables.end()) return;
    std::vector<TableComponent>& records = found->second;
    const auto record =
        std::ranges::find_if(records, [&](const TableComponent& one) { return one.tablePath == className; });
    if (record == records.end()) return;
    // The global is cleared first, because erase invalidates the record that holds its path.
    inst->luaState->Globals().Set(record->tablePath, Value());
    records.erase(record);
    if (records.empty()) tables.erase(found);
}

void LuaUtils::Call(const std::string& func, const Value& obj) {
    if (inst && inst->luaState) inst->CallFunc(func, obj);
}

bool LuaUtils::AddListener(Listeners& listeners, const std::string& key, const LuaFunction& func) {
    std::vector<LuaFunction>& functions = listeners[key];
    if (std::ranges::find(functions, func) == functions.end()) functions.push_back(func);
    return true;
}

// The result tells the caller whether to unsubscribe the relay. With two functions under a key,
// removing the first gives false and removing the second gives true. An empty func gives true even
// for an unknown key, while a given func under an unknown key gives false.
bool LuaUtils::RemoveListener(Listeners& listeners, const std::string& key, const LuaFunction& func) {
    const auto found = listeners.find(key);
    if (!func) {
        if (found != listeners.end()) listeners.erase(found);
        return true;
    }
    if (found == listeners.end()) return false;
    std::erase(found->second, func);
    if (!found->second.empty()) return false;
    listeners.erase(found);
    return true;
}

void LuaUtils::ListenEvent(const std::string& evt, const LuaFunction& func) {
    if (!inst) return;
    AddListener(inst->_events, evt, func);
    EventCenter::ListenCS(evt, {inst, &LuaUtils::OnEventRelay});
}

void LuaUtils::IgnoreEvent(const std::string& evt, const LuaFunction& func) {
    if (inst && RemoveListener(inst->_events, evt, func)) EventCenter::IgnoreCS(evt, {inst, &LuaUtils::OnEventRelay});
}

void LuaUtils::TriggerEvent(const std::string& evt, const ValueList& args) { EventCenter::Trigger(evt, args); }

void LuaUtils::ListenMessage(const std::string& cmd, const LuaFunction& func) {
    if (!inst) return;
    AddListener(inst->_msgs, cmd, func);
    NetCenter::ListenCS(cmd, {inst, &LuaUtils::OnMessageRelay});
}

void LuaUtils::IgnoreMessage(const std::string& cmd, const LuaFunction& func) {
    if (inst && RemoveListener(inst->_msgs, cmd, func)) NetCenter::IgnoreCS(cmd, {inst, &LuaUtils::OnMessageRelay});
}

void LuaUtils::OnEventRelay(const std::string& evt, const ValueList& args) {
    const auto found = _events.find(evt);
    if (found == _events.end()) return;
    // A copy, because a called function may add or remove listeners, which could invalidate a loop
    // over the stored list. One removed during the round is still called in it.
    const std::vector<LuaFunction> snapshot = found->second;
    // The arguments travel as one value: for {1, 2} the function gets a single list, not two
    // parameters.
    for (const LuaFunction& function : snapshot) function.Call({Value(args)});
}

void LuaUtils::OnMessageRelay(const std::string& cmd, const std::string& message) {
    const auto found = _msgs.find(cmd);
    if (found == _msgs.end()) return;
    const std::vector<LuaFunction> snapshot = found->second;
    for (const LuaFunction& function : snapshot) function.Call({message});
}

void LuaUtils::Reset() {
    if (!inst) return;
    // Forgotten modules are loaded again at the next require. The per-object tables are left alone
    // here.
    if (inst->luaState) inst->luaState->DoString(kForgetAppModules, "reset");
    // Both loops take the names from the maps, so the maps are cleared after them.
    for (const auto& [evt, functions] : inst->_events) EventCenter::IgnoreCS(evt, {inst, &LuaUtils::OnEventRelay});
    for (const auto& [cmd, functions] : inst->_msgs) NetCenter::IgnoreCS(cmd, {inst, &LuaUtils::OnMessageRelay});
    inst->_events.clear();
    inst->_msgs.clear();
}

void LuaUtils::InitBundle() {
    // The packs are mounted by the patch framework here, so the asset layer hands out none of its own.
    Host::LuaFileUtils& loader = Host::LuaManager::Instance()->ActiveLoader();
    loader.beZip = true;
    // A null pack is a valid entry, which ReadZipFile treats as absent. The entries go to
    // whichever loader is active at the call.
    loader.AddSearchBundle("lua_binding", nullptr);
    loader.AddSearchBundle("lua_app", nullptr);
}

void LuaComponent::Describe(Class<LuaComponent>& c) {
    c.OptionalField("luafile", &LuaComponent::luafile)
        .RuntimeField("className", &LuaComponent::className)
        .Method("Init", &LuaComponent::Init);
}

// Stays empty when the bridge is not running or the object already has a table of this file. Hooks
// and removal are then skipped, so a duplicate component leaves the first one's table alone.
void LuaComponent::OnCreate() { className = LuaUtils::DoFile(luafile, GetNode()); }

void LuaComponent::Init(const Value&) { CallHook("{0}.Awake"); }

void LuaComponent::OnDestroy() {
    // Called before the removal, which clears the global that the hook's path leads through.
    CallHook("{0}.OnDestroy");
    if (className) LuaUtils::RemoveTable(GetNode(), *className);
}

void LuaComponent::CallHook(std::string_view format) const {
    // With "FishLua.insts.table7" and "{0}.Start" this calls "FishLua.insts.table7.Start" with the
    // node; a table without that function is passed over.
    if (className) LuaUtils::Call(Format(format, *className), GetNode());
}

}  // namespace Fish
