/*
 * Checks the bridge between the fish game's Lua scripts and the C++ side: tables made per object,
 * script components, events, server messages, button clicks and the reset. The tests run short Lua
 * pieces in the state of the shared LuaManager, act from C++ or from Lua, and look at what came of
 * it. Listeners usually append to the global Lua list `heard`, which a test must create before
 * anything writes to it or Heard reads it. Messages go in through NetCenter::OnRecv, and Update is
 * called before the list is read.
 */
#include "scripting/lua_utils.h"

#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "plugin/core/events/event_center.h"
#include "plugin/net/net_center.h"
#include "scripting/lua_manager.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

using namespace Fish;
using testing::ElementsAre;

namespace {

/// The fish game started on a stage, with its bridge and the sample scripts.
class LuaUtilsTest : public FishStage {
protected:
    LuaState& Lua() { return *Host::LuaManager::Instance()->lua; }
    // Gives the first value the source returns, or a nil value when it returns nothing, so
    // statements and expressions can share this helper.
    Value Run(const std::string& source) {
        const ValueList results = Lua().DoString(source, "test");
        return results.empty() ? Value() : results.front();
    }
    /// What the script listeners have written to the global `heard`, in order.
    std::string Heard() { return Run("return table.concat(heard, ' ')").AsText(); }
};

// Scripts build a pending credit of their own, name the events that release one, and play a sound on the channel of
// their choice.
TEST_F(LuaUtilsTest, ScriptsBuildCreditsNameTheirEventsAndPlayOnAChannel) {
    const ValueList results = Lua().DoString(R"(
        local credit = HandlerPlayerProperty.Property.New(2.5, 500, 101, 7)
        local played = AudioManagerWithMixer.Instance:PlayBasic("Assets/DirazoZO/ABRes/Audio/none.mp3",
                                                                AudioMixerGroupType.EFFECT, nil, false, nil, 1, 1, 0)
        return PropertyEvents.event_add_property, PropertyEvents.event_add_property_lua, credit.count, credit.evtId,
               credit.duration, credit.itemId
    )",
                                             "test");
    ASSERT_EQ(results.size(), 6u);
    EXPECT_EQ(results[0].AsText(), "event_add_property");
    EXPECT_EQ(results[1].AsText(), "event_add_property_lua");
    EXPECT_EQ(results[2].AsText(), "500");
    EXPECT_EQ(results[3].AsText(), "7");
    EXPECT_EQ(results[4].AsText(), "2.5");
    EXPECT_EQ(results[5].AsText(), "101");
}

TEST_F(LuaUtilsTest, GivesEachObjectItsOwnNumberedTable) {
    ASSERT_TRUE(LuaUtils::inst);
    const Ref<Node> first = Node::Create("first"), second = Node::Create("second");
    const std::optional<std::string> a = LuaUtils::DoFile("app/Welcome.lua", first);
    // tableIndex holds the next number to give out, so the table just made has the one before it.
    const int number = LuaUtils::tableIndex - 1;
    EXPECT_EQ(a, Format("FishLua.insts.table{0}", number));
    EXPECT_TRUE(LuaUtils::HasTable(first, "app/Welcome.lua"));
    // HasTable takes the path of the file, GetTable the bare name: "app/Welcome.lua" is found as
    // "Welcome".
    EXPECT_TRUE(LuaUtils::GetTable(first, "Welcome"));
    EXPECT_FALSE(LuaUtils::GetTable(second, "Welcome"));

    // A second run of the same file for the same object is refused with this error and gives no
    // table name.
    ExpectError("lua existed");
    EXPECT_EQ(LuaUtils::DoFile("app/Welcome.lua", first), std::nullopt);
    LuaUtils::RemoveTable(first, *a);
    EXPECT_FALSE(LuaUtils::HasTable(first, "app/Welcome.lua"));
    // Removing the table also clears its global entry, so the name no longer leads to anything.
    EXPECT_TRUE(Lua().Globals().Get(*a).IsNil());
    // Numbers are not reused after a removal, and the refused run took none, so the next table
    // gets number + 1.
    EXPECT_EQ(LuaUtils::DoFile("app/Welcome.lua", second), Format("FishLua.insts.table{0}", number + 1));
}

// A file may make a table of its object's own as it runs, and drop it again; the file's own table is still recorded.
TEST_F(LuaUtilsTest, AFileThatMakesAndDropsATableOfItsObjectKeepsItsOwn) {
    Host::LuaManager& manager = *Host::LuaManager::Instance();
    // Serves app/Outer.lua from memory and passes other names on to the active loader, so the
    // inner app/Welcome.lua is still the real file.
    Lua().SetLoader([&manager](const std::string& name) -> std::optional<std::string> {
        if (name == "app/Outer.lua")
            return "local inner = LuaUtils.DoFile('app/Welcome.lua', probe)\nLuaUtils.RemoveTable(probe, inner)";
        return manager.ActiveLoader().ReadFile(name);
    });
    const Ref<Node> node = Node::Create("probe");
    // The outer script reads this global while it runs, so it has to be set before DoFile.
    Lua().Globals().Set("probe", Value::OfObject(node));
    const std::optional<std::string> outer = LuaUtils::DoFile("app/Outer.lua", node);
    ASSERT_TRUE(outer);
    EXPECT_TRUE(LuaUtils::HasTable(node, "app/Outer.lua"));
    EXPECT_FALSE(LuaUtils::HasTable(node, "app/Welcome.lua"));
    EXPECT_TRUE(LuaUtils::GetTable(node, "Outer"));
    LuaUtils::RemoveTable(node, *outer);
    // With its last table gone, the object's entry leaves the map too, rather than staying behind
    // empty.
    EXPECT_FALSE(LuaUtils::tables.contains(node));
    // From here on, app/Outer.lua is no longer served from memory.
    Lua().SetLoader([&manager](const std::string& name) { return manager.ActiveLoader().ReadFile(name); });
}

TEST_F(LuaUtilsTest, AScriptComponentHearsItsObjectsLife) {
    Run(R"(heard = {}
           package.loaded["app/Probe"] = nil)");
    const Ref<Node> node = Node::Create("probe");
    // The node is off while the component is added, which leaves time to set luafile before the
    // switch-on runs the file and fills className.
    node->SetActive(false);
    const Ref<LuaComponent> script = node->Add<LuaComponent>();
    script->luafile = "app/Welcome.lua";
    node->SetActive(true);
    ASSERT_TRUE(script->className);
    // The functions are added to the table after the file has run, and are still called. Format
    // puts the table's global name in place of {0}.
    Run(Format(R"({0}.OnDisable = function(go) table.insert(heard, "off " .. go.name) end
                  {0}.OnDestroy = function(go) table.insert(heard, "gone " .. go.name) end)",
               *script->className));
    node->SetActive(false);
    // A copy of the name is needed, because the component goes away with its node.
    const std::string table = *script->className;
    DestroyImmediate(node);
    // The node was already off when destroyed, so "off" is heard once and not again before "gone".
    EXPECT_EQ(Heard(), "off probe gone probe");
    EXPECT_TRUE(Lua().Globals().Get(table).IsNil());
}

TEST_F(LuaUtilsTest, RelaysEventsOnceForEachFunctionAfterTheProgramsListeners) {
    // Once is registered twice to show that it runs once per event. Leaving removes itself in the
    // middle of a round, which must not skip the listener after it.
    Run(R"(heard = {}
           function Once(args) table.insert(heard, "once " .. args[1]) end
           function Leaving(args) table.insert(heard, "leaving") LuaUtils.IgnoreEvent("probe", Leaving) end
           LuaUtils.ListenEvent("probe", Once)
           LuaUtils.ListenEvent("probe", Once)
           LuaUtils.ListenEvent("probe", Leaving)
           LuaUtils.ListenEvent("probe", function(args) table.insert(heard, "last") end))");
    Object owner;
    // Registered after the script listeners, yet heard before them.
    EventCenter::Listen("probe", DynamicCallback{&owner, [&](const ValueList&) { Run("table.insert(heard, 'c++')"); }});
    Run("LuaUtils.TriggerEvent('probe', {7})");
    EXPECT_EQ(Heard(), "c++ once 7 leaving last");
    Run("LuaUtils.TriggerEvent('probe', {8})");
    EXPECT_EQ(Heard(), "c++ once 7 leaving last c++ once 8 last");

    // Passing nil instead of a function drops the remaining script listeners of this event; the
    // C++ listener stays.
    Run("LuaUtils.IgnoreEvent('probe', nil)");
    Run("LuaUtils.TriggerEvent('probe', {9})");
    EXPECT_EQ(Heard(), "c++ once 7 leaving last c++ once 8 last c++");
}

TEST_F(LuaUtilsTest, HandsServerMessagesOnAsText) {
    Run(R"(heard = {}
           LuaUtils.ListenMessage("probe_msg", function(text) table.insert(heard, text) end))");
    NetCenter::OnRecv(Json::Parse(R"({"cmd":"probe","result":{"action":"msg","n":1}})"));
    NetCenter::Update();
    EXPECT_EQ(Heard(), R"({"cmd":"probe","result":{"action":"msg","n":1}})");
}

// No handler of the game's own listens to the guild's answers or to the scratch card, so only a script hears them:
// it turns a keyed message into its record through the factory and builds a keyless one by the record's name.
TEST_F(LuaUtilsTest, ScriptsTurnTheMessagesOnlyTheyHearIntoRecords) {
    Run(R"(local cjson = require "cjson"
           heard = {}
           LuaUtils.ListenMessage("fish_union_apply", function(text)
               local record = MsgBase.Convert("fish_union_apply", cjson.decode(text))
               table.insert(heard, "union " .. record.unionId .. " code " .. record.code)
           end)
           LuaUtils.ListenMessage("game_happy_scratch_off", function(text)
               local record = MsgHappyScratchOff.New(cjson.decode(text))
               table.insert(heard, "scratched " .. record.bonus .. " left " .. record.remain)
           end))");
    // The parts may hold underscores themselves: "fish_union" and "apply" make "fish_union_apply",
    // and "game" with "happy_scratch_off" makes "game_happy_scratch_off".
    NetCenter::OnRecv(Json::Parse(R"({"cmd":"fish_union","result":{"action":"apply","code":3,"unionId":42}})"));
    NetCenter::OnRecv(
        Json::Parse(R"({"cmd":"game","result":{"action":"happy_scratch_off","bonus":500,"remain":2,"code":0}})"));
    NetCenter::Update();
    // One Update hands out both messages, in the order they were received.
    EXPECT_EQ(Heard(), "union 42 code 3 scratched 500 left 2");
}

TEST_F(LuaUtilsTest, AResetForgetsTheGamesModulesAndListenersButKeepsTheNumbering) {
    Run(R"(heard = {}
           package.loaded["hall/kept"] = true
           LuaUtils.ListenEvent("probe", function() table.insert(heard, "x") end))");
    // Without this check, the nil after the reset would prove nothing, as the module might never
    // have been loaded.
    ASSERT_FALSE(Run("return package.loaded['app/Welcome']").IsNil());
    const int next = LuaUtils::tableIndex;
    LuaUtils::Reset();
    EXPECT_TRUE(Run("return package.loaded['app/Welcome']").IsNil());
    EXPECT_FALSE(Run("return package.loaded['hall/kept']").IsNil());
    Run("LuaUtils.TriggerEvent('probe', {})");
    EXPECT_EQ(Heard(), "");
    // The numbering goes on, so a table made after the reset cannot get the name of an earlier
    // one.
    EXPECT_EQ(LuaUtils::tableIndex, next);
    Run("require 'app/Welcome'");
    EXPECT_FALSE(Run("return package.loaded['app/Welcome']").IsNil());
}

TEST_F(LuaUtilsTest, BindsOneListenerToAButton) {
    const Ref<Node> root = Build("{children: {ok: {use: button, size: [100, 40]}}}");
    Run("heard = {}");
    const LuaFunction first = Run("return function(x) table.insert(heard, 'first ' .. x) end").As<LuaFunction>(),
                      second = Run("return function(x) table.insert(heard, 'second ' .. x) end").As<LuaFunction>();
    LuaUtils::BindButton(root, "ok", first, "a");
    // Binding again replaces the first function and its argument, so one press is heard once, as
    // "second b".
    LuaUtils::BindButton(root, "ok", second, "b");
    Step();
    Press(root->At("ok"));
    EXPECT_EQ(Heard(), "second b");
}

}  // namespace
