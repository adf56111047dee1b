#include "app/client.h"
#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/patch/message_bus.h"
#include "engine/platform/window.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/data_storage.h"
#include "host/resources/patch/patch_events.h"
#include "host/resources/video/vibrate_manager.h"
#include "host/resources/video/video_player_control.h"
#include "host/resources/video/video_windows.h"
#include "tests/support/journey.h"

using namespace Host;

namespace {

class VideoJourney : public Journey {
protected:
    void Boot() override {
        Launch<app::Client>();
        Scenes::LoadNow("stage");
        Files::Write(Files::DataDir() / "advert.mp4", Files::Read(Package::Dir() / "cgVideo.mp4"));
    }

    Ref<VideoWindow> Open(const std::string& window, const std::string& video, int seconds) {
        const auto player =
            Assets::Load<const Template>("hall/UI/" + window)->Instantiate(Find("Canvas"))->Get<VideoWindow>();
        player->PlayVideo({player, [this](int code) { codes.push_back(code); }}, video, seconds);
        return player;
    }

    std::vector<int> codes;
};

TEST_F(VideoJourney, ADownloadedVideoLoopsAndCanBeClosedAfterItsCountdown) {
    const Ref<VideoWindow> window = Open("ZqVideoWindow", "advert.mp4", 4);
    EXPECT_TRUE(IsShown("Image_loading"));
    EXPECT_EQ(Window::VerticalSync(), 2);
    WaitUntilGone("Image_loading");
    Wait(0.5f);
    for (const char* label : {"14s", "3 s", "2 s", "1 s"}) {
        EXPECT_EQ(TextOf("time_node"), label);
        EXPECT_FALSE(IsShown("btn_close"));
        Wait(1);
    }
    EXPECT_EQ(TextOf("time_node"), "0 s");
    EXPECT_TRUE(window->mediaPlayer->IsPlaying());
    Screenshot("video_countdown");

    Press("btn_close");
    EXPECT_EQ(codes, std::vector{1});
    EXPECT_FALSE(window->mediaPlayer->IsPlaying());

    Destroy(window->GetNode());
    WaitUntilGone("MediaPlayer");
    EXPECT_EQ(Window::VerticalSync(), 0);
}

TEST_F(VideoJourney, SkippingReportsZero) {
    for (const auto& [name, video] :
         {std::pair("ZqVideoWindow", "advert.mp4"), {"MVVideoWindow", "RirerGodMedalMV.mp4"}}) {
        const Ref<VideoWindow> window = Open(name, video, 14);
        Press("btn_skip");
        EXPECT_FALSE(window->mediaPlayer->IsPlaying());
        DestroyImmediate(window->GetNode());
    }
    EXPECT_EQ(codes, (std::vector{0, 0}));
}

TEST_F(VideoJourney, APackagedVideoReportsItsEndOnce) {
    Open("MVVideoWindow", "RirerGodMedalMV.mp4", 14);
    Wait(2.5f);
    EXPECT_TRUE(codes.empty());
    Wait(5);
    EXPECT_EQ(codes, std::vector{1});
}

TEST_F(VideoJourney, AMissingVideoKeepsLoadingAndANameCannotLeaveTheDataFolder) {
    Open("ZqVideoWindow", "missing.mp4", 1);
    Wait(3);
    EXPECT_TRUE(IsShown("Image_loading"));
    EXPECT_TRUE(codes.empty());
    EXPECT_THROW(Open("ZqVideoWindow", "../advert.mp4", 1), Error);
}

TEST_F(VideoJourney, TheLauncherPlaysItsClipOnceThereAreFilesToDownload) {
    const Ref<MessageBus> bus = Modules::Create<MessageBus>();
    const Ref<Node> screen = Node::Create("screen");
    screen->Add<VideoPlayer>();
    screen->Add<VideoPlayerControl>()->Backaground = Node::Create("background");
    Wait(1);
    EXPECT_TRUE(IsShown("background"));
    bus->Send(PatchEventMessageDefine::FoundUpdateFiles{1, 100});
    WaitUntilGone("background");
    EXPECT_TRUE(screen->Get<VideoPlayer>()->IsPlaying());
    Modules::Shutdown();
}

TEST_F(VideoJourney, VibrationFollowsItsSwitch) {
    int vibrations = 0;
    const Ref<VibrateManager> manager = VibrateManager::Instance();
    HostContext::inst.vibrate = {manager, [&] { ++vibrations; }};
    DataStorage::SaveZhenDong(false);
    manager->init();
    manager->DoVibrate();
    EXPECT_EQ(vibrations, 0);

    manager->IsOpenVibrate = true;
    manager->DoVibrate();
    EXPECT_EQ(vibrations, 1);
    EXPECT_FALSE(DataStorage::GetZhenDong());
}

}  // namespace
