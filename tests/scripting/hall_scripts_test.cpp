#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "host/foundation/configs.h"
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

// The scripts come with downloaded packs: they save and delete content, never the player's own files beside it.
TEST_F(HallScripts, TheScriptsWriteNoneOfThePlayersOwnFiles) {
    const Files::Path settings = Files::DataDir() / "stored_settings.json";
    Files::Write(settings, "{}");
    const Files::Path elsewhere = Files::DataDir().parent_path() / "elsewhere.json";
    const Files::Path note = Files::DataDir() / "Temp/note.txt";
    LuaManager::Instance()->lua->Globals().Set("note", note.string());
    LuaManager::Instance()->lua->Globals().Set("overrides", Configs::getLoginPath());
    LuaManager::Instance()->lua->Globals().Set("elsewhere", elsewhere.string());
    LuaManager::Instance()->lua->DoString(R"(
        Util.SaveFile(note, "kept")
        for _, name in ipairs {"url.json", overrides, "Temp/../url.json", elsewhere} do
            assert(not pcall(Util.SaveFile, name, '{"isdebug": "1"}'), name)
        end
        assert(not pcall(Util.FileDelete, "stored_settings.json")))",
                                          "test");
    EXPECT_EQ(Files::Read(note), "kept\n");
    EXPECT_FALSE(Files::Exists(Configs::getLoginPath()));
    EXPECT_FALSE(Files::Exists(elsewhere));
    EXPECT_EQ(Files::Read(settings), "{}");
}

}  // namespace
