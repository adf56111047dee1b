#pragma once

#include <string>
#include <string_view>

#include "plugin/core/audio/sound_emitter.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Plays the fish game's music and effects by name (docs/sounds.md). All is silent before InitAudio, and so is a name
/// that has no sound.
class Audio {
public:
    /// Keep it to stop a sound early. Once its sound has ended it goes on to play others.
    using Emitter = Ref<FmodSoundStudioEmitter>;

    static void Describe(Class<Audio>& c);
    static void InitAudio();

    /// With `is3D` the sound follows `node`. Empty when effects are off.
    static Emitter PlayEffect(std::string_view soundName, bool is3D = false, const Ref<Node>& node = {});
    /// Does nothing when it is the music that was asked for last.
    static Emitter PlayMusic(std::string_view soundName, bool is3D = false, const Ref<Node>& node = {});
    /// Moves a running loop on to the section that the name stands for, or else starts it.
    static void SetParameterEffect(std::string_view soundName);

    static void StopMusic();
    static void StopEffect();
    static void StopEffect(std::string_view soundName);
    static void PauseMusic();
    static void ContinueMusic();
    /// Stops the effects and keeps them off until ContinueEffect.
    static void PauseEffect();
    static void ContinueEffect();

    // From 0 to 1.
    static void SetMusicVolume(float volume);
    static void SetEffectVolume(float volume);
};

/// Plays a sound or a piece of music some time after its node is created.
class AudioEvents : public Component {
public:
    static void Describe(Class<AudioEvents>& c);

    std::string audioName;
    bool isBGM = false;
    float delayTime = 0;

private:
    void OnCreate() override;
    void Play() const;
};

/// Plays a sound each time its node is shown.
class PlaySoundOnEnable : public Component {
public:
    static void Describe(Class<PlaySoundOnEnable>& c);

    std::string SoundName;

private:
    void OnEnable() override;
};

}  // namespace Fish
