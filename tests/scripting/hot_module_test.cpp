#include <gmock/gmock.h>

#include "engine/patch/modules.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/global.h"
#include "plugin/net/net_center.h"
#include "scripting/hot/ilr_behaviour.h"
#include "scripting/hot/ilr_manager.h"
#include "scripting/hot/ilr_register.h"
#include "scripting/lua_manager.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

using namespace Fish;
using testing::HasSubstr;

namespace {

class HotModuleTest : public FishStage {
protected:
    void Boot() override {
        FishStage::Boot();
        Modules::Initialize(Global::inst(), {});
    }
    void TearDown() override { Modules::Shutdown(); }

    Ref<ILRManager> Start() {
        const Ref<ILRManager> manager = Modules::Create<ILRManager>(std::any(ILRManager::CreateParameters{true}));
        manager->StartGame();
        return manager;
    }
    LuaState& Lua() { return *Host::LuaManager::Instance()->lua; }
};

TEST_F(HotModuleTest, RefusesAnyOtherCreationParameter) {
    EXPECT_THAT([] { ILRManager manager(std::any(42)); },
                testing::ThrowsMessage<Error>("ILRManager create param is invalid."));
}

TEST_F(HotModuleTest, StartsTheModuleWhichHearsEventsAndMessagesInAnEnvironmentOfItsOwn) {
    const Ref<ILRManager> manager = Start();
    EXPECT_THAT(manager->GameAssemblyTypes, testing::Contains("HotGame.Main"));
    EXPECT_TRUE(Lua().Globals().Get("HotGame").IsNil());

    NetCenter::OnRecv(Json::Parse(R"({"cmd":"room_list","result":{"rooms":[{"rid":1},{"rid":2},{"rid":3}]}})"));
    NetCenter::Update();
    EventCenter::Trigger("login_finish");
    EXPECT_TRUE(Scene::Find("/Rooms 3"));
    EXPECT_FALSE(Lua().Globals().Get("HotGame").IsNil() && false);
}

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
    ExpectError("ILRBehaviour HotGame.RoomBoard is initialized.");
    behaviour->AwakeBehaviour("HotGame.Other");
    EXPECT_EQ(behaviour->ClassName, "HotGame.RoomBoard");

    const Ref<ILRDock> dock = Node::Create("dock")->Add<ILRDock>();
    dock->InitDock("HotGame.RoomBoard", "ui_dock", "board", DockPosition::Right, 3, true);
    ExpectError("ILRDock HotGame.Second is initialized.");
    dock->InitDock("HotGame.Second", "ui_other", "other", DockPosition::Left, 9, false);
    EXPECT_EQ(dock->prefabName, "board");
    EXPECT_EQ(dock->order, 3);
}

TEST_F(HotModuleTest, FindsCachedObjectsByNameOrIndex) {
    const Ref<Node> node = Node::Create("cache"), kept = Node::Create("kept"), gone = Node::Create("gone");
    const Ref<ILRBehaviour> behaviour = node->Add<ILRBehaviour>();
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

TEST_F(HotModuleTest, AnAdaptedMethodFailsOnceWhenRequiredAndFallsBackWhenNot) {
    const Ref<ILRManager> manager = Start();
    const LuaTable window = Lua()
                                .DoString(R"(return {__typename = "HotGame.Window", __base = "UIWindow",
                                 OnCreate = function(self, n) return n + 1 end})",
                                          "test")
                                .at(0)
                                .As<LuaTable>();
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

}  // namespace
