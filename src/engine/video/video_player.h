#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/signal.h"
#include "engine/ui/graphic.h"

namespace engine {

class AudioClip;
class Sound;
class VideoDecoder;

enum class VideoEvent { FirstFrameReady, Started, FinishedPlaying, Error };

std::string_view NameOf(VideoEvent event);

/// Plays a video file on the unscaled frame clock. Pictures are decoded only when somebody draws them.
class VideoPlayer : public Component {
public:
    static void Describe(Class<VideoPlayer>& c);
    VideoPlayer();
    ~VideoPlayer() override;

    /// False, with a warning, when the file is missing or is no video. The events follow from the next update on.
    bool Open(const std::filesystem::path& file, bool autoPlay);
    /// The same for a file that was installed with the application.
    bool OpenPackaged(const std::string& name, bool autoPlay);
    void Close();

    /// With nothing open, opens `packagedFile`. After the end, starts over.
    void Play();
    void Pause();
    void Seek(float seconds);
    bool IsPlaying() const { return playing_; }
    float Time() const { return static_cast<float>(time_); }
    float Duration() const;

    /// What shows now; null while nothing is open.
    TexturePtr Picture();

    std::string packagedFile;
    bool playOnEnable = false;
    bool loop = false;
    Signal<Ref<VideoPlayer>, VideoEvent> onEvent;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Close(); }

    void Advance(double seconds);
    /// Starts the sound from the present time while playing, and stops it otherwise.
    void SyncSound();

    std::unique_ptr<VideoDecoder> decoder_;
    TexturePtr picture_;
    std::shared_ptr<AudioClip> soundTrack_;
    std::shared_ptr<Sound> sound_;
    double time_ = 0;
    bool playing_ = false;
    std::vector<VideoEvent> pendingEvents_;
};

/// Shows a player's picture, stretched over the node.
class VideoImage : public Graphic {
public:
    static void Describe(Class<VideoImage>& c);

    void Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) override;

    Ref<VideoPlayer> player;
};

void RegisterVideo();

}  // namespace engine
