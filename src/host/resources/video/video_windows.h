#pragma once

#include <string>

#include "engine/video/video_player.h"
#include "host/foundation/prelude.h"

namespace engine {
class Button;
}

namespace Host {

/// What the hall's two video windows share: a player, a countdown, and a callback that says how the video ended.
class VideoWindow : public Component {
public:
    static constexpr int kSkipped = 0, kClosed = 1;

    static void Describe(Class<VideoWindow>& c);
    VideoWindow();

    /// `seconds` is the length of the countdown. When the file cannot be played, `onEnd` is never called.
    void PlayVideo(Callback<int> onEnd, std::string name, int seconds);
    virtual void OnOpenVideoFile() = 0;
    virtual void OnVideoEvent(const Ref<VideoPlayer>& player, VideoEvent event) = 0;
    /// One step of the countdown.
    virtual void onDowntime() = 0;

    void EndReached(const Ref<VideoPlayer>& player);
    virtual void StopFunc();
    void onClose();

    Ref<VideoPlayer> mediaPlayer;
    Ref<VideoImage> display;
    Ref<Node> mp;  ///< Destroyed with the window.
    std::string videoName;
    int Time = 14;
    Callback<int> m_callback;

protected:
    void Show(const Ref<VideoPlayer>& player);
    void StartCountdown();
    void CountDownInASecond();

private:
    void SlowDownDisplay();
    void Release();
};

/// Loops a downloaded video. It can be skipped at any time, and closed once the countdown has run out.
class ZqVideoPlayer : public VideoWindow {
public:
    static void Describe(Class<ZqVideoPlayer>& c);
    ZqVideoPlayer() { videoName = "zqvideo1.mp4"; }

    void OnOpenVideoFile() override;
    void OnVideoEvent(const Ref<VideoPlayer>& player, VideoEvent event) override;
    void onDowntime() override;
    void StopFunc() override;

    Ref<Button> btn_skip;

private:
    void OnCreate() override;
    void SetLabel(std::string text);
};

/// Plays a packaged video once, and reports its end.
class MVVideoPlayer : public VideoWindow {
public:
    static void Describe(Class<MVVideoPlayer>& c);
    MVVideoPlayer() { videoName = "RirerGodMedalMV.mp4"; }

    void OnOpenVideoFile() override;
    void OnVideoEvent(const Ref<VideoPlayer>& player, VideoEvent event) override;
    void onDowntime() override;

private:
    void OnCreate() override;
};

}  // namespace Host
