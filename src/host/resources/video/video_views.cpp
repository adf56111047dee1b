/*
 * Drives three video components, which wire a player to its picture and buttons and then follow
 * its events or the frame clock. PlayMovie and PlayMoviePopup first settle where the film comes
 * from. A film from the web is saved to a file and opened when the response arrives, which may be
 * after PlayFunc, so `playRequested_` carries the wish to play over to that moment. The film's end
 * and the skip button both lead to EndReached, which reports to `finishMovie` and stops listening.
 * MediaViewControl opens no film: it works the player it is given and animates each tap in two
 * phases.
 */
#include "host/resources/video/video_views.h"

#include <cmath>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/net/http.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Fish {

VideoViewsContext VideoViewsContext::inst;

namespace {

/// The images are laid out for this shape.
constexpr float kWideScreen = 1.777778f;
// Seconds from the end of a popup's film to `finishMovie`, used when `needWaitTime` is set.
constexpr float kEndDelay = 0.3f;
constexpr double kFetchSeconds = 30;
/// Where films from the web are kept, in the data folder.
constexpr const char* kFilmFolder = "Temp";

/// The last part of an address's path.
std::string PackFileName(std::string_view address) {
    // The query is cut off first because it may hold a slash itself: "a/film.mp4?from=b/c" gives
    // "film.mp4", not "c".
    address = address.substr(0, address.find_first_of("?#"));
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name. A
    // slash at the end gives an empty name.
    return std::string(address.substr(address.rfind('/') + 1));
}

// The match is case-sensitive, so a scheme in capitals is taken for a file name.
bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

/// The player reads files, so a film from the web is kept in `into`, and opened from there once it has come.
void FetchFilm(const Ref<VideoPlayer>& player, const std::string& address, const std::filesystem::path& into,
               std::function<bool()> playNow) {
    Http::Send(HttpRequest::Get(address, kFetchSeconds, HttpLimit::kLarge),
               {player, [player, into, playNow](const HttpResponse& response) {
                    // An empty body counts as a failure too, so a film kept earlier at `into` is
                    // not overwritten with nothing. The player is then not opened.
                    if (!response.Ok() || response.body.empty()) {
                        Log::Warning("No film at the address: {0}", response.error);
                        return;
                    }
                    Files::Write(into, response.body);
                    // `playNow` is asked here and not when the request is sent, because PlayFunc
                    // may have run in between.
                    player->Open(into, playNow());
                }});
}

/// A file of the game's folders, or else a video installed with the application. Templates come with packs, so the
/// name is held to what the scripts may read.
void OpenFileOrPackaged(const Ref<VideoPlayer>& player, const std::string& source) {
    // A name that TryScriptPath turns down is treated like a missing file: both fall through to
    // the packaged videos.
    if (const std::optional<Files::Path> file = Files::TryScriptPath(source, false); file && Files::Exists(*file))
        player->Open(*file, false);
    else
        player->OpenPackaged(source, false);
}

// Accepts a null node, so callers can pass on a lookup or a parent without testing it.
void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void PlayMovie::Describe(Class<PlayMovie>& c) {
    c.Field("vp", &PlayMovie::vp)
        .Field("targetUI", &PlayMovie::targetUI)
        .OptionalField("btn_skip", &PlayMovie::btn_skip)
        .Field("topSide", &PlayMovie::topSide)
        .Field("bottomSide", &PlayMovie::bottomSide)
        .OptionalField("url", &PlayMovie::url)
        .OptionalField("targetTime", &PlayMovie::targetTime)
        .RuntimeField("finishMovie", &PlayMovie::finishMovie)
        .RuntimeField("needOpenSkip", &PlayMovie::needOpenSkip)
        .Method("PlayFunc", &PlayMovie::PlayFunc)
        .Method("StopFunc", &PlayMovie::StopFunc)
        .Method("OpenSkipBtn", &PlayMovie::OpenSkipBtn)
        .Method("EndReached", &PlayMovie::EndReached)
        .Method("StartD", &PlayMovie::StartD)
        .Method("AdapterMovieImage", &PlayMovie::AdapterMovieImage);
}

void PlayMovie::OnCreate() {
    // An empty address opens nothing, and `vp` stays as it was.
    if (const std::string address = Trim(url); IsWebAddress(address)) {
        // The address changes at every opening, so that no cache between serves an old film.
        const auto file = Files::TryConfineContent(Files::DataDir() / kFilmFolder, PackFileName(address));
        // When the name cannot be confined to the film folder, no request is sent.
        if (file)
            FetchFilm(vp, address + "?t=" + WallClock::Now().ToString("yyyyMMddHHmmss"), *file,
                      [this] { return playRequested_; });
    } else if (!address.empty()) {
        OpenFileOrPackaged(vp, address);
    }
    vp->onEvent.Add({this, &PlayMovie::OnVideoEvent});
    targetUI->player = vp;
    targetUI->GetNode()->SetActive(true);
    // The picture is held back until StartD, so that no blank image shows while the film loads.
    targetUI->SetEnabled(false);
    AdapterMovieImage();
    if (btn_skip) btn_skip->onClick.Add({this, &PlayMovie::StopFunc});
}

void PlayMovie::OnVideoEvent(const Ref<VideoPlayer>& player, VideoEvent event) {
    if (event == VideoEvent::Started) StartD(player);
    if (event == VideoEvent::FinishedPlaying) EndReached(player);
}

// The request is noted for a film that is still being fetched, which then starts once it is saved.
// A film already open is started by Play.
void PlayMovie::PlayFunc() {
    playRequested_ = true;
    vp->Play();
}

// Shifts the picture along x by the width that its height has at the wide-screen shape: a height
// of 1080 gives about 1920.
void PlayMovie::AdapterMovieImage() {
    const Ref<Node>& image = targetUI->GetNode();
    image->SetAnchoredPosition({image->Size().y * kWideScreen, 0});
}

void PlayMovie::StartD(const Ref<VideoPlayer>& player) {
    Log::Debug("PlayMovie: the film lasts {0} s", player->Duration());
    targetUI->SetEnabled(true);
    for (const char* side : {"img_left", "img_right"}) SetActive(targetUI->GetNode()->Find(side), true);
}

// Serves the film's own end and, through StopFunc, the skip button. Once the listener is removed,
// later events of the player no longer reach this component.
void PlayMovie::EndReached(const Ref<VideoPlayer>& player) {
    if (finishMovie) finishMovie();
    if (player) {
        player->onEvent.Remove({this, &PlayMovie::OnVideoEvent});
        if (player->IsPlaying()) player->Pause();
    }
    // This hides the bars together with their parent; OpenSkipBtn shows it again when it opens
    // them.
    SetActive(topSide->Parent(), false);
}

// Each call turns the direction round and starts a slide of full length, even if the last one is
// still running.
void PlayMovie::OpenSkipBtn() {
    needOpenSkip = !needOpenSkip;
    moveTime = targetTime;
    if (needOpenSkip) SetActive(topSide->Parent(), true);
}

// The last frame of the slide puts the bars exactly in their place.
void PlayMovie::OnUpdate() {
    // With a `targetTime` of 0, OpenSkipBtn leaves `moveTime` at 0, so this return also keeps the
    // division below from being reached.
    if (moveTime <= 0) return;
    moveTime = std::max(moveTime - FrameClock::Delta(), 0.f);
    // `k` falls from 1 to 0. Opening takes the offset from 128 to 0, closing from 0 to 128; with
    // 0.125 of 0.25 s left, both stand at 64.
    const float k = moveTime / targetTime, offset = kBarTravel * (needOpenSkip ? k : 1 - k);
    topSide->SetLocalPosition({0, offset, 0});
    bottomSide->SetLocalPosition({0, -offset, 0});
}

// `hasPrepareVideo` belongs to the class, so a value set by a script holds for every popup.
void PlayMoviePopup::Describe(Class<PlayMoviePopup>& c) {
    c.Field("vp", &PlayMoviePopup::vp)
        .Field("targetUI", &PlayMoviePopup::targetUI)
        .OptionalField("btn_skip", &PlayMoviePopup::btn_skip)
        .OptionalField("videoName", &PlayMoviePopup::videoName)
        .OptionalField("needWaitTime", &PlayMoviePopup::needWaitTime)
        .OptionalField("waitTime", &PlayMoviePopup::waitTime)
        .RuntimeField("finishMovie", &PlayMoviePopup::finishMovie)
        .StaticField("hasPrepareVideo", &PlayMoviePopup::hasPrepareVideo)
        .Method("PlayFunc", &PlayMoviePopup::PlayFunc)
        .Method("StopFunc", &PlayMoviePopup::StopFunc)
        .Method("StartD", &PlayMoviePopup::StartD)
        .Method("EndReached", &PlayMoviePopup::EndReached);
}

std::optional<std::filesystem::path> PlayMoviePopup::LocalCopy() const {
    // The content version names the folder, so a copy kept for one version is not found under
    // another.
    const auto folder = Files::TryScriptFolder(VideoViewsContext::inst.cdnVer());
    return folder ? Files::TryConfineContent(*folder, videoName) : std::nullopt;
}

void PlayMoviePopup::OnCreate() {
    const VideoViewsContext& game = VideoViewsContext::inst;
    vp->onEvent.Add({this, &PlayMoviePopup::OnVideoEvent});
    targetUI->player = vp;
    targetUI->GetNode()->SetActive(true);
    targetUI->SetEnabled(false);
    if (btn_skip) btn_skip->onClick.Add({this, &PlayMoviePopup::StopFunc});

    const std::optional<std::filesystem::path> local = LocalCopy();
    // Without a place for the copy nothing can be opened, since the packaged asset and the fetched
    // film both go through that file.
    if (!local) {
        Log::Warning("PlayMoviePopup: {0} cannot be kept in the data folder", videoName);
        return;
    }
    if (!Files::Exists(*local)) {
        if (const std::string packaged = game.packagedAsset(videoName); !packaged.empty())
            Files::Write(*local, packaged);
    }
    // Asked again because the packaged asset may just have been written. If there is still no
    // file, the film is fetched.
    if (Files::Exists(*local)) {
        vp->Open(*local, false);
        return;
    }
    // The player reads files, so the film from the content server is kept as the local copy.
    FetchFilm(vp, Format("{0}{1}/{2}/{3}", game.cdnUrl(), game.cdnVer(), game.platform(), videoName), *local,
              [this] { return playRequested_; });
}

void PlayMoviePopup::OnVideoEvent(const Ref<VideoPlayer>& player, VideoEvent event) {
    if (event == VideoEvent::Started) StartD(player);
    if (event == VideoEvent::FinishedPlaying) EndReached(player);
}

void PlayMoviePopup::PlayFunc() {
    playRequested_ = true;
    vp->Play();
    if (hasPrepareVideo) SetActive(GetNode()->Find(kSkip), true);
}

void PlayMoviePopup::StartD(const Ref<VideoPlayer>& player) {
    // A start without the flag is held: the film pauses at once, and the picture and the music
    // stay as they are. PlayFunc can start it later.
    if (!hasPrepareVideo) {
        player->Pause();
        return;
    }
    targetUI->SetEnabled(true);
    SetActive(GetNode()->Find(kLoading), false);
    VideoViewsContext::inst.pauseMusic();
    // On the first start the picture is shown but the film is held for `waitTime` seconds, and
    // Resume then lets it run.
    if (needWaitTime && tempNeed) {
        player->Pause();
        StartRoutine(Resume(waitTime));
    }
}

Routine PlayMoviePopup::Resume(float seconds) {
    co_await Seconds(seconds);
    // Cleared before Play, so that a start raised by Play does not pause the film a second time.
    tempNeed = false;
    vp->Play();
}

Routine PlayMoviePopup::Finish(float seconds) {
    co_await Seconds(seconds);
    // `finishMovie` is read after the wait, so a change made to it during the delay counts.
    if (finishMovie) finishMovie();
}

void PlayMoviePopup::EndReached(const Ref<VideoPlayer>& player) {
    VideoViewsContext::inst.continueMusic();
    // `tempEnd` spends the delay once: the first end reports after 0.3 s, a later one at once.
    if (needWaitTime && tempEnd) {
        tempEnd = false;
        StartRoutine(Finish(kEndDelay));
    } else if (finishMovie) {
        finishMovie();
    }
    if (player) {
        // The listener goes before the pause, so nothing the pause raises comes back here.
        player->onEvent.Remove({this, &PlayMoviePopup::OnVideoEvent});
        if (vp->IsPlaying()) vp->Pause();
    }
}

void MediaViewControl::Describe(Class<MediaViewControl>& c) {
    c.Field("MyMediaPlayer", &MediaViewControl::MyMediaPlayer)
        .Field("BottomBar", &MediaViewControl::BottomBar)
        .Field("MediaCanvasGroup", &MediaViewControl::MediaCanvasGroup)
        .Field("PlayImage", &MediaViewControl::PlayImage)
        .Field("ChangeButton", &MediaViewControl::ChangeButton)
        .Field("SwitchButton", &MediaViewControl::SwitchButton)
        .Field("SeekSlider", &MediaViewControl::SeekSlider)
        .Field("TimeText", &MediaViewControl::TimeText)
        .Method("InitViewControl", &MediaViewControl::InitViewControl)
        .Method("ResetViewControlAndPlay", &MediaViewControl::ResetViewControlAndPlay)
        .Method("ResetControl", &MediaViewControl::ResetControl)
        .Method("OnClickChangeState", &MediaViewControl::OnClickChangeState)
        .Method("OnClickSwitchMode", &MediaViewControl::OnClickSwitchMode)
        .Method("OnSeekSliderValueChange", &MediaViewControl::OnSeekSliderValueChange)
        .Method("UpdateBottomBar", &MediaViewControl::UpdateBottomBar);
}

// Must come before the bar is to move: PlaceBar works from this height, and with the initial 0
// hidden and shown are the same place.
void MediaViewControl::InitViewControl(float bottomBarHeight, Callback<> onSwitchChangeCallback) {
    _bottomBarHeight = bottomBarHeight;
    _onSwitchChangeCallback = std::move(onSwitchChangeCallback);
    PlaceBar(0);
}

void MediaViewControl::ResetViewControlAndPlay() {
    ResetControl();
    MyMediaPlayer->Play();
}

// Sets the controls to the playing state without touching the player. The caller must start the
// film, as ResetViewControlAndPlay does.
void MediaViewControl::ResetControl() {
    _isPlaying = true;
    _changeStep = 0;
    _mediaTimer = 0;
    PlayImage->SetActive(false);
    PlaceBar(0);
}

void MediaViewControl::OnStart() {
    ChangeButton->onClick.Add({this, &MediaViewControl::OnClickChangeState});
    SwitchButton->onClick.Add({this, &MediaViewControl::OnClickSwitchMode});
    SeekSlider->onValueChanged.Add({this, &MediaViewControl::OnSeekSliderValueChange});
    // A picture that already has a player keeps it.
    if (const Ref<VideoImage> picture = MediaCanvasGroup->Get<VideoImage>(); picture && !picture->player)
        picture->player = MyMediaPlayer;
    ResetControl();
}

/// 0 leaves the bar below the view, 1 shows it.
void MediaViewControl::PlaceBar(float fraction) {
    // With a height of 100, a fraction of 0.25 gives y = -75.
    BottomBar->SetAnchoredPosition({0, -_bottomBarHeight * (1 - fraction)});
}

void MediaViewControl::OnClickChangeState() {
    // Taps during the animation, 0.5 s in all, are dropped, because `_isPlaying` holds the old
    // state until it ends.
    if (_changeStep != 0) return;
    _changeStep = 1;
    _mediaTimer = 0;
    if (_isPlaying) {
        MyMediaPlayer->Pause();
        PlayImage->SetActive(true);
        // The bar is filled in just before it slides up, as OnUpdate moves it but does not refresh
        // it.
        UpdateBottomBar();
    } else {
        MyMediaPlayer->Play();
        PlayImage->SetActive(false);
    }
}

void MediaViewControl::OnUpdate() {
    const Ref<Node>& view = GetNode();
    if (_changeStep == 1) {
        _mediaTimer += FrameClock::Delta();
        const float t = std::clamp(_mediaTimer / kFirstPhase, 0.f, 1.f);
        MediaCanvasGroup->alpha = t;
        view->SetLocalScale(Vec3::All(Lerp(1.f, kZoom, t)));
        // `_isPlaying` is still the state before the tap: true means the film was just paused and
        // the bar rises, false that it was resumed and the bar sinks.
        PlaceBar(_isPlaying ? t : 1 - t);
        if (_mediaTimer < kFirstPhase) return;
        // The second phase begins in this same frame and counts its whole delta, so a 0.02 s frame
        // that ends the first phase puts the second at 0.02 s.
        _changeStep = 2;
        _mediaTimer = 0;
    }
    if (_changeStep == 2) {
        _mediaTimer += FrameClock::Delta();
        view->SetLocalScale(Vec3::All(Lerp(kZoom, 1.f, std::clamp(_mediaTimer / kSecondPhase, 0.f, 1.f))));
        if (_mediaTimer < kSecondPhase) return;
        _changeStep = 0;
        _mediaTimer = 0;
        // Flipped only now, since the first phase needs the old value to choose the bar's
        // direction.
        _isPlaying = !_isPlaying;
    }
}

void MediaViewControl::UpdateBottomBar() {
    // Until the length is known there is nothing to show, and the division below would be by zero.
    if (!MyMediaPlayer || MyMediaPlayer->Duration() <= 0) return;
    // The whole film can be sought, so the timeline is the film.
    const float duration = MyMediaPlayer->Duration(), now = MyMediaPlayer->Time();
    TimeText->text = Format("{0} / {1}", Fish::TimeText(now), Fish::TimeText(duration));
    // Set silently, or the change would call OnSeekSliderValueChange and seek the film to where it
    // already is.
    SeekSlider->SetValueSilently(std::clamp(now / duration, 0.f, 1.f));
}

void MediaViewControl::OnSeekSliderValueChange(float value) {
    // `value` is a share of the film: 0.25 of 200 s seeks to 50 s.
    MyMediaPlayer->Seek(MyMediaPlayer->Duration() * value);
    UpdateBottomBar();
}

void MediaViewControl::OnClickSwitchMode() {
    if (_onSwitchChangeCallback) _onSwitchChangeCallback();
}

std::string TimeText(float seconds) {
    // Rounds down and takes negative times as 0. Minutes do not roll over into hours, so 3725.9
    // gives "62:05".
    const int whole = static_cast<int>(std::floor(std::max(seconds, 0.f)));
    return Format("{0}:{1:D2}", whole / 60, whole % 60);
}

}  // namespace Fish
