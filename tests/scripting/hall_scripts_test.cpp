#include <gmock/gmock.h>

#include "host/foundation/core/event_mgr.h"
#include "host/startup/plugins_manager.h"
#include "host/startup/sdk/hall/game_interface.h"
#include "scripting/lua_manager.h"
#include "tests/support/fish/fish_stage.h"

using namespace Host;

namespace {

/// The hall's packaged scripts, started as the host starts them.
class HallScripts : public Fish::FishStage, public Object {
protected:
    void Boot() override {
        FishStage::Boot();
        LuaManager::Instance()->InitLuaManager(nullptr, "/nowhere/");
        GameInterface::Instance()->Init();
    }
};

TEST_F(HallScripts, LoadingTheScriptsMovesTheHostOn) {
    std::vector<int> states;
    EventMgr::Instance()->Register(GMEventType::GAMESTATECHANGE,
                                   EventIntHandler{this, [&](int state) { states.push_back(state); }});
    GameInterface::Instance()->StartLoadingLua();
    EXPECT_EQ(states, std::vector<int>{2});
}

TEST_F(HallScripts, TheScriptsAnswerTheReturnFromTheFishGame) {
    int readied = 0;
    PluginsManager::Instance()->initHallAtlas({this, [&] { ++readied; }});
    EXPECT_EQ(readied, 1) << "the scripts have readied the hall at once";
    GameInterface::Instance()->PluginEnterZQ();
    EXPECT_EQ(readied, 2);
}

}  // namespace
