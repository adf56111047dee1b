/*
 * Checks the loading overlay in two parts: what it shows while a scene loads, and how Sync and
 * OnFinish bring the download of resource groups to an end. Sync runs its callback once the groups
 * are there, and a failed OnFinish schedules another Sync for as long as the overlay exists.
 */
#include "plugin/core/loading/loading.h"

#include "engine/ui/slider.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using LoadingOverlay = FishStage;

TEST_F(LoadingOverlay, ShowsTipsAndABarThatNeverMovesBack) {
    const Ref<Loading> loading = Build("use: ui_base/loading")->Get<Loading>();
    loading->tipsText = {"first"};
    loading->LoadBg("login", "");
    Step();
    EXPECT_TRUE(IsShown("bg1") && !IsShown("bg2"));
    EXPECT_EQ(TextOf("tip"), "first");
    EXPECT_EQ(TextOf("status"), "Loading...");

    loading->tipsText = {"VIP可享有专属炮台"};
    loading->LoadBg("lobby", "game");
    loading->OnProgress(0.6f);
    // The lower report is ignored: the bar stays at 0.6.
    loading->OnProgress(0.3f);
    Wait(5.1f);
    EXPECT_TRUE(IsShown("bg2") && !IsShown("bg1"));
    EXPECT_EQ(TextOf("tip"), "VIPs have cannons of their own.");
    EXPECT_FLOAT_EQ(loading->slider2->GetValue(), 0.6f);
    Screenshot("loading");

    bool synced = false;
    // With no groups to fetch, Sync returns 0, runs the callback before returning and fills the
    // bar.
    EXPECT_EQ(loading->Sync({loading, [&] { synced = true; }}, {}), 0);
    EXPECT_TRUE(synced);
    EXPECT_EQ(TextOf("status"), "Ready. Good hunting!");
    EXPECT_EQ(loading->slider1->GetValue(), 1);
}

// The download behind the overlay never gives up, and the next scene waits for it.
TEST_F(LoadingOverlay, TriesAFailedDownloadAgainUntilItSucceeds) {
    const Ref<Loading> loading = Build("use: ui_base/loading")->Get<Loading>();
    Step();
    int synced = 0;
    loading->Sync({loading, [&] { ++synced; }}, {"game", "game2"});
    ASSERT_EQ(synced, 1);

    loading->OnFinish(false);
    EXPECT_TRUE(WasLogged("sync failed! groupNames=game,game2"));
    Wait(0.4f);
    EXPECT_EQ(synced, 1);
    Wait(0.2f);
    // The retry comes between 0.4 and 0.6 seconds after the failure.
    EXPECT_EQ(synced, 2) << "the second try finds the groups present";

    loading->OnFinish(false);
    // The retry is already pending here and must end with the overlay.
    Destroy(loading->GetNode());
    Wait(1);
    EXPECT_EQ(synced, 2) << "no overlay, no more tries";
}

}  // namespace
}  // namespace Fish
