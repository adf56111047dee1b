#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

struct AudioMixerGroup;

/// How a sound plays. Changes are heard from the end of the frame.
struct SoundOptions {
    float volume = 1;
    /// The speed as well: 2 is an octave up and half as long.
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    std::shared_ptr<AudioMixerGroup> group;
};

/// One playing of a clip. It goes on when its handle is dropped. Its progress follows the unscaled frame clock, so the
/// game behaves the same with and without an audio device. Main thread only.
class Sound {
public:
    static std::shared_ptr<Sound> Play(std::shared_ptr<AudioClip> clip, SoundOptions options = {},
                                       float fromSecond = 0);

    /// Ends it, at once or after fading out over that many seconds.
    void Stop(float fadeSeconds = 0);
    bool HasEnded() const { return ended_; }
    /// Seconds into the clip.
    float Time() const { return static_cast<float>(time_); }
    /// The volume that reaches the loudspeaker, after fade and groups.
    float Gain() const;
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    SoundOptions options;

    /// Every sound that has not ended.
    static std::vector<std::shared_ptr<Sound>> Playing();
    /// The names of the clips that were started lately, oldest first.
    static std::vector<std::string> Played();
    /// Ends every sound and closes the audio device.
    static void Shutdown();

private:
    Sound() = default;

    static void StepAll();
    void Step(float seconds);

    std::shared_ptr<AudioClip> clip_;
    uint64_t id_ = 0;
    double time_ = 0;
    float fadeLevel_ = 1, fadeRate_ = 0;
    bool ended_ = false;
};

}  // namespace engine
