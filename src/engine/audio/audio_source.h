#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and falls silent when it is disabled. Its fields may change while it plays.
class AudioSource : public Component {
public:
    static void Describe(Class<AudioSource>& c);

    /// Starts `clip` from its beginning, in place of what was playing. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const;

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    SoundOptions Options(bool paused) const;

    std::shared_ptr<Sound> sound_;
};

/// Registers the audio classes and the loaders of .wav, .sound and .mixer files.
void RegisterAudio();

}  // namespace engine
