/*
 * Runs two video windows on a shared base. A subclass's OnCreate hands its player to Show, which
 * must happen before PlayVideo, as that uses `mediaPlayer` untested. PlayVideo stores the
 * callback, name and seconds, then lets the subclass open the file. The first frame starts a
 * countdown, which onDowntime carries on a second at a time. The outcome goes to `m_callback` as
 * kSkipped or kClosed.
 */
#include "host/resources/video/video_windows.h"

#include "engine/base/files.h"
#include "engine/platform/window.h"
#include "engine/scene/frame.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "host/foundation/core/q_debug.h"

namespace Host {
namespace {

constexpr int kEverySecondRefresh = 2;

constexpr std::string_view kMenu = "menu_node";
constexpr std::string_view kLoadingImage = "Image_loading";
constexpr std::string_view kCloseButton = "menu_node/btn_close";
constexpr std::string_view kTimeLabel = "menu_node/Image/time_node";

Files::Path InDataFolder(const std::string& name) { return Files::Confine(Files::DataDir(), name); }

}  // namespace

void VideoWindow::Describe(Class<VideoWindow>& c) {
    c.RuntimeField("mediaPlayer", &VideoWindow::mediaPlayer)
        .Field("display", &VideoWindow::display)
        .OptionalField("mp", &VideoWindow::mp)
        .Field("Time", &VideoWindow::Time)
        .Method("PlayVideo", &VideoWindow::PlayVideo)
        .Method("OnOpenVideoFile", &VideoWindow::OnOpenVideoFile)
        .Method("OnVideoEvent", &VideoWindow::OnVideoEvent)
        .Method("onDowntime", &VideoWindow::onDowntime)
        .Method("EndReached", &VideoWindow::EndReached)
        .Method("StopFunc", &VideoWindow::StopFunc)
        .Method("onClose", &VideoWindow::onClose);
}

// Hooked up with Always because the subclasses define OnCreate themselves and call no base version
// of it.
VideoWindow::VideoWindow() {
    Always(Hook::Create, &VideoWindow::SlowDownDisplay);
    Always(Hook::Destroy, &VideoWindow::Release);
}

void VideoWindow::SlowDownDisplay() { Window::SetVerticalSync(kEverySecondRefresh); }

void VideoWindow::Release() {
    Window::SetVerticalSync(0);
    if (mediaPlayer) {
        // The listener goes before Close, so nothing that closing raises reaches a window that is
        // being destroyed.
        mediaPlayer->onEvent.Remove({this, &VideoWindow::OnVideoEvent});
        mediaPlayer->Close();
    }
    Destroy(mp);
}

// Sets both in one step, so the picture always shows the player that the window controls.
void VideoWindow::Show(const Ref<VideoPlayer>& player) { display->player = mediaPlayer = player; }

void VideoWindow::PlayVideo(Callback<int> onEnd, std::string name, int seconds) {
    Time = seconds;
    videoName = std::move(name);
    m_callback = std::move(onEnd);
    // Listening starts before the file is opened, so no event of the opening is missed.
    mediaPlayer->onEvent.Add({this, &VideoWindow::OnVideoEvent});
    // This decides only the log line. OnOpenVideoFile runs either way, since a packaged video need
    // not lie in the data folder.
    if (Files::Exists(InDataFolder(videoName))) QDebug::Log("Playing the video ", videoName);
    OnOpenVideoFile();
}

// Both windows call this on the first frame, so the time spent loading does not count.
void VideoWindow::StartCountdown() {
    mediaPlayer->Pause();
    mediaPlayer->Play();
    CountDownInASecond();
}

// A second video in the same window must not count twice as fast.
void VideoWindow::CountDownInASecond() {
    const Callback<> step{this, &VideoWindow::onDowntime};
    // The Callback is made anew at each call, so the pending step is matched by its object and
    // method.
    Schedule::Cancel(step);
    Schedule::After(1, step);
}

// Only pauses. Reporting is left to the callers, which each pass their own result.
void VideoWindow::EndReached(const Ref<VideoPlayer>& player) {
    if (player && player->IsPlaying()) player->Pause();
}

void VideoWindow::StopFunc() {
    EndReached(mediaPlayer);
    m_callback(kSkipped);
}

void VideoWindow::onClose() {
    EndReached(mediaPlayer);
    m_callback(kClosed);
}

void ZqVideoPlayer::Describe(Class<ZqVideoPlayer>& c) {
    c.Base<VideoWindow>()
        .OptionalField("btn_skip", &ZqVideoPlayer::btn_skip)
        .Field("videoName", &ZqVideoPlayer::videoName);
}

void ZqVideoPlayer::OnCreate() {
    const Ref<Node>& window = GetNode();
    window->At(kMenu)->SetActive(false);
    window->At(kLoadingImage)->SetActive(true);
    window->At(kCloseButton)->Get<Button>()->onClick.Add({this, &ZqVideoPlayer::onClose});
    // The menu shows from the first frame on, but this button waits until onDowntime reaches 0.
    window->At(kCloseButton)->SetActive(false);
    mp = Node::Create("MediaPlayer");
    Show(mp->Add<VideoPlayer>());
}

void ZqVideoPlayer::OnOpenVideoFile() {
    if (btn_skip) btn_skip->onClick.Add({this, &ZqVideoPlayer::StopFunc});
    // As the film loops, its end does not finish the window; the skip or the close button does.
    if (mediaPlayer->Open(InDataFolder(videoName), true)) mediaPlayer->loop = true;
}

void ZqVideoPlayer::OnVideoEvent(const Ref<VideoPlayer>&, VideoEvent event) {
    if (event == VideoEvent::FirstFrameReady) {
        GetNode()->At(kLoadingImage)->SetActive(false);
        GetNode()->At(kMenu)->SetActive(true);
        SetLabel("14s");
        StartCountdown();
    }
    Log::Info("Event: {0}", NameOf(event));
}

void ZqVideoPlayer::onDowntime() {
    if (--Time < 0) return;
    SetLabel(Format("{0} s", Time));
    // From 14, the first step shows "13 s". The step that shows "0 s" brings up the close button
    // and schedules no further one.
    Time < 1 ? GetNode()->At(kCloseButton)->SetActive(true) : CountDownInASecond();
}

void ZqVideoPlayer::StopFunc() {
    SetLabel("0 s");
    VideoWindow::StopFunc();
}

void ZqVideoPlayer::SetLabel(std::string text) { GetNode()->At(kTimeLabel)->Get<Text>()->text = std::move(text); }

void MVVideoPlayer::Describe(Class<MVVideoPlayer>& c) {
    c.Base<VideoWindow>().Field("_videoName", &MVVideoPlayer::videoName);
}

// The player sits on a node of the window itself, so `mp` is not set here.
void MVVideoPlayer::OnCreate() { Show(GetNode()->At("MediaPlayer")->Get<VideoPlayer>()); }

void MVVideoPlayer::OnOpenVideoFile() {
    if (mediaPlayer->OpenPackaged(videoName, true)) mediaPlayer->loop = false;
}

void MVVideoPlayer::OnVideoEvent(const Ref<VideoPlayer>&, VideoEvent event) {
    if (event == VideoEvent::FinishedPlaying) {
        QDebug::Log("FinishedPlaying call back pre");
        if (m_callback) QDebug::Log("FinishedPlaying call back end");
        // A film that has played out reports the same value as onClose.
        m_callback(kClosed);
    }
    if (event == VideoEvent::FirstFrameReady) StartCountdown();
    QDebug::Log("Event: ", NameOf(event));
}

void MVVideoPlayer::onDowntime() {
    // This countdown changes no label or button, and schedules nothing more once it reaches 0.
    if (--Time > 0) CountDownInASecond();
}

}  // namespace Host
