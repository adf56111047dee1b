#include "plugin/core/global.h"

#include "engine/scene/scene.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/fps.h"
#include "plugin/core/game_context.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using GlobalObject = FishStage;

TEST_F(GlobalObject, LoadsOnceButRetriesAFailedLoad) {
    std::string steps;
    bool broken = true;
    Global::loadLuaFlag = false;
    GameContext::inst.loadConfig = [&] { steps += "config "; };
    GameContext::inst.loadLua = [&] { steps += broken ? throw Error("no scripts") : "lua "; };
    GameContext::inst.startNetwork = [&] { steps += "net "; };
    EXPECT_THROW(Global::StartGame(), Error);
    broken = false;
    Global::StartGame();
    Global::StartGame();
    EXPECT_EQ(steps, "lua net net ");
}

TEST_F(GlobalObject, PumpsTheNetworkBeforeTheEventsAndOutlivesTheScene) {
    std::string steps;
    Scene::Unload();
    GameContext::inst.pumpNetwork = [&] {
        if (steps.empty()) EventCenter::Post(Events::LOGIN_FINISH);
        steps += "net ";
    };
    const Object ear;  // Ends the listener with the test, whose locals it writes to.
    EventCenter::Listen(Events::LOGIN_FINISH, {&ear, [&] { steps += "event "; }});
    Step(2);
    EXPECT_EQ(steps, "net net event ");

    Step(30);
    EXPECT_EQ(Global::inst()->Get<FPS>()->fps, "40.0/40.0");
}

}  // namespace
}  // namespace Fish
