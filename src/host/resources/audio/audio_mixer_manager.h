#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "host/foundation/core/singleton.h"

namespace engine {
class AudioSource;
}

namespace Host {

/// The channel that a hall sound plays in.
enum class AudioMixerGroupType { BGM = 1, ENV, CHAT1, CHAT2, CHUPAI, EFFECT, OTHER };
/// A level that can be faded.
enum class AudioMixerVolumeType {
    MASTER_VOLUME = 1,
    CHAT_VOLUME,
    BGM_VOLUME,
    ENV_VOLUME,
    CHUPAI_VOLUME,
    EFFECT_VOLUME,
    OTHER_VOLUME
};

/// The hall's mixer levels, as volumes from 0 to 1 (0 dB to -80 dB), under a music and an effects ceiling.
class AudioMixerManager final : public MonoSingleton<AudioMixerManager> {
public:
    using Mixer = std::shared_ptr<AudioMixer>;
    using Group = std::shared_ptr<AudioMixerGroup>;

    static void Describe(Class<AudioMixerManager>& c);
    /// Decibels of a volume, and back.
    static float ToDecibels(float volume) { return (volume - 1) * 80; }
    static float ToVolume(float decibels) { return decibels / 80 + 1; }

    /// Finds the channels' groups; a mixer that no scene has set is the one that the client ships.
    void init();
    void GetGroups();
    /// Any value but the six others gives the effect group.
    Group GetAudioMixerGroupByType(AudioMixerGroupType groupType) const;

    void SetMasterVolume(float volume);
    void SetChatVolume(float volume);
    void SetBgmVolume(float volume);
    void SetBgmMasterVolume(float volume);
    void SetEnvVolume(float volume);
    void SetEnvMasterVolume(float volume);
    void SetChupaiVolume(float volume);
    void SetEffectVolume(float volume);
    void SetOtherVolume(float volume);
    // 1 when the level cannot be read.
    float GetMasterVolume() const;
    float GetChatVolume() const;
    float GetBgmVolume() const;
    float GetEnvVolume() const;
    float GetChupaiVolume() const;
    float GetEffectVolume() const;
    float GetOtherVolume() const;

    /// Also brings the chat, ambient, tile-discard, effect and other levels to it.
    void SetGeneralEffectMaxVolume(float volume);
    void SetBgmMaxVolume(float volume);

    void DoFade(AudioMixerVolumeType volumeType, float endValue, float duration);
    /// Stops every fade on that level's mixer, which may be another level's too.
    void DoKill(AudioMixerVolumeType volumeType);

    Mixer bgmAndEnvMixer, chatMixer, chuPaiAndEffectMixer, masterMixer, nonChatMixer, bgmMixer, envMixer;
    Group bgmGroup, envGroup, chat1Group, chat2Group, chuPaiGroup, effectGroup, otherGroup;
    float bgmMaxVolume = 0, generalEffectMaxVolume = 0;

private:
    struct Level {
        Mixer AudioMixerManager::*mixer;
        const char* parameter;
        bool underEffectCeiling;
    };
    static const Level& LevelOf(AudioMixerVolumeType volumeType);
    void Set(const Mixer& mixer, const char* parameter, float volume, float ceiling = 1);
    static float Get(const Mixer& mixer, const char* parameter);
};

/// Owns the sources that the hall plays on: some reserved by name, the rest shared by one-shot sounds.
class AudioSourceManager final : public MonoSingleton<AudioSourceManager> {
public:
    static void Describe(Class<AudioSourceManager>& c);

    /// Made on first use of the name.
    Ref<AudioSource> GetAudioSourceByName(const std::string& name);
    /// The first shared source that neither plays nor waits for its clip; a new one when there is none.
    Ref<AudioSource> GetAvailableAudioSource();
    /// A source that waits for its clip is not handed out again until `Release`.
    void Reserve(const Ref<AudioSource>& source) { waiting_.insert(source); }
    void Release(const Ref<AudioSource>& source) { waiting_.erase(source); }
    void DestroyAudioAssets();

    std::map<std::string, Ref<AudioSource>> reservedAudioSources;
    std::vector<Ref<AudioSource>> sharedAudioSources;

private:
    Ref<AudioSource> NewSource();

    std::set<Ref<AudioSource>> waiting_;
};

}  // namespace Host
