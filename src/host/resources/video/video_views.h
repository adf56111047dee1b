#pragma once

#include <functional>
#include <string>

#include "engine/scene/hook.h"
#include "engine/video/video_player.h"
#include "host/foundation/prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace engine

// The fish game's video views. What they need of the game is handed in through `VideoViewsContext`.
namespace Fish {

using namespace engine;

/// What the video views ask of the fish game, which fills it in as it starts.
struct VideoViewsContext {
    static VideoViewsContext inst;

    engine::Hook<std::string()> cdnUrl{"VideoViewsContext.cdnUrl"};
    engine::Hook<std::string()> cdnVer{"VideoViewsContext.cdnVer"};
    engine::Hook<std::string()> platform{"VideoViewsContext.platform", [] { return std::string("android"); }};
    /// A video that was installed with the application; empty where the platform has none.
    engine::Hook<std::string(const std::string& name)> packagedAsset{"VideoViewsContext.packagedAsset"};
    engine::Hook<void()> pauseMusic{"VideoViewsContext.pauseMusic"};
    engine::Hook<void()> continueMusic{"VideoViewsContext.continueMusic"};
};

/// A full-screen movie with letterbox bars that slide in and out, and a skip button.
class PlayMovie : public Component {
public:
    static constexpr float kBarTravel = 128;
    static void Describe(Class<PlayMovie>& c);

    void PlayFunc();
    void StopFunc() { EndReached(vp); }
    void OpenSkipBtn();
    void EndReached(const Ref<VideoPlayer>& player);
    void StartD(const Ref<VideoPlayer>& player);
    void AdapterMovieImage();

    Ref<VideoPlayer> vp;
    Ref<VideoImage> targetUI;
    Ref<Button> btn_skip;
    Ref<Node> topSide, bottomSide;
    std::string url;
    Callback<> finishMovie;
    bool needOpenSkip = false;
    float moveTime = 0, targetTime = 0.25f;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnVideoEvent(const Ref<VideoPlayer>& player, VideoEvent event);

    bool playRequested_ = false;  ///< For a film that is still on its way.
};

/// The lobby's promotional video: from a local copy, the packaged asset or the content server. The game's music
/// pauses while it plays.
class PlayMoviePopup : public Component {
public:
    static constexpr const char* kLoading = "anchor/side/img_bg/img_loading";
    static constexpr const char* kSkip = "anchor/side/topUI/btn_skip";
    /// Set by the lobby just before it plays the popup.
    static inline bool hasPrepareVideo = false;
    static void Describe(Class<PlayMoviePopup>& c);

    void PlayFunc();
    void StopFunc() { EndReached(vp); }
    void StartD(const Ref<VideoPlayer>& player);
    void EndReached(const Ref<VideoPlayer>& player);
    /// Where the local copy lies; none when the version or the name would lead out of the data folder.
    std::optional<std::filesystem::path> LocalCopy() const;

    Ref<VideoPlayer> vp;
    Ref<VideoImage> targetUI;
    Ref<Button> btn_skip;
    std::string videoName = "tessaly.mp4";
    Callback<> finishMovie;
    bool needWaitTime = false, tempNeed = true, tempEnd = true;
    float waitTime = 0.3f;

private:
    void OnCreate() override;
    void OnVideoEvent(const Ref<VideoPlayer>& player, VideoEvent event);
    Routine Resume(float seconds);
    Routine Finish(float seconds);

    bool playRequested_ = false;
};

/// The controls of a video inside a window: a tap pauses or resumes it with a short zoom, and a bottom bar shows the
/// time and seeks.
class MediaViewControl : public Component {
public:
    static constexpr float kFirstPhase = 0.3f, kSecondPhase = 0.2f, kZoom = 1.5f;
    static void Describe(Class<MediaViewControl>& c);

    void InitViewControl(float bottomBarHeight, Callback<> onSwitchChangeCallback);
    void ResetViewControlAndPlay();
    void ResetControl();
    void OnClickChangeState();
    void OnClickSwitchMode();
    void OnSeekSliderValueChange(float value);
    void UpdateBottomBar();
    bool IsPlaying() const { return _isPlaying; }

    Ref<VideoPlayer> MyMediaPlayer;
    Ref<Node> BottomBar;
    Ref<CanvasGroup> MediaCanvasGroup;
    Ref<Node> PlayImage;
    Ref<Button> ChangeButton, SwitchButton;
    Ref<Slider> SeekSlider;
    Ref<Text> TimeText;

private:
    void OnStart() override;
    void OnUpdate() override;
    void PlaceBar(float fraction);

    bool _isPlaying = true;
    int _changeStep = 0;
    float _mediaTimer = 0;
    Callback<> _onSwitchChangeCallback;
    float _bottomBarHeight = 0;
};

/// "1:05" for 65 seconds.
std::string TimeText(float seconds);

}  // namespace Fish
