/*
 * Runs the hot module's Lua classes under an ILRManager and checks what passes between them and
 * the C++ around them. Messages go in through NetCenter, where OnRecv takes them and Update hands
 * them to the listeners, and events go in through EventCenter; the outcome is read back from scene
 * nodes, Lua globals or the log. Later tests go below the manager, to the behaviours, docks,
 * windows and adapted methods that tie a node or a call to a class named in Lua. The Lua state is
 * shared by the program and the module, so several tests check which names and records the two
 * have in common.
 */
#include <gmock/gmock.h>

#include "engine/patch/modules.h"
#include "engine/ui/canvas.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/global.h"
#include "plugin/messages/union_records.h"
#include "plugin/net/net_center.h"
#include "scripting/hot/ilr_behaviour.h"
#include "scripting/hot/ilr_manager.h"
#include "scripting/hot/ilr_register.h"
#include "scripting/hot/ilr_window.h"
#include "scripting/lua_manager.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

using namespace Fish;
using testing::HasSubstr;

namespace {

// Holds no manager of its own: a test that needs the module calls Start, and one that only needs
// nodes or a constructor leaves it out.
class HotModuleTest : public FishStage {
protected:
    // The stage comes up first and the module system is initialized on it, so Start may create a
    // manager from the first line of a test.
    void Boot() override {
        FishStage::Boot();
        Modules::Initialize(Global::inst(), {});
    }
    // Pairs with the Initialize in Boot, which runs again for the next test.
    void TearDown() override { Modules::Shutdown(); }

    // The parameters travel in a std::any, so the type has to be exactly CreateParameters; the
    // compiler does not catch a wrong one. The manager is returned already started, and a test may
    // call StartGame on it once more.
    Ref<ILRManager> Start() {
        const Ref<ILRManager> manager = Modules::Create<ILRManager>(std::any(ILRManager::CreateParameters{true}));
        manager->StartGame();
        return manager;
    }
    LuaState& Lua() { return *Host::LuaManager::Instance()->lua; }
};

// The any holds an int, which compiles like the right parameter, so the refusal can only come at
// run time from the constructor.
TEST_F(HotModuleTest, RefusesAnyOtherCreationParameter) {
    EXPECT_THAT([] { ILRManager manager(std::any(42)); },
                testing::ThrowsMessage<Error>("ILRManager create param is invalid."));
}

// The same name is looked up in two places: HotGame.Main is among the manager's types, while
// HotGame is nil in the globals, both after the start and after the module has handled a message
// and an event. The three rooms of the message give the board its name, "Rooms 3".
TEST_F(HotModuleTest, StartsTheModuleWhichHearsEventsAndMessagesInAnEnvironmentOfItsOwn) {
    const Ref<ILRManager> manager = Start();
    EXPECT_THAT(manager->GameAssemblyTypes, testing::Contains("HotGame.Main"));
    EXPECT_TRUE(Lua().Globals().Get("HotGame").IsNil());

    NetCenter::OnRecv(Json::Parse(R"({"cmd":"room_list","result":{"rooms":[{"rid":1},{"rid":2},{"rid":3}]}})"));
    NetCenter::Update();
    EventCenter::Trigger("login_finish");
    EXPECT_TRUE(Scene::Find("/Rooms 3"));
    EXPECT_TRUE(Lua().Globals().Get("HotGame").IsNil()) << "the module's names stay in its own environment";
}

// No handler of the game's own listens to the guild's answers: the module is handed their record, the same one that
// a listener of the program gets when both listen, and the message itself for a key that has no record.
TEST_F(HotModuleTest, TheModuleIsHandedTheKeysRecordOrTheMessage) {
    // The listening keys join the command and the action: "fish_union" with "apply" is heard as
    // "fish_union_apply", and "probe" with "msg" as "probe_msg".
    Start();
    // The script notes the code before it overwrites it, so the text says 3 while the record is
    // left holding 5. That 5 is what the C++ listener's pointer must show, although its own view
    // of the record is const.
    Lua().DoString(R"(hotHeard = {}
        ILRBindings.ListenMessage("fish_union_apply", function(record)
            table.insert(hotHeard, "union " .. record.unionId .. " code " .. record.code)
            record.code = 5
        end)
        ILRBindings.ListenMessage("probe_msg", function(message) table.insert(hotHeard, "probe " .. message.result.n) end))",
                   "test");
    std::vector<std::shared_ptr<const MsgUnionApply>> kept;
    const Object ear;
    NetCenter::Listen("fish_union_apply",
                      {&ear, [&](std::shared_ptr<const MsgUnionApply> record) { kept.push_back(record); }});
    NetCenter::OnRecv(Json::Parse(R"({"cmd":"fish_union","result":{"action":"apply","code":3,"unionId":42}})"));
    NetCenter::OnRecv(Json::Parse(R"({"cmd":"probe","result":{"action":"msg","n":7}})"));
    // Both messages are delivered here, in the order they were received, which the joined text
    // relies on.
    NetCenter::Update();

    EXPECT_EQ(Lua().DoString("return table.concat(hotHeard, ' ')", "test").at(0).AsText(), "union 42 code 3 probe 7");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->code, 5) << "the program and the module share the one record built for the message";
}

TEST_F(HotModuleTest, AModuleStartedAgainHearsEachEventOnce) {
    // Were the listeners of the first start still active beside those of the second, one
    // login_finish would put up two boards. Counting the roots shows that, where finding one by
    // name would not.
    const Ref<ILRManager> manager = Start();
    manager->StartGame();
    NetCenter::OnRecv(Json::Parse(R"({"cmd":"room_list","result":{"rooms":[{"rid":1}]}})"));
    NetCenter::Update();
    EventCenter::Trigger("login_finish");
    Step();
    const auto boards =
        std::ranges::count_if(Scene::Roots(), [](const Ref<Node>& root) { return root && root->Name() == "Rooms 1"; });
    EXPECT_EQ(boards, 1);
}

// A wrong number of arguments ends in std::out_of_range: one is refused for _createBehaviour, and
// one is refused for _updateFun, which runs with none.
TEST_F(HotModuleTest, ChecksTheArgumentsOfAnEntryMethod) {
    const Ref<ILRManager> manager = Start();
    EXPECT_THROW(manager->_createBehaviour->Invoke(Value()), std::out_of_range);
    EXPECT_THROW(manager->_updateFun->Invoke(ValueList{1}), std::out_of_range);
    EXPECT_NO_THROW(manager->_updateFun->Invoke());
}

TEST_F(HotModuleTest, ABehaviourWithoutAClassStaysIdleUntilAwoken) {
    Start();
    Lua().DoString("hotTold = {}", "test");
    const LuaTable module = Lua().Globals();  // The module's Main sees the globals through its environment.
    (void)module;
    const Ref<Node> node = Node::Create("driven");
    const Ref<ILRBehaviour> behaviour = node->Add<ILRBehaviour>();
    behaviour->AwakeBehaviour("HotGame.RoomBoard");
    // The second awakening changes nothing, and the error names the class that was kept. The
    // dock's error below names the class that was refused instead.
    ExpectError("ILRBehaviour HotGame.RoomBoard is initialized.");
    behaviour->AwakeBehaviour("HotGame.Other");
    EXPECT_EQ(behaviour->ClassName, "HotGame.RoomBoard");

    const Ref<ILRDock> dock = Node::Create("dock")->Add<ILRDock>();
    dock->InitDock("HotGame.RoomBoard", "ui_dock", "board", Dock::Position::Right, 3, true);
    ExpectError("ILRDock HotGame.Second is initialized.");
    dock->InitDock("HotGame.Second", "ui_other", "other", Dock::Position::Left, 9, false);
    // The prefab and order of the first call remain, not "other" and 9.
    EXPECT_EQ(dock->prefabName, "board");
    EXPECT_EQ(dock->order, 3);
}

TEST_F(HotModuleTest, FindsCachedObjectsByNameOrIndex) {
    const Ref<Node> node = Node::Create("cache"), kept = Node::Create("kept"), gone = Node::Create("gone");
    const Ref<ILRBehaviour> behaviour = node->Add<ILRBehaviour>();
    // The destroyed node keeps its slot, so the list still has two entries and index 2 is the
    // first past the end. By name, the destroyed entry counts as not found.
    behaviour->CacheObjects = {kept, gone};
    DestroyImmediate(gone);
    EXPECT_EQ(behaviour->GetCacheObject("kept"), kept);
    EXPECT_FALSE(behaviour->GetCacheObject("gone"));
    EXPECT_FALSE(behaviour->GetCacheObjectAt(-1));
    EXPECT_FALSE(behaviour->GetCacheObjectAt(2));
    EXPECT_EQ(behaviour->GetCacheObjectAt(0), kept);
    EXPECT_TRUE(WasLogged("Not found cached game object by name: gone"));
    EXPECT_TRUE(WasLogged("Not found cached game object by index: -1"));
    EXPECT_TRUE(WasLogged("Not found cached game object by index: 2"));
}

// The last argument of AdaptMethod says whether the class may lack the method. If it may not, the
// first Invoke throws and later ones return nil; if it may, ShouldInvokeBase tells the caller to
// do the base's work.
TEST_F(HotModuleTest, AnAdaptedMethodFailsOnceWhenRequiredAndFallsBackWhenNot) {
    const Ref<ILRManager> manager = Start();
    const LuaTable window = Lua()
                                .DoString(R"(return {__typename = "HotGame.Window", __base = "UIWindow",
                                 OnCreate = function(self, n) return n + 1 end})",
                                          "test")
                                .at(0)
                                .As<LuaTable>();
    // The count of 1 covers n but not self: Invoke({4}) puts the 4 in n, and the result is 4 + 1 =
    // 5.
    AdaptMethod create(*manager->ILRDomain_, window, "OnCreate", 1, false);
    EXPECT_EQ(create.Invoke({4}).AsInteger(), 5);

    AdaptMethod refresh(*manager->ILRDomain_, window, "OnRefresh", 0, false);
    EXPECT_FALSE(refresh.ShouldInvokeBase());
    EXPECT_THAT(
        [&] { refresh.Invoke({}); },
        testing::ThrowsMessage<Error>("Can't find the hotfix method: HotGame.Window.OnRefresh:UIWindow, paramCount=0"));
    EXPECT_TRUE(refresh.Invoke({}).IsNil());

    AdaptMethod sort(*manager->ILRDomain_, window, "OnSortDepth", 1, true);
    EXPECT_TRUE(sort.ShouldInvokeBase());
    EXPECT_TRUE(sort.Invoke({1}).IsNil());
    EXPECT_TRUE(sort.ShouldInvokeBase());
}

TEST_F(HotModuleTest, ABuildWithSymbolsNamesTheModulesSourceInItsErrors) {
    ASSERT_TRUE(ILRManager::kDebugBuild) << "the tests are built unoptimised";
    const Ref<ILRManager> manager = Start();
    EXPECT_TRUE(manager->_pdbStream.has_value());
    // Takes the Lua function itself, not the manager's _createBehaviour, so the two nils get as
    // far as the script and the error comes from its source, with the file's path in front.
    const LuaFunction create = manager->ILRDomain_->GetType("HotGame.Main").GetFunction("CreateBehaviour");
    EXPECT_THAT(
        [&] {
            create.Call({Value(), Value()});
        },
        testing::ThrowsMessage<Error>(testing::StartsWith("fish/ILR/GameData/GameData.lua:")));
}

/// A window class of the module that records what its window tells it.
class HotWindowTest : public HotModuleTest {
protected:
    // The members are pasted in after the common functions and before the return, so a test can
    // add methods or replace one by defining it again. The class must be set in HotGame before
    // Build, because the window finds it by its ClassName.
    Ref<ILRWindow> OpenWindow(const std::string& members) {
        manager = Start();
        const LuaTable type = Lua()
                                  .DoString(R"(local Window = {__typename = "HotGame.TestWindow", __base = "ILRWindow"}
                                    Window.told = {}
                                    local function tell(what) table.insert(Window.told, what) end
                                    function Window.new() return setmetatable({}, {__index = Window}) end
                                    function Window:OnCreate() tell("create") end
                                    function Window:OnDestroy() tell("destroy") end
                                    function Window:OnUpdate() self.updates = (self.updates or 0) + 1 end
                                    )" + members +
                                                "\nreturn Window",
                                            "test_window")
                                  .at(0)
                                  .As<LuaTable>();
        manager->ILRDomain_->GetType("HotGame").Set("TestWindow", Convert<LuaTable>::To(type));
        told = type;
        const Ref<ILRWindow> window =
            Build("ILRWindow: {ClassName: HotGame.TestWindow, depth: 120}\nsize: [200, 100]")->Get<ILRWindow>();
        // These frames let the window be created, refreshed and updated at least once before a
        // test looks at it.
        Step(2);
        return window;
    }
    // Reads the list kept on the class, which all instances share, so it can still be read after
    // the window is destroyed.
    std::vector<std::string> Told() const {
        std::vector<std::string> lines;
        const Value contents = told.GetTable("told").Contents();
        for (const Value& line : contents.AsList()) lines.push_back(line.AsText());
        return lines;
    }

    Ref<ILRManager> manager;
    // The class table itself; the recorded lines are in its field of the same name.
    LuaTable told;
};

TEST_F(HotWindowTest, AWindowWithoutSortingOrShowingOfItsOwnSortsAndShowsItself) {
    const Ref<ILRWindow> window = OpenWindow("function Window:OnRefresh() tell('refresh') end");
    EXPECT_EQ(Told(), (std::vector<std::string>{"create", "refresh"}));
    EXPECT_GE(window->instance.Get("updates").AsInteger(), 1);
    EXPECT_EQ(window->instance.Get("window").As<Ref<ILRWindow>>(), window);
    // With no OnSortDepth in the class, the window sorts through a canvas on its own node, at the
    // depth of 120 given in the layout.
    ASSERT_TRUE(window->GetNode()->Get<Canvas>());
    EXPECT_TRUE(window->GetNode()->Get<Canvas>()->overrideSorting);
    EXPECT_EQ(window->GetNode()->Get<Canvas>()->sortingOrder, 120);

    window->SortDepth(130);
    EXPECT_EQ(window->GetNode()->Get<Canvas>()->sortingOrder, 130);
    window->SetVisible(false);
    EXPECT_FALSE(window->GetNode()->IsActiveSelf());
    window->SetVisible(true);
    DestroyImmediate(window->GetNode());
    // DestroyImmediate reaches OnDestroy at once, so no Step is needed before this.
    EXPECT_EQ(Told().back(), "destroy");
}

TEST_F(HotWindowTest, AWindowThatSortsAndShowsItselfIsLeftToIt) {
    // The empty OnRefresh is there because a class without one logs an error.
    const Ref<ILRWindow> window = OpenWindow(R"(function Window:OnRefresh() end
        function Window:OnSortDepth(depth) tell("sort " .. depth) end
        function Window:OnSetVisible(visible) tell("visible " .. tostring(visible)) end)");
    EXPECT_EQ(Told(), (std::vector<std::string>{"create", "sort 120", "visible true"}));
    // Since the class has OnSortDepth, the window puts no canvas on its node.
    EXPECT_FALSE(window->GetNode()->Get<Canvas>());
    window->SetVisible(false);
    EXPECT_TRUE(window->GetNode()->IsActiveSelf()) << "the class shows and hides its window itself";
}

TEST_F(HotWindowTest, AClassWithoutARefreshFailsOnTheFirstRefreshOnly) {
    // Set before the window opens, since the first refresh happens during OpenWindow. The explicit
    // Refresh afterwards finds the failure already reported and passes quietly.
    ExpectError("Can't find the hotfix method: HotGame.TestWindow.OnRefresh:ILRWindow, paramCount=0");
    const Ref<ILRWindow> window = OpenWindow("");
    EXPECT_NO_THROW(window->Refresh());
}

}  // namespace
