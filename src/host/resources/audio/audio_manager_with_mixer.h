#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/resources/audio/audio_mixer_manager.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Host {

class AssetBundleInfo;

/// Plays the hall's clips, each named by its asset path, on the channel's source and into its mixer group. Effects
/// and voices are kept once loaded; music and the ambient loop are loaded for every request.
class AudioManagerWithMixer final : public MonoSingleton<AudioManagerWithMixer> {
public:
    /// Sets a channel's level from `start` to `end` over `duration` seconds once its clip plays.
    /// Runs once the clip plays: its start volume, end volume and fade seconds.
    using FadeCallback = Callback<float, float, float>;
    using ChannelFade = void (AudioManagerWithMixer::*)(float startVolume, float endVolume, float duration);

    static void Describe(Class<AudioManagerWithMixer>& c);

    void init();

    // Each gives the source that the clip plays on, at once or once it has loaded.
    Ref<AudioSource> PlayBgm(const std::string& audioSourceName, const std::string& audioPath, float startVolume,
                             float endVolume, float duration);
    Ref<AudioSource> PlayEnv(const std::string& audioSourceName, const std::string& audioPath, float startVolume,
                             float endVolume, float duration);
    /// A source name is needed, and used, only to interrupt what that source is saying.
    Ref<AudioSource> PlayPayedChat(const std::string& audioPath, bool isInterupt,
                                   const std::optional<std::string>& audioSourceName, float startVolume,
                                   float endVolume, float duration);
    Ref<AudioSource> PlayNormalChat(const std::string& audioPath, bool isInterupt,
                                    const std::optional<std::string>& audioSourceName, float startVolume,
                                    float endVolume, float duration);
    Ref<AudioSource> PlayChupai(const std::string& audioPath, float startVolume, float endVolume, float duration);
    Ref<AudioSource> PlayEffect(const std::string& audioPath, float startVolume, float endVolume, float duration);
    Ref<AudioSource> PlayBasic(const std::string& audioPath, AudioMixerGroupType groupType,
                               const std::optional<std::string>& audioSourceName, bool isLoop, FadeCallback callback,
                               float startVolume, float endVolume, float duration);

    // A `startVolume` of -1 starts from the present level.
    void FadeBgm(float endVolume, float duration, float startVolume);
    void FadeEnv(float endVolume, float duration, float startVolume);
    void FadeChat(float endVolume, float duration, float startVolume);
    void FadeChupai(float endVolume, float duration, float startVolume);
    void FadeEffect(float endVolume, float duration, float startVolume);
    void MuteEnv(bool isMute, float duration);

    void LoadBgmFinishCallback(float startVolume, float endVolume, float duration);
    void LoadEnvFinishCallback(float startVolume, float endVolume, float duration);
    void LoadChatFinishCallback(float startVolume, float endVolume, float duration);
    void LoadChupaiFinishCallback(float startVolume, float endVolume, float duration);
    void LoadEffectFinishCallback(float startVolume, float endVolume, float duration);

    /// A voice's bundle is its folder's; other clips have a bundle of their own.
    static std::optional<std::string> getBundleName(const std::string& path);
    void ClearAudioClip();
    void DestroyAudioAssets();

    /// Null between `DestroyAudioAssets` and the next `init`. A null clip is a remembered miss.
    std::optional<std::map<std::string, std::shared_ptr<AudioClip>>> audioClipDic;
    bool isEnvMute = false;

private:
    struct Request {
        std::string audioPath;
        AudioMixerGroupType groupType;
        Ref<AudioSource> source;
        bool isLoop;
        AudioMixerManager::Group group;
        FadeCallback callback;
        float startVolume, endVolume, duration;
    };

    Ref<AudioSource> PlayChannel(const std::string& audioPath, AudioMixerGroupType groupType,
                                 const std::optional<std::string>& audioSourceName, bool isLoop,
                                 void (AudioMixerManager::*setLevel)(float), ChannelFade fade, float startVolume,
                                 float endVolume, float duration);
    Ref<AudioSource> PlayChat(const std::string& audioPath, AudioMixerGroupType groupType, bool isInterupt,
                              const std::optional<std::string>& audioSourceName, float startVolume, float endVolume,
                              float duration);
    void Arrived(const Request& request, const std::shared_ptr<AssetBundleInfo>& info);
    void Start(const Request& request, std::shared_ptr<AudioClip> clip);
    void Fade(AudioMixerVolumeType type, bool kill, float endVolume, float duration, float startVolume);
};

}  // namespace Host
