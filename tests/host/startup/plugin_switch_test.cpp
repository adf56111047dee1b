/*
 * Takes PluginsManager into the fish game and back, and checks which StartupContext hooks it
 * calls, in which order, and what becomes of scenes, touches and web requests. Other tests follow
 * the game's pack: PreDownLobby decides from stored settings whether to begin afresh, PluginsFish
 * starts the download, and notifications bring its progress to a tile in the hall. The last one
 * asks AtlasManager for an atlas that cannot be loaded. The managers are shared instances that
 * keep their state between calls, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/foundation/host_context.h"
#include "host/foundation/register_foundation.h"
#include "host/foundation/util/data_storage.h"
#include "host/foundation/util/util.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/atlas_manager.h"
#include "host/startup/plugins_manager.h"
#include "host/startup/pre_down_lobby.h"
#include "host/startup/startup_context.h"
#include "plugin/core/global.h"
#include "tests/host/startup/registered_classes.h"
#include "tests/host/startup/sdk/recording_native_side.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

using namespace Host;
using testing::ElementsAre, testing::IsEmpty;

namespace {

/// The way into the fish game and back, with this fixture in the place of the scripts and the fish login.
class PluginSwitch : public StageTest, public Object {
protected:
    const RegisteredClasses registered;
    PluginSwitch() {
        StartupContext& context = StartupContext::inst;
        const std::pair<Hook<void()>*, const char*> entries[] = {{&context.enterFishScripts, "enterFishScripts"},
                                                                 {&context.exitFishScripts, "exitFishScripts"},
                                                                 {&context.pluginEnterZQ, "pluginEnterZQ"},
                                                                 {&context.initAudio, "initAudio"},
                                                                 {&context.releaseAllWindows, "releaseAllWindows"}};
        // All hooks write into one list, so a test checks their order across hooks and not just
        // that each was called.
        for (const auto& [entry, name] : entries)
            *entry = {this, [this, name = std::string(name)] { calls.push_back(name); }};
    }

    ~PluginSwitch() override { ShutdownFoundation(); }

    // Hands the calls over and leaves the list empty, so each check sees only what came since the
    // one before.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

TEST_F(PluginSwitch, TheFirstStayPatchesTheNextGoesStraightToTheLogin) {
    Ref<PluginsManager> plugins = PluginsManager::Instance();
    plugins->initHallEnd();
    // A plugin that the manager does not know is passed over both ways: no hook is called.
    plugins->EnterPlugin("Mahjong");
    plugins->ExitPlugin("Mahjong");
    EXPECT_FALSE(plugins->CheckPlugin("Mahjong"));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Ref<PluginsFish> fish = PluginsFish::Instance();
    // The first stay has to load a scene, which shows in Scenes::IsLoading; the hall's socket is
    // disconnected on the way.
    plugins->EnterPlugin("Fish");
    EXPECT_TRUE(fish->isInFish);
    EXPECT_EQ(SocketConnect::Instance()->State(), SCOKETSTATE::STATE_DISCONNECT);
    EXPECT_THAT(TakeCalls(), ElementsAre("enterFishScripts", "releaseAllWindows"));
    EXPECT_TRUE(Scenes::IsLoading());

    // Entering again while inside changes nothing, and leaves the touches on.
    plugins->EnterPlugin("Fish");
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_TRUE(Pointer::IsEnabled());

    // Leaving sets againEnterFish, which sends the next stay straight to the login. Touches go off
    // here and are on again only after initHallEnd and some frames.
    plugins->ExitPlugin("Fish");
    EXPECT_FALSE(fish->isInFish);
    EXPECT_TRUE(fish->againEnterFish);
    EXPECT_FALSE(Pointer::IsEnabled()) << "until the hall is back";
    EXPECT_THAT(TakeCalls(), ElementsAre("exitFishScripts", "pluginEnterZQ"));

    plugins->initHallEnd();
    EXPECT_THAT(TakeCalls(), ElementsAre("initAudio"));
    Run(0.3f);
    EXPECT_EQ(Scenes::Current(), "Hall");
    EXPECT_TRUE(Pointer::IsEnabled());

    // Later stays go straight to the fish login, which starts from the hall's.
    // Counted as sent, not as unanswered: on a busy machine the refusal may be back before the count is read.
    plugins->loginData = R"({"result": {"userId": 4242, "token": "t"}})";
    const int sent = engine::Http::Pending();
    plugins->EnterPlugin("Fish");
    EXPECT_THAT(TakeCalls(), ElementsAre("enterFishScripts", "releaseAllWindows"));
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_EQ(engine::Http::Pending(), sent + 1) << "the login token is asked for";

    plugins->ExitPlugin("Fish");
    plugins->initHallEnd();
    // A second call is not swallowed: initAudio runs once for each initHallEnd.
    plugins->initHallEnd();
    EXPECT_THAT(TakeCalls(), ElementsAre("exitFishScripts", "pluginEnterZQ", "initAudio", "initAudio"));
}

TEST_F(PluginSwitch, APreReleaseHallSendsTheFishGameToThePreReleaseServers) {
    // Both start from an address that is neither setting, so a change can be seen. Having the
    // pre-release account address as login address is what marks the hall as a pre-release one.
    Fish::Global::srvUrl = Fish::Global::sdkUrl = "https://fish.example/";
    Configs::SetLoginUrl(Settings::GetString("plugins.prerelease.account"));
    PluginsManager::Instance()->EnterPlugin("Fish");
    EXPECT_EQ(Fish::Global::srvUrl, Settings::GetString("plugins.prerelease.fish"));
    EXPECT_EQ(Fish::Global::sdkUrl, Fish::Global::srvUrl);
}

/// The pack's state in the stored settings.
std::string PackState() {
    // The defaults "none" and -1 differ from what IsFirstIn stores, so a key that was not written
    // would show.
    return DataStorage::GetString("FishVersion", "none") + " " + std::to_string(DataStorage::GetInt("LobbyLoaded", -1));
}

TEST_F(PluginSwitch, ANewContentVersionDropsTheOldPacksTraces) {
    PreDownLobby preload;
    // The question also writes: when it answers true, it stores the current version and sets the
    // loaded mark to 0. Only with the mark at 1 and the version unchanged does it answer false.
    EXPECT_TRUE(preload.IsFirstIn());
    EXPECT_EQ(PackState(), Fish::Global::cdnVer + " 0");

    DataStorage::SaveInt("LobbyLoaded", 1);
    EXPECT_FALSE(preload.IsFirstIn());

    const Files::Path temp = Util::DownTempPath(), data = Files::DataDir();
    Files::Write(temp / "FISH_AB.zip.temp", "partial");
    Files::Write(temp / "1.100n.zip.temp", "partial");
    Files::Write(data / "1.100n", "old");
    Files::Write(data.parent_path() / "outside", "not ours");
    // The stored version names a file to delete under the data directory. Both "../outside" and
    // "a/../../outside" lead from there to the file beside that directory, which has to survive,
    // although the version still counts as an old one.
    for (const char* stored : {"1.100n", "../outside", "a/../../outside"}) {
        SCOPED_TRACE(stored);
        DataStorage::SaveString("FishVersion", stored);
        DataStorage::SaveInt("LobbyLoaded", 1);
        EXPECT_TRUE(preload.IsFirstIn());
        EXPECT_EQ(PackState(), Fish::Global::cdnVer + " 0");
    }
    EXPECT_FALSE(Files::Exists(temp / "FISH_AB.zip.temp"));
    EXPECT_FALSE(Files::Exists(temp / "1.100n.zip.temp"));
    EXPECT_FALSE(Files::Exists(data / "1.100n"));
    EXPECT_TRUE(Files::Exists(data.parent_path() / "outside"));
}

TEST_F(PluginSwitch, TheHallFetchesThePackOnlyWithMoreThan2000Megabytes) {
    // The hook reads this variable by reference, so changing it changes the free space: 2000 is
    // still too little, 2001 is enough.
    int64_t freeMegabytes = 2000;
    HostContext::inst.freeDiskMegabytes = [&] { return freeMegabytes; };
    Ref<PluginsFish> fish = PluginsFish::Instance();
    fish->DreDownFish();
    EXPECT_FALSE(PreDownLobby::isLoading);

    std::vector<std::string> ends;
    Notification::Instance()->RegisterEvent(PluginEvent::EventDownFinished, {this, [&] { ends.push_back("finished"); }},
                                            this);
    freeMegabytes = 2001;
    fish->DreDownFish();
    EXPECT_TRUE(PreDownLobby::isLoading);
    fish->preload->PreloadPlugin();
    EXPECT_THAT(ends, IsEmpty()) << "one download at a time";

    // Stands for the end of the download. With the pack marked as loaded, PreloadPlugin fetches
    // nothing and reports the end at once.
    PreDownLobby::isLoading = false;
    DataStorage::SaveInt("LobbyLoaded", 1);
    EXPECT_TRUE(PluginsManager::Instance()->CheckPlugin("Fish"));
    EXPECT_TRUE(fish->isShowDownUI);
    fish->preload->PreloadPlugin();
    EXPECT_THAT(ends, ElementsAre("finished"));
}

// On the way into the game the hall's assets that nothing holds any more go, once its windows have.
TEST_F(PluginSwitch, TheWayInFreesTheHallsAssetsThatNothingHolds) {
    Ref<PluginsManager> plugins = PluginsManager::Instance();
    plugins->initHallEnd();
    PluginsFish::Instance()->againEnterFish = true;  // A later stay changes no scene.
    StartupContext::inst.initFish = [] {};           // The login chain is not under test here.
    // A weak pointer does not keep the template alive, so it tells when the last owner has let go.
    // It is still there 0.5 s after entering and gone after 1 s.
    const std::weak_ptr<const Template> hallWindow = Assets::Load<const Template>("hall/UI/UIDowning");
    plugins->EnterPlugin("Fish");
    Run(0.5f);
    EXPECT_FALSE(hallWindow.expired()) << "the windows go first";
    Run(0.5f);
    EXPECT_TRUE(hallWindow.expired());
}

// A reply that is no number keeps the pack where it is and lets the hall go on loading.
TEST_F(PluginSwitch, AFreeDiskReplyThatIsNoNumberOnlySkipsThePreDownload) {
    RecordingNativeSide& native = RecordingNativeSide::Install();
    native.answers["GetFreeDiskSpace"] = Json("plenty");
    EXPECT_NO_THROW(PluginsFish::Instance()->DreDownFish());
    EXPECT_FALSE(PreDownLobby::isLoading);
    // Reached even if an expectation above fails, since those do not leave the test, so the
    // recording side does not stay behind for later tests.
    NativeSide::Use(nullptr);
}

}  // namespace

namespace {

TEST_F(PluginSwitch, TheTileShowsThePacksProgressUntilItHasArrived) {
    Ref<Node> tile = Build("{use: canvas, children: {tile: {size: [150, 150]}}}");
    Ref<UIDowning> view =
        Assets::Load<const Template>("hall/UI/UIDowning")->Instantiate(tile->At("tile"))->Get<UIDowning>();
    Notification::Instance()->TriggerEvent(PluginEvent::EventDownProcess, "0.57");
    // The picture shows what is left to fetch: 0.57 arrived gives the text 57% and a fill of 1 -
    // 0.57 = 0.43.
    EXPECT_EQ(view->ui_percent->text, "57%");
    EXPECT_FLOAT_EQ(view->ui_image->fillAmount, 0.43f);
    Run(kFrame);
    Shoot("hall_pack_download");

    Notification::Instance()->TriggerEvent(PluginEvent::EventDownFinished);
    EXPECT_FLOAT_EQ(view->ui_image->fillAmount, 0);
    // The tile is removed with the next frame and not within the event, and the reference then
    // tests as false.
    Run(kFrame);
    EXPECT_FALSE(view) << "it has gone";
    Notification::Instance()->TriggerEvent(PluginEvent::EventDownProcess, "0.9");  // Reaches nobody now.
}

}  // namespace

namespace {

TEST_F(PluginSwitch, AnAtlasThatCannotBeLoadedIsNoneAndSaysSo) {
    Ref<AssetBundleManager> bundles = Node::Create("entry")->Add<AssetBundleManager>();
    bundles->Init({});
    Run(0.2f);
    ExpectError("SpriteAtlas load ab error  Assets/DirazoZO/ABRes/Atlas/nowhere.spriteatlas");
    Ref<AtlasManager> atlases = AtlasManager::Instance();
    // The first request finds nothing in the cache and returns null while loading goes on; the
    // error is logged during the frames that follow.
    EXPECT_EQ(atlases->getSpriteAtlas("nowhere"), nullptr);
    Run(0.5f);
    EXPECT_EQ(atlases->getSpriteAtlas("nowhere"), nullptr);

    int answers = 0;
    atlases->PreCachedAtlas("nowhere", {this, [&] { ++answers; }});
    Run(0.5f);
    EXPECT_EQ(answers, 1);
    // A null answer adds 1 and an atlas would add 10, so the total of 2 proves one null from each
    // call. No frame runs in between, so the answer came within the call.
    atlases->OnAtlasRequested("nowhere",
                              {this, [&](const AtlasManager::AtlasPtr& atlas) { answers += atlas ? 10 : 1; }});
    EXPECT_EQ(answers, 2) << "cached as none, and answered at once";
}

}  // namespace
