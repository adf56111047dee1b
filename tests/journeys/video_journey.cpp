#include "app/client.h"
#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/patch/message_bus.h"
#include "engine/platform/window.h"
#include "engine/ui/slider.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/data_storage.h"
#include "host/resources/patch/patch_events.h"
#include "host/resources/video/vibrate_manager.h"
#include "host/resources/video/video_player_control.h"
#include "host/resources/video/video_views.h"
#include "host/resources/video/video_windows.h"
#include "standin/web_message.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/journey.h"

using namespace Host;

namespace {

class VideoJourney : public Journey {
protected:
    void Boot() override {
        Launch<app::Client>();
        Scenes::LoadNow("stage");
        // A window given the name advert.mp4 finds this copy in the data folder, so it has to be
        // written before a test calls Open.
        Files::Write(Files::DataDir() / "advert.mp4", Files::Read(Package::Dir() / "cgVideo.mp4"));
    }

    // Puts the window under the Canvas and starts its video at once. Each code that it reports is
    // appended to the fixture's list, so a test can compare both the order and the number of
    // reports.
    Ref<VideoWindow> Open(const std::string& window, const std::string& video, int seconds) {
        const auto player =
            Assets::Load<const Template>("hall/UI/" + window)->Instantiate(Find("Canvas"))->Get<VideoWindow>();
        player->PlayVideo({player, [this](int code) { codes.push_back(code); }}, video, seconds);
        return player;
    }

    // Shared by the windows of one test. The tests expect 1 for a closed or finished video and 0
    // for a skipped one.
    std::vector<int> codes;
};

TEST_F(VideoJourney, ADownloadedVideoLoopsAndCanBeClosedAfterItsCountdown) {
    const Ref<VideoWindow> window = Open("ZqVideoWindow", "advert.mp4", 4);
    EXPECT_TRUE(IsShown("Image_loading"));
    // Vertical sync belongs to the whole program, not to the window; the end of the test checks
    // that it returns to 0 once the media player is gone.
    EXPECT_EQ(Window::VerticalSync(), 2);
    WaitUntilGone("Image_loading");
    // The extra half second puts the readings in the middle of the countdown's seconds, at about
    // 0.5, 1.5, 2.5, 3.5 and 4.5, so that a frame more or less does not change a label.
    Wait(0.5f);
    for (const char* label : {"14s", "3 s", "2 s", "1 s"}) {
        EXPECT_EQ(TextOf("time_node"), label);
        EXPECT_FALSE(IsShown("btn_close"));
        Wait(1);
    }
    EXPECT_EQ(TextOf("time_node"), "0 s");
    // The end of the countdown only offers the close button; the film plays on until that button
    // is pressed, and no code is reported before then.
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
        // The window must be gone before the next pass opens another, or two nodes named btn_skip
        // could be on the Canvas together.
        DestroyImmediate(window->GetNode());
    }
    EXPECT_EQ(codes, (std::vector{0, 0}));
}

TEST_F(VideoJourney, APackagedVideoReportsItsEndOnce) {
    Open("MVVideoWindow", "RirerGodMedalMV.mp4", 14);
    // The window is given 14 seconds, yet its code comes between 2.5 and 7.5 seconds after
    // opening: the report follows the end of the film, not that number.
    Wait(2.5f);
    EXPECT_TRUE(codes.empty());
    Wait(5);
    EXPECT_EQ(codes, std::vector{1});
}

TEST_F(VideoJourney, AMissingVideoKeepsLoadingAndANameCannotLeaveTheDataFolder) {
    Open("ZqVideoWindow", "missing.mp4", 1);
    // Three seconds outlast the countdown of one second, so a countdown that runs out over a
    // missing film reports nothing either.
    Wait(3);
    EXPECT_TRUE(IsShown("Image_loading"));
    EXPECT_TRUE(codes.empty());
    // A name that climbs out of the data folder is refused with an error, unlike a missing file,
    // which just keeps the loading picture up.
    EXPECT_THROW(Open("ZqVideoWindow", "../advert.mp4", 1), Error);
}

TEST_F(VideoJourney, TheLauncherPlaysItsClipOnceThereAreFilesToDownload) {
    const Ref<MessageBus> bus = Modules::Create<MessageBus>();
    const Ref<Node> screen = Node::Create("screen");
    screen->Add<VideoPlayer>();
    screen->Add<VideoPlayerControl>()->Backaground = Node::Create("background");
    // A second passes without a message to show that the background stays until the bus brings
    // word of files.
    Wait(1);
    EXPECT_TRUE(IsShown("background"));
    bus->Send(PatchEventMessageDefine::FoundUpdateFiles{1, 100});
    WaitUntilGone("background");
    EXPECT_TRUE(screen->Get<VideoPlayer>()->IsPlaying());
    // Ends the message bus made at the top of this test, so that it does not stay for the next
    // one.
    Modules::Shutdown();
}

TEST_F(VideoJourney, VibrationFollowsItsSwitch) {
    int vibrations = 0;
    const Ref<VibrateManager> manager = VibrateManager::Instance();
    HostContext::inst.vibrate = {manager, [&] { ++vibrations; }};
    // The stored switch is written before init, which takes it over: with false stored, the first
    // DoVibrate must not reach the counter.
    DataStorage::SaveZhenDong(false);
    manager->init();
    manager->DoVibrate();
    EXPECT_EQ(vibrations, 0);

    // Turning the flag on works at once but stays in memory; the stored switch is still false at
    // the end.
    manager->IsOpenVibrate = true;
    manager->DoVibrate();
    EXPECT_EQ(vibrations, 1);
    EXPECT_FALSE(DataStorage::GetZhenDong());
}

class FishVideoJourney : public VideoJourney {
protected:
    void Boot() override {
        VideoJourney::Boot();
        Fish::VideoViewsContext& views = Fish::VideoViewsContext::inst;
        views.cdnVer = [] { return std::string("1.220n"); };
        // Counts every request, whatever the name, so that a test can tell a read of the package
        // from the use of a copy on disk.
        views.packagedAsset = [this](const std::string& name) {
            ++packagedReads;
            return name == "tessaly.mp4" ? Files::Read(Package::Dir() / "cgVideo.mp4") : std::string();
        };
        // The calls are joined into one string, so a single comparison covers their order as well
        // as their number.
        views.pauseMusic = [this] { music += "pause "; };
        views.continueMusic = [this] { music += "continue "; };
    }
    void TearDown() override {
        // The lambdas hold a pointer to this fixture and must be dropped before it is destroyed.
        Fish::VideoViewsContext::inst = {};
        Fish::PlayMoviePopup::hasPrepareVideo = false;
        VideoJourney::TearDown();
    }

    template <class T>
    Ref<T> Show(const std::string& view) {
        return Assets::Load<const Template>("fish/" + view)->Instantiate(Find("Canvas"))->Get<T>();
    }

    int packagedReads = 0, finished = 0;
    std::string music;
};

TEST_F(FishVideoJourney, ThePopupCopiesThePackagedFilmOnceAndHoldsItsStartAndEnd) {
    Fish::PlayMoviePopup::hasPrepareVideo = true;
    const auto popup = Show<Fish::PlayMoviePopup>("ui_lobby/play_movie_popup");
    popup->needWaitTime = true;
    popup->finishMovie = {popup, [this] { ++finished; }};
    // The copy is made while the popup is being created; PlayFunc has not been called yet.
    EXPECT_EQ(packagedReads, 1);
    EXPECT_TRUE(Files::Exists(Files::DataDir() / "1.220n/tessaly.mp4"));
    popup->PlayFunc();
    EXPECT_TRUE(IsShown("btn_skip"));
    WaitUntilGone("img_loading");
    EXPECT_EQ(music, "pause ");
    EXPECT_FALSE(popup->vp->IsPlaying()) << "it holds still at its start";
    Wait(0.5f);
    EXPECT_TRUE(popup->vp->IsPlaying());
    Wait(0.5f);
    Screenshot("video_popup");

    Press("btn_skip");
    EXPECT_EQ(music, "pause pause continue ") << "paused at each start, and again after the hold";
    EXPECT_EQ(finished, 0) << "the end waits a moment";
    Wait(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(popup->vp->IsPlaying());
    DestroyImmediate(popup->GetNode());

    // With the flag off, PlayFunc neither starts the film nor touches the music, so the record
    // stays as the first popup left it.
    Fish::PlayMoviePopup::hasPrepareVideo = false;
    const auto again = Show<Fish::PlayMoviePopup>("ui_lobby/play_movie_popup");
    EXPECT_EQ(packagedReads, 1) << "the local copy serves";
    again->PlayFunc();
    Wait(0.5f);
    EXPECT_FALSE(again->vp->IsPlaying()) << "the lobby has not prepared it";
    EXPECT_EQ(music, "pause pause continue ");
}

TEST_F(FishVideoJourney, AVersionThatLeadsOutOfTheDataFolderGetsNoLocalCopy) {
    // The version names the folder of the local copy, and this one would lie beside the data
    // folder. It has to be set before Show, since the popup copies its film on creation. The
    // packaged film is not even read.
    Fish::VideoViewsContext::inst.cdnVer = [] { return std::string("../elsewhere"); };
    const auto popup = Show<Fish::PlayMoviePopup>("ui_lobby/play_movie_popup");
    EXPECT_FALSE(popup->LocalCopy());
    EXPECT_EQ(packagedReads, 0);
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "../elsewhere"));
}

TEST_F(FishVideoJourney, TheFullScreenFilmSlidesItsBarsAndSkips) {
    const auto movie = Show<Fish::PlayMovie>("ui_video/play_movie");
    movie->finishMovie = {movie, [this] { ++finished; }};
    movie->vp->OpenPackaged("cgVideo.mp4", false);
    movie->PlayFunc();
    Wait(0.5f);
    EXPECT_TRUE(IsShown("img_left"));
    // A touch on the picture brings in the bars, and the half second lets them finish sliding: the
    // top one then rests at 0.
    PressAt(ScreenPoint("picture"));
    Wait(0.5f);
    EXPECT_TRUE(IsShown("skip"));
    EXPECT_EQ(movie->topSide->LocalPosition().y, 0);
    Screenshot("video_full_screen_bars");
    Press("skip");
    // The callback has run by the time the press returns, without the delay that the popup above
    // has with needWaitTime set.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(IsShown("skip"));
    EXPECT_FALSE(movie->vp->IsPlaying());
}

TEST_F(FishVideoJourney, TheInWindowFilmPausesWithAZoomAndSeeks) {
    const auto view = Show<Fish::MediaViewControl>("ui_video/media_view");
    int switches = 0;
    view->MyMediaPlayer->OpenPackaged("cgVideo.mp4", false);
    view->InitViewControl(64, {view, [&] { ++switches; }});
    view->ResetViewControlAndPlay();
    Wait(1);
    Press("picture");
    EXPECT_FALSE(view->MyMediaPlayer->IsPlaying());
    EXPECT_TRUE(IsShown("play"));
    EXPECT_TRUE(view->IsPlaying()) << "the flag turns at the end of the zoom";
    // This press comes while the zoom still runs and is ignored. If it counted, the film would be
    // playing again after the wait.
    Press("picture");
    Wait(0.6f);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ(view->BottomBar->AnchoredPosition().y, 0);
    Screenshot("video_in_window_paused");

    // The slider's value is the share of the film, so 0.5 seeks to half the duration, also while
    // paused. The time text must follow without playback.
    view->SeekSlider->SetValue(0.5f);
    EXPECT_NEAR(view->MyMediaPlayer->Time(), view->MyMediaPlayer->Duration() / 2, 0.05f);
    EXPECT_EQ(TextOf("time"), Format("{0} / {1}", Fish::TimeText(view->MyMediaPlayer->Time()),
                                     Fish::TimeText(view->MyMediaPlayer->Duration())));
    Press("switch");
    EXPECT_EQ(switches, 1);
    Press("picture");
    Wait(0.6f);
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_TRUE(view->MyMediaPlayer->IsPlaying());
}

class FilmFromTheServerJourney : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        Scenes::LoadNow("stage");
        Fish::VideoViewsContext& views = Fish::VideoViewsContext::inst;
        // The trailing slash is trimmed before one is added, so the address has exactly one there,
        // however the base address ends.
        views.cdnUrl = [this] { return TrimEnd(standIn->BaseUrl(), "/") + "/films/"; };
        views.cdnVer = [] { return std::string("1.220n"); };
    }
    void TearDown() override {
        Fish::VideoViewsContext::inst = {};
        Fish::PlayMoviePopup::hasPrepareVideo = false;
        FishJourney::TearDown();
    }
};

TEST_F(FilmFromTheServerJourney, APopupWithNoCopyFetchesItsFilmAndKeepsIt) {
    const std::string film = Files::Read(Package::Dir() / "cgVideo.mp4");
    // The handler keeps its own copy of the film, because it runs later, when the popup asks for
    // it.
    standIn->web.Intercept("tessaly.mp4", [film](standin::Server&, const standin::WebRequest&) {
        return standin::WebResponse(200, film, "video/mp4");
    });
    Fish::PlayMoviePopup::hasPrepareVideo = true;
    const auto popup = Assets::Load<const Template>("fish/ui_lobby/play_movie_popup")
                           ->Instantiate(Find("Canvas"))
                           ->Get<Fish::PlayMoviePopup>();
    popup->PlayFunc();
    WaitUntilGone("img_loading");
    // The path is made of the films folder, the version, the platform and the file's name. One
    // request means that the film was not fetched twice.
    EXPECT_EQ(standIn->web.Received("films/1.220n/android/tessaly.mp4").size(), 1u);
    // The download is stored under the version's folder, the same place where a copy of the
    // packaged film goes, and byte for byte as served.
    EXPECT_EQ(Files::Read(Files::DataDir() / "1.220n/tessaly.mp4"), film);
    EXPECT_TRUE(popup->vp->IsPlaying());
}

}  // namespace
