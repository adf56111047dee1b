#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/base/stored_settings.h"
#include "engine/patch/patch_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "host/resources/patch/fsm_manager.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui.h"
#include "plugin/messages/shop_data.h"
#include "plugin/weapons/fire/logic.h"
#include "plugin/wiring/scenes/scene_boot.h"
#include "plugin/wiring/scenes/scene_hooks.h"
#include "plugin/wiring/scenes/scene_lobby.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

using testing::ElementsAre;

/// A player whose device holds the package alone: the lobby's and the table's groups are still on the server.
class SceneSwitchJourney : public FishJourney {
protected:
    SceneSwitchJourney() { content = Application::Content::Package; }

    static std::string HashOf(std::string_view bundle) {
        return PatchManifest::Parse(Files::Read(Files::ProgramDir() / "../package" / PatchManifest::kFileName))
            .Find(bundle)
            ->hash;
    }

    // The launcher's flow is held at the offer of a newer application, before its own download, and the game is
    // started from there.
    void StartWithThePackageAlone() {
        standIn->web.Intercept("kr3d_app_store",
                               [](standin::Server&, const standin::WebRequest&) -> standin::WebResponse {
                                   return Json{{"code", 0},
                                               {"isGotoAppStore", true},
                                               {"isForce", false},
                                               {"appStoreUrl", "https://store.fishhall.example/fish"}};
                               });
        Scenes::Load("launcher");
        WaitFor("update_main");
        Host::FsmManager::Instance()->Transition("FsmStartGame");
        Step();
        Global::currentScene = "lobby";
    }

    Ref<Node> OpenWindow(std::string_view title, std::string_view size) {
        const std::string yaml = "{use: ui_base/popup_window, title: " + std::string(title) +
                                 ", size: " + std::string(size) + ", WindowBase: {}}";
        return Template::Parse({"fish/journey_window.yaml", "fish/journey_window", yaml})->Instantiate(UI::canvas);
    }
};

JOURNEY(SceneSwitchJourney, SceneSwitch) {
    StartWithThePackageAlone();
    ASSERT_GT(Res::CheckGroups({"lobby", "game"}), 0);
    standIn->web.Fail(HashOf("effect"));

    Me::exp = 5;
    Logic::enterRoomId = 28003;
    constexpr int64_t kMegabyte = 1 << 20;
    const int64_t megabytes =
        (Res::CheckGroups({"lobby", "activity", "game", "game2", "game3"}) + kMegabyte - 1) / kMegabyte;
    SceneLoading::LoadScene("guide", "game");
    EXPECT_EQ(SceneLoading::LastSceneName, "lobby");
    EXPECT_THAT(*SceneLoading::syncGroupName, ElementsAre("lobby", "activity", "game", "game2", "game3"));
    WaitUntil("the loading scene is shown", [] { return Scenes::Current() == "loading"; });

    // The bar only moves forward, through values between the ends, while the groups arrive.
    std::vector<float> shown;
    std::string status, size, expectedSize;
    WaitUntil("the tutorial's scene is loaded", [&] {
        if (Scenes::Current() != "loading") return true;
        const Ref<Node> bar = Scene::Find("bar");
        if (!bar) return false;
        const float value = bar->Get<Slider>()->GetValue();
        if (shown.empty() || shown.back() != value) shown.push_back(value);
        if (value > 0 && value < 1 && status.empty()) {
            status = TextOf("status");
            size = TextOf("percent");
            expectedSize = Format(Config::Str("共{0}MB 已加载{1}%"), megabytes, static_cast<int>(value * 100));
            Screenshot("scene_switch-loading");
        }
        return false;
    });
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    EXPECT_TRUE(std::ranges::any_of(shown, [](float value) { return value > 0 && value < 1; }))
        << testing::PrintToString(shown);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_EQ(status, Config::Str("正在为您下载更新资源包"));
    EXPECT_EQ(size, expectedSize) << "whole megabytes, rounded up, and the whole percent done";
    EXPECT_EQ(standIn->web.Received(HashOf("effect")).size(), 2u) << "the failed fetch is tried again";
    EXPECT_EQ(Res::CheckGroups({"lobby", "game"}), 0);

    WaitFor("scene_bg_1");
    EXPECT_EQ(Global::currentScene, "guide");
    Screenshot("scene_switch-arrived");

    // Two windows and a message box on top; the back key closes them from the top down.
    std::vector<std::string> closed;
    const Ref<Node> first = OpenWindow("string_title_notice", "[960, 560]");
    const Ref<Node> second = OpenWindow("Rules", "[620, 360]");
    Wait(0.5f);
    Screenshot("scene_switch-two_windows");
    MessageBox::Inst()->ShowWithDestroy({kNoOwner, [] {}}, "Leave the table?",
                                        {kNoOwner, [&] { closed.push_back("box"); }});
    Wait(0.5f);
    Screenshot("scene_switch-stacked");
    Back();
    Step(2);
    EXPECT_FALSE(IsShown("message_box"));
    EXPECT_TRUE(first && second);
    Back();
    Step(2);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    Back();
    Step(2);
    EXPECT_FALSE(first);
    EXPECT_THAT(closed, ElementsAre("box"));
}

// The preload asks for the lobby's group as its scene starts, together with the overlay: what the overlay says of the
// download stays said while it runs.
JOURNEY(SceneSwitchJourney, ThePreloadSaysThatItDownloads) {
    StartWithThePackageAlone();
    constexpr int64_t kMegabyte = 1 << 20;
    const int64_t megabytes = (Res::CheckGroups({"lobby"}) + kMegabyte - 1) / kMegabyte;
    ASSERT_GT(megabytes, 0);
    standIn->web.Fail(HashOf("ui_lobby"), 503, 1 << 20);  // refused until released below
    Scenes::LoadNow("preload");
    WaitUntil("a bundle of the lobby is refused", [&] { return !standIn->web.Received(HashOf("ui_lobby")).empty(); });
    Wait(0.5f);
    ASSERT_EQ(Scenes::Current(), "preload");
    Screenshot("preload-downloading");
    EXPECT_EQ(TextOf("status"), Config::Str("正在为您下载更新资源包"));
    const float done = Scene::Find("bar")->Get<Slider>()->GetValue();
    EXPECT_EQ(TextOf("percent"),
              done > 0 ? Format(Config::Str("共{0}MB 已加载{1}%"), megabytes, static_cast<int>(done * 100))
                       : Format(Config::Str("共{0}MB"), megabytes));
    standIn->web.Restore();
    WaitUntil("the preload has gone on", [] { return Scenes::Current() != "preload"; });
}

// The lobby starts a new player's first table or tutorial by itself, once a login, and a chosen room at once.
TEST_F(FishJourney, TheLobbyStartsByItselfOnceALogin) {
    Asset::InitAsset();
    Config::Init();  // the tutorial's table seats the player with a cannon of the weapon table
    SceneHooks::inst.isSkipForceGuide = [] { return false; };
    const auto arriveAt = [&](const char* scene) {
        WaitUntil(Format("the scene {0} is loaded", scene), [scene] { return Scenes::Current() == scene; });
        Step(3);
    };
    Me::exp = 0;
    Scenes::LoadNow("lobby");
    arriveAt("guide");
    EXPECT_TRUE(SceneLobby::autoPlayed);

    Scenes::LoadNow("lobby");
    Step(3);
    EXPECT_EQ(Global::currentScene, "lobby");
    EXPECT_FALSE(IsShown("Canvas/loading")) << "it stays";

    Logic::enterRoomId = 28001;
    Scenes::LoadNow("lobby");
    arriveAt("game");
}

// The preload brings the lobby up to date and boots; the boot asks whether a newer application is offered.
TEST_F(FishJourney, TheBootOffersANewerApplicationOrGoesOnToTheLogin) {
    const auto arriveAt = [&](const char* scene) {
        WaitUntil(Format("the scene {0} is loaded", scene), [scene] { return Scenes::Current() == scene; });
        Step(2);
    };
    Asset::InitAsset();
    ShopData::inst.SetShopList(std::make_shared<ShopData::CommonProduct>(ShopData::CommonProduct{.productId = "p1"}));
    Scenes::LoadNow("preload");
    arriveAt("login");
    EXPECT_EQ(Global::currentScene, "login");
    EXPECT_FALSE(ShopData::inst.CheckIsProductExist("p1")) << "the login screen forgets the last login's shop";
    ASSERT_EQ(standIn->web.Received("kr3d_app_store").size(), 1u);
    EXPECT_EQ(standIn->web.Received("kr3d_app_store")[0].Param("clientId"), Global::clientId);

    RecordOpenedUrls();
    // Offered twice: at the boot, and when the player has gone to the store.
    const auto offer = [&](bool isForce, std::string url) {
        standIn->web.Intercept(
            "kr3d_app_store",
            [isForce, url](standin::Server&, const standin::WebRequest&) -> standin::WebResponse {
                return Json{{"code", 0},
                            {"isGotoAppStore", true},
                            {"isForce", isForce},
                            {"login_cg_open", true},
                            {"appStoreUrl", url}};
            },
            2);
    };
    const auto asked = [&] { return standIn->web.Received("kr3d_app_store").size(); };
    offer(true, "https://store.fishhall.example/fish");
    Scenes::LoadNow("boot");
    WaitFor("update_main");
    Step(2);
    EXPECT_FALSE(IsShown("update_main/close")) << "not even while the prompt pops in";
    Wait(0.5f);
    EXPECT_FALSE(IsShown("update_main/close")) << "a forced update cannot be declined";
    EXPECT_EQ(StoredSettings::GetInt("prefs_login_anim_open", 0), 1);
    Screenshot("boot-update_offered");
    Press("update_main/update");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://store.fishhall.example/fish"));
    WaitUntil("the store is asked again", [&] { return asked() == 3; });
    WaitFor("update_main");

    // What the server offers is opened only as a web or store address.
    offer(false, "file:///etc/passwd; touch opened");
    Scenes::LoadNow("boot");
    WaitFor("update_main");
    Wait(0.5f);
    Press("update_main/update");
    EXPECT_EQ(OpenedUrls().size(), 1u);
    WaitUntil("the store is asked again", [&] { return asked() == 5; });
    WaitFor("update_main");
    Wait(0.5f);
    Press("update_main/close");
    arriveAt("login");

    standIn->web.Fail("kr3d_app_store");
    Scenes::LoadNow("boot");
    arriveAt("login");
}

// Where the platform lets the back key leave, the lobby leaves at once or when the native SDK has asked.
TEST_F(FishJourney, TheBackKeyLeavesTheLobbyAsThePlatformSays) {
    std::vector<std::string> asked;
    GameContext::inst.sdkExit = [&](const std::string& exitSdk) { asked.push_back(exitSdk); };
    Me::exp = 5;
    SceneLobby::autoPlayed = true;
    Scenes::LoadNow("lobby");
    Step(3);
    Back();
    EXPECT_THAT(asked, testing::IsEmpty()) << "by default the back key does not leave";

    Global::exitSdk = "velko";
    Back();
    EXPECT_THAT(asked, ElementsAre("velko"));
    EXPECT_FALSE(Application::IsQuitting());
    EventCenter::Trigger(Events::USER_CLICK_VELKO_EXIT_IN_SDK);
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace Fish
