#include "engine/patch/modules.h"
#include "engine/scene/scene.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/startup/sdk/hall/account_data.h"
#include "host/startup/sdk/hall/game_interface.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/global.h"
#include "scripting/hot/ilr_manager.h"
#include "scripting/lua_manager.h"
#include "standin/features/fish_login.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"

namespace Fish {
namespace {

/// The hall's scripts, the fish game's and the hot-update module, each started as the program starts it.
class ScriptsJourney : public FishJourney {
protected:
    LuaState& Lua() { return *Host::LuaManager::Instance()->lua; }
    Value Run(const std::string& source) {
        const ValueList results = Lua().DoString(source, "probe");
        return results.empty() ? Value() : results.front();
    }

    /// The hall: its start script, its game data, and its connection to the hall server as the sample player.
    void StartHall() {
        Host::LuaManager::Instance()->InitLuaManager(Global::inst(), "/nowhere/");
        Host::GameInterface::Instance()->Init();
        const standin::Account sample = standIn->accounts.Sample();
        Host::AccountData::Instance()->userId = sample.userId;
        Host::AccountData::Instance()->authorCode = sample.authorCode;
        Host::SocketConnect::Instance()->Connect("127.0.0.1", standIn->ports.hall);
    }
};

JOURNEY(ScriptsJourney, Scripts) {
    StartHall();
    WaitUntil("the hall's scripts know the player", [&] {
        standIn.Settle();
        return Run("return (require 'Data/HallState').player ~= nil").AsBool();
    });
    EXPECT_EQ(Run("return (require 'Data/HallState').player.name").AsText(), "Captain Coral");
    Host::SocketConnect::Instance()->DisConnect();

    // Into the fish game: its scripts join the hall's state, and the hot-update module starts beside them.
    Host::LuaManager::Instance()->EnterFish();
    Asset::InitAsset();
    Global::StartGame();
    Modules::Initialize(Global::inst(), {});
    Global::InitHotScripts();
    ASSERT_TRUE(ILRManager::Instance());

    // A listener that fails is logged with its script's line, and the others go on.
    ExpectError("probe:2: a broken listener");
    Run(R"(LuaUtils.ListenMessage("user_info", function()
               error("a broken listener") end))");

    LogIn();
    // The end of the login, as the lobby announces it once it has the rooms.
    EventCenter::Post("login_finish");
    WaitFor("/Welcome Captain Coral");
    const Ref<Node> rooms = WaitFor("/Rooms " + std::to_string(standin::Rooms().Size()));
    EXPECT_TRUE(rooms);
    for (const char* secret : {"token-10001", "jwt."}) EXPECT_FALSE(WasLogged(secret)) << secret;
    Modules::Shutdown();
}

}  // namespace
}  // namespace Fish
