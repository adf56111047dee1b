/*
 * Checks that a script window passes the steps of its life to the Lua dispatcher, in order and
 * with its name and script path. The fixture runs a Lua dispatcher that writes each call into the
 * global list `calls`, and stores its functions in the static members of LuaManager. The tests
 * then build, switch and destroy nodes, and compare the list that Calls reads back.
 */
#include "scripting/hall/lua_ui_base.h"

#include <gmock/gmock.h>

#include "engine/scene/registry.h"
#include "host/resources/ui/ui_manager.h"
#include "scripting/lua_manager.h"
#include "tests/support/stage.h"

using namespace Host;
using testing::ElementsAre, testing::IsEmpty;

namespace {

/// Script windows whose dispatcher notes each call as "Step windowName [parameter]".
class LuaUIBaseTest : public StageTest {
protected:
    LuaUIBaseTest() {
        Register<LuaUIBase>();
        // Note returns a function that remembers its step name. select("#", ...) counts the
        // arguments after the window, so a parameter is added to the line only when one was
        // passed, and (...) keeps the first of them.
        lua.DoString(R"(
            calls = {}
            local function Note(step)
                return function(window, ...)
                    local line = step .. " " .. window.UIName .. " " .. tostring(window.luaScriptPath)
                    if select("#", ...) > 0 then line = line .. " " .. tostring((...)) end
                    table.insert(calls, line)
                end
            end
            LuaUIManager = {Awake = Note("Awake"), OnEnable = Note("OnEnable"), Start = Note("Start"),
                            OnDisable = Note("OnDisable"), OnDestroy = Note("OnDestroy"), SetParam = Note("SetParam")})",
                     "dispatcher");
        // These handles are filled by hand, with no InitLuaManager call, so that the windows call
        // into this fixture's Lua state.
        const LuaTable dispatcher = lua.Globals().GetTable("LuaUIManager");
        LuaManager::funcAwake = dispatcher.GetFunction("Awake");
        LuaManager::funcEnable = dispatcher.GetFunction("OnEnable");
        LuaManager::funcStart = dispatcher.GetFunction("Start");
        LuaManager::funcDisable = dispatcher.GetFunction("OnDisable");
        LuaManager::funcDestroy = dispatcher.GetFunction("OnDestroy");
        LuaManager::funcSetParam = dispatcher.GetFunction("SetParam");
        // The key is the window's name without "(Clone)"; the node LoginView(Clone) below still
        // finds this path.
        UIManager::LuaScriptConfigs["LoginView"] = "UI/LoginView";
    }

    std::vector<std::string> Calls() {
        const Value list = lua.Globals().Get("calls");
        std::vector<std::string> calls;
        for (const Value& call : list.AsList()) calls.push_back(call.AsText());
        return calls;
    }

    LuaState lua;
};

TEST_F(LuaUIBaseTest, HandsEachStepOfItsLifeToTheScripts) {
    const Ref<Node> node = Build("{name: LoginView(Clone), LuaUIBase: {}}");
    // Start comes with the first frame, after Awake and OnEnable, which the build itself sets off.
    Run(kFrame);
    const Ref<LuaUIBase> window = node->Get<LuaUIBase>();
    window->SetParam(7);
    node->SetActive(false);
    // Switching on again repeats OnEnable but neither Awake nor Start.
    node->SetActive(true);
    DestroyImmediate(node);
    EXPECT_THAT(Calls(), ElementsAre("Awake LoginView UI/LoginView", "OnEnable LoginView UI/LoginView",
                                     "Start LoginView UI/LoginView", "SetParam LoginView UI/LoginView 7",
                                     "OnDisable LoginView UI/LoginView", "OnEnable LoginView UI/LoginView",
                                     "OnDisable LoginView UI/LoginView", "OnDestroy LoginView UI/LoginView"));
}

TEST_F(LuaUIBaseTest, AWindowWithoutAScriptStillCallsTheDispatcher) {
    // No frame runs between the build and the destruction, so Start is missing from the list. The
    // path shows as nil because no script is configured for "Other".
    DestroyImmediate(Build("{name: Other, LuaUIBase: {}}"));
    EXPECT_THAT(Calls(),
                ElementsAre("Awake Other nil", "OnEnable Other nil", "OnDisable Other nil", "OnDestroy Other nil"));
}

TEST_F(LuaUIBaseTest, AWindowMadeInTheFishGameStaysInertForGood) {
    LuaManager::Instance()->EnterFish();
    const Ref<Node> node = Build("{name: LoginView, LuaUIBase: {}}");
    Run(kFrame);
    // Leaving the fish game does not wake the window: filterScript stays set, and neither SetParam
    // nor the destruction reaches the dispatcher.
    LuaManager::Instance()->ExitFish();
    node->Get<LuaUIBase>()->SetParam(1);
    EXPECT_TRUE(node->Get<LuaUIBase>()->filterScript);
    DestroyImmediate(node);
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
