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

// A chip count that is no finite number is refused as the message is read, and never reaches the hall's windows.
TEST_F(HallScripts, NumbersThatAreNotFiniteAreRefusedAsTheyAreRead) {
    const auto player = [] {
        return ArgumentAt(LuaManager::Instance()->lua->DoString("return require('Data/HallState').player", "test"), 0);
    };
    for (const char* chip : {"1e999", "-1e999", "NaN", "Infinity"}) {
        GameInterface::Instance()->ReceiveDate(
            Format(R"({{"cmd": "user_info", "result": {{"udata": {{"name": "Ann", "chip": {0}}}}}}})", chip));
        EXPECT_TRUE(player().IsNil()) << chip;
    }
    GameInterface::Instance()->ReceiveDate(R"({"cmd": "user_info", "result": {"udata": {"name": "Ann", "chip": 5}}})");
    EXPECT_FALSE(player().IsNil());
}

}  // namespace
