#include "engine/assets/template.h"
#include "engine/patch/modules.h"
#include "engine/scene/scene.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/ui/ui_manager.h"
#include "host/startup/sdk/hall/account_data.h"
#include "host/startup/sdk/hall/game_interface.h"
#include "host/startup/startup_context.h"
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

    /// The hall: its start script, its game data, its scene with the main window, and its connection to the hall
    /// server as the sample player. Until the main window is up, the hall's messages wait.
    void StartHall() {
        Host::LuaManager::Instance()->InitLuaManager(Global::inst(), "/nowhere/");
        Host::GameInterface::Instance()->Init();
        const Ref<Host::AssetBundleManager> bundles = Node::Create("entry")->Add<Host::AssetBundleManager>();
        bundles->GetNode()->MakePersistent();
        bundles->Init({});
        WaitUntil("the hall's bundles are listed", [] { return Host::AssetBundleManager::depLoadOver; });
        const standin::Account sample = standIn->accounts.Sample();
        Host::AccountData::Instance()->userId = sample.userId;
        Host::AccountData::Instance()->authorCode = sample.authorCode;
        Host::SocketConnect::Instance()->setLockState(true);
        Host::SocketConnect::Instance()->Connect("127.0.0.1", standIn->ports.hall);
        Template::Parse({"kit/hall_root.yaml", "kit/hall_root", kHallRoot})->Instantiate();
        Host::StartupContext::inst.initWindows();
        Host::StartupContext::inst.openWindow("MainUI", {}, {});
    }

    /// What the hall's scene gives its windows: a canvas with its camera.
    static constexpr const char* kHallRoot =
        "{name: UIRoot, Canvas: {sortingLayer: UI}, children: {UICamera: {tag: MainCamera, position: [0, 0, -10], "
        "Camera: {clear: true}}}}";
};

JOURNEY(ScriptsJourney, Scripts) {
    StartHall();
    WaitUntil("the hall's scripts know the player", [&] {
        standIn.Settle();
        return Run("return (require 'Data/HallState').player ~= nil").AsBool();
    });
    EXPECT_EQ(Run("return (require 'Data/HallState').player.name").AsText(), "Captain Coral");
    WaitFor("/UIRoot/UIManager/MainUI");
    WaitForText("Captain Coral");
    WaitForText("500,000");
    Screenshot("scripts_hall");
    Press("/UIRoot/UIManager/MainUI/top/exit");
    WaitForText("Do you want to leave the game?");
    Screenshot("scripts_hall_exit");
    ASSERT_TRUE(Host::UIManager::GetOpenUI("ExitConfirmDialog"));
    Press(Host::UIManager::GetOpenUI("ExitConfirmDialog")->GetNode()->FindDescendant("stay"));
    WaitUntil("the exit window has closed", [] { return !Host::UIManager::GetOpenUI("ExitConfirmDialog"); });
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
    const standin::Account sample = standIn->accounts.Sample();
    for (const std::string& secret : {sample.token, std::string("jwt."), "authorCode\":\"" + sample.authorCode}) {
        EXPECT_FALSE(WasLogged(secret)) << secret;
        for (const standin::WebRequest& report : standIn->web.Received("bilog5")) {
            EXPECT_EQ(report.body.find(secret), std::string::npos) << secret;
            EXPECT_EQ(report.query.find(secret), std::string::npos) << secret;
        }
    }
    Modules::Shutdown();
}

}  // namespace
}  // namespace Fish
