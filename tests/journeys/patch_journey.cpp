#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/patch/patch_manager.h"
#include "engine/ui/slider.h"
#include "host/resources/patch/fsm_manager.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/res/res.h"
#include "scripting/hot/ilr_manager.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"
#include "tests/support/restoring.h"

using namespace Host;
using standin::WebService;

namespace {

class PatchJourney : public FishJourney {
protected:
    PatchJourney() { content = Application::Content::Package; }

    // The bundle must be listed in the manifest, as the result of Find is dereferenced at once.
    // The hash is copied out before the temporary manifest goes.
    static std::string HashOf(std::string_view bundle) {
        return PatchManifest::Parse(Files::Read(Files::ProgramDir() / "../package" / PatchManifest::kFileName))
            .Find(bundle)
            ->hash;
    }

    // A null instance counts as "not there yet", so this may be called before the launcher has
    // made its manager.
    void WaitForStep(const std::string& step) {
        WaitUntil("the flow is at " + step,
                  [&] { return FsmManager::Instance() && FsmManager::Instance()->CurrentStep() == step; });
    }

    void OfferNewApplication(bool forced) {
        // The handler outlives this call, so it holds its own copy of the flag.
        standIn->web.Intercept("kr3d_app_store",
                               [forced](standin::Server&, const standin::WebRequest&) -> standin::WebResponse {
                                   return Json{{"code", 0},
                                               {"isGotoAppStore", true},
                                               {"isForce", forced},
                                               {"appStoreUrl", "https://store.fishhall.example/fish"}};
                               });
    }
};

}  // namespace

JOURNEY(PatchJourney, Patch) {
    ExpectError("请求游戏资源清单失败");
    ExpectError("文件下载失败 : effect");
    ExpectError("文件验证失败 : effect");
    // The name is right and the content wrong: a check by name alone would accept this file, and
    // the requests counted at the end would be missing.
    Files::Write(PatchManager::CacheDir() / HashOf("atlas_icon"), "left damaged by an earlier run");
    standIn->web.Fail("PatchManifest");
    standIn->web.CutOff(HashOf("atlas_icon"), 100);  // One more try mends this, unseen.
    // This failure lasts until Restore, so the download gives up after its four requests.
    standIn->web.Fail(HashOf("effect"), 503, WebService::kAlways);
    Scenes::Load("launcher");

    WaitForText("Could not fetch the list of the game's files");
    EXPECT_EQ(TextOf("tips"), "Good luck is on its way...");
    Press("BtnGreen");

    WaitForText("The game's content could not be downloaded");
    EXPECT_THAT(Find<Slider>("bootSlider")->GetValue(), testing::AllOf(testing::Gt(0.1f), testing::Lt(1.f)));
    EXPECT_EQ(standIn->web.Received(HashOf("effect")).size(), 4u);
    Screenshot("patch-failed");
    standIn->web.Restore();
    // Four forged answers use up one round of four tries, so the round after the next press gets
    // the real file.
    standIn->web.Intercept(
        HashOf("effect"),
        [](standin::Server&, const standin::WebRequest&) { return standin::WebResponse(200, "forged"); }, 4);
    Press("BtnGreen");

    WaitForText("The game's content failed its check");
    EXPECT_FALSE(Files::Exists(PatchManager::CacheDir() / HashOf("effect")));
    Press("BtnGreen");

    WaitForStep("FsmStartGame");
    EXPECT_EQ(Find<Slider>("bootSlider")->GetValue(), 1);
    Screenshot("patch-done");
    // One request was cut off and one succeeded; the later presses of the button added none.
    EXPECT_EQ(standIn->web.Received(HashOf("atlas_icon")).size(), 2u) << "a retry fetches only what is still missing";
    EXPECT_TRUE(standIn->web.Received(HashOf("config")).empty()) << "it is in the package";
    EXPECT_TRUE(Fish::Global::loadConfigFlag);
    EXPECT_TRUE(Fish::Asset::LoadSprite("atlas_icon", "icon_gold"));
    EXPECT_EQ(Fish::Res::CheckGroups({"lobby", "game"}), 0);
    // The game starts with its hot-update module, which the launcher then steps every frame.
    const Ref<Fish::ILRManager> hot = Fish::ILRManager::Instance();
    ASSERT_TRUE(hot) << "the hot-update module was never made";
    EXPECT_THAT(hot->GameAssemblyTypes, testing::Contains("HotGame.Main"));
    EXPECT_TRUE(hot->_updateFun);
}

TEST_F(PatchJourney, GoesOnWithItsOwnManifestAfterSixFailures) {
    ExpectError("请求游戏资源清单失败");
    standIn->web.Fail("kr3d_app_store");
    standIn->web.Fail("PatchManifest", 404, WebService::kAlways);
    Scenes::Load("launcher");
    // Loading makes the first request and the five presses one more apiece: six failures, after
    // which the flow goes on.
    for (int i = 0; i < 5; ++i) Press("BtnGreen");
    WaitForStep("FsmStartGame");
}

// The native side says where the content lies, and the patch hosts are built from that.
TEST_F(PatchJourney, ThePatchHostsComeFromTheCdnAddressThatTheNativeSideNames) {
    // These values are shared by the whole program and the flow sets at least cdnVer, so they are
    // put back when the test ends.
    const Restoring cdn{Fish::Global::cdnUrl1, Fish::Global::cdnUrl2, Fish::Global::cdnVer};
    ExpectError("请求游戏资源清单失败");
    const std::string base = Fish::Global::cdnUrl1;
    Fish::GameContext::inst.cdnUrl = [base] { return base + "2.500a/android/"; };
    standIn->web.Fail("kr3d_app_store");
    standIn->web.Fail("PatchManifest", 404, WebService::kAlways);
    Scenes::Load("launcher");
    WaitForText("Could not fetch the list of the game's files");
    EXPECT_EQ(Fish::Global::cdnVer, "2.500a");
    // The version is a piece of the path that the callback gave, and the very first request must
    // already carry it.
    EXPECT_THAT(standIn->web.Received("PatchManifest").at(0).path, testing::HasSubstr("/2.500a/android/"));
}

TEST_F(PatchJourney, AnOptionalUpdateCanBeClosed) {
    OfferNewApplication(false);
    Scenes::Load("launcher");
    WaitFor("update_main");
    Screenshot("patch-new-application");
    Press("update_main/close");
    WaitForStep("FsmStartGame");
}

TEST_F(PatchJourney, AForcedUpdateComesBack) {
    OfferNewApplication(true);
    Scenes::Load("launcher");
    Press("update_main/jump");
    // The store is opened once, yet the window is up again without its close button and the flow
    // has not left its check.
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://store.fishhall.example/fish"));
    WaitFor("update_main/jump");
    EXPECT_FALSE(IsShown("update_main/close"));
    EXPECT_EQ(FsmManager::Instance()->CurrentStep(), "FsmCheckAppUpdate");
}
