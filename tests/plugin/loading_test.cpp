#include "plugin/core/loading/loading.h"

#include "engine/ui/slider.h"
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
    loading->OnProgress(0.3f);
    Wait(5.1f);
    EXPECT_TRUE(IsShown("bg2") && !IsShown("bg1"));
    EXPECT_EQ(TextOf("tip"), "VIPs have cannons of their own.");
    EXPECT_FLOAT_EQ(loading->slider2->GetValue(), 0.6f);
    Screenshot("loading");

    bool synced = false;
    EXPECT_EQ(loading->Sync({loading, [&] { synced = true; }}, {}), 0);
    EXPECT_TRUE(synced);
    EXPECT_EQ(TextOf("status"), "Ready. Good hunting!");
    EXPECT_EQ(loading->slider1->GetValue(), 1);
}

}  // namespace
}  // namespace Fish
