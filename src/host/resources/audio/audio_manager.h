#pragma once

#include <optional>
#include <string>

#include "host/foundation/core/singleton.h"

namespace Host {

/// The hall's music, ambient loop, effects and voices, each named by its asset path. Volumes run from 0 to 1.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    static void Describe(Class<AudioManager>& c);

    /// Applies the stored volumes. Needed again after `DestroyAudioAssets`.
    void init();
    void DestroyAudioAssets();

    void StartPlayBgAudio(const std::string& audioPath);
    /// Fades the current music in from its beginning, at the stored volume. Nothing when there has been none.
    void StartBgAudio();
    void PlayBgAudio() { StartBgAudio(); }
    // These silence the music and the ambient loop; their sources go on playing.
    void StopBgAudio();
    void PauseBgAudio();
    void SetBgAudioVolume(float volume);

    void StartPlayBgEnvironmentAudio(const std::string& audioPath);
    void StopBgEnvironmentAudio();
    void PauseBgEnvironmentAudio() { StopBgEnvironmentAudio(); }
    void SetBgEnvironmentAudioMute(bool state);

    void SetEffectAudioVolume(float volume);
    void StartPlayEffectAudio(const std::string& audioPath);
    /// With `isInterupt`, it replaces what the source of that name is saying.
    void StartChatAudio(const std::string& audioPath, bool isNormal, bool isInterupt,
                        const std::optional<std::string>& audioSourceName);
    void StartZQAudio(const std::string& audioPath);
    std::optional<std::string> getBundleName(const std::string& path) const;

    // Scripts still call these, but they have no effect.
    void SetBgEnvironmentAudioVolume(float) {}
    void clearAudioClip() {}
    void ChangeAudio(bool) {}

    /// For the scripts' own use.
    static inline std::string mBgEnvironmentPath;
    float mTargetVolume = 1, mSFXVolume = 1;
    std::string mBgPath;
    /// Effects and voices play only while it is clear.
    bool isDestroyed = false;
};

void RegisterHostAudio();

}  // namespace Host
