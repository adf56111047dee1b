#include "host/resources/audio/audio_manager_with_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "host/foundation/core/q_debug.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"

namespace Host {

namespace {

constexpr std::string_view kCommonAudio = "Audio/Common";
constexpr float kNoFade = 1, kFromPresent = -1;

AudioMixerManager& Mixers() { return *AudioMixerManager::Instance(); }

void SetLevel(AudioMixerVolumeType type, float volume) {
    switch (type) {
        case AudioMixerVolumeType::BGM_VOLUME: return Mixers().SetBgmVolume(volume);
        case AudioMixerVolumeType::ENV_VOLUME: return Mixers().SetEnvVolume(volume);
        case AudioMixerVolumeType::CHAT_VOLUME: return Mixers().SetChatVolume(volume);
        case AudioMixerVolumeType::CHUPAI_VOLUME: return Mixers().SetChupaiVolume(volume);
        case AudioMixerVolumeType::EFFECT_VOLUME: return Mixers().SetEffectVolume(volume);
        case AudioMixerVolumeType::OTHER_VOLUME: return Mixers().SetOtherVolume(volume);
        case AudioMixerVolumeType::MASTER_VOLUME: return Mixers().SetMasterVolume(volume);
    }
}

/// Whether a loaded clip is the one that a music request asked for, and not the answer to an earlier one.
bool Answers(const std::string& audioPath, const AudioClip& clip) {
    const std::string name = std::filesystem::path(clip.Name()).filename().string();
    const size_t at = audioPath.find(name);
    return !name.empty() && at != std::string::npos && at >= 1;
}

}  // namespace

void AudioManagerWithMixer::Describe(Class<AudioManagerWithMixer>& c) {
    DescribeSingleton(c)
        .RuntimeField("isEnvMute", &AudioManagerWithMixer::isEnvMute)
        .Method("init", &AudioManagerWithMixer::init)
        .Method("PlayBgm", &AudioManagerWithMixer::PlayBgm)
        .Method("PlayEnv", &AudioManagerWithMixer::PlayEnv)
        .Method("PlayPayedChat", &AudioManagerWithMixer::PlayPayedChat)
        .Method("PlayNormalChat", &AudioManagerWithMixer::PlayNormalChat)
        .Method("PlayChupai", &AudioManagerWithMixer::PlayChupai)
        .Method("PlayEffect", &AudioManagerWithMixer::PlayEffect)
        .Method("PlayBasic", &AudioManagerWithMixer::PlayBasic)
        .Method("FadeBgm", &AudioManagerWithMixer::FadeBgm)
        .Method("FadeEnv", &AudioManagerWithMixer::FadeEnv)
        .Method("FadeChat", &AudioManagerWithMixer::FadeChat)
        .Method("FadeChupai", &AudioManagerWithMixer::FadeChupai)
        .Method("FadeEffect", &AudioManagerWithMixer::FadeEffect)
        .Method("MuteEnv", &AudioManagerWithMixer::MuteEnv)
        .Method("LoadBgmFinishCallback", &AudioManagerWithMixer::LoadBgmFinishCallback)
        .Method("LoadEnvFinishCallback", &AudioManagerWithMixer::LoadEnvFinishCallback)
        .Method("LoadChatFinishCallback", &AudioManagerWithMixer::LoadChatFinishCallback)
        .Method("LoadChupaiFinishCallback", &AudioManagerWithMixer::LoadChupaiFinishCallback)
        .Method("LoadEffectFinishCallback", &AudioManagerWithMixer::LoadEffectFinishCallback)
        .Method("ClearAudioClip", &AudioManagerWithMixer::ClearAudioClip)
        .Method("DestroyAudioAssets", &AudioManagerWithMixer::DestroyAudioAssets);
}

void AudioManagerWithMixer::init() {
    Mixers().init();
    audioClipDic.emplace();
}

Ref<AudioSource> AudioManagerWithMixer::PlayChannel(const std::string& audioPath, AudioMixerGroupType groupType,
                                                    const std::optional<std::string>& audioSourceName, bool isLoop,
                                                    void (AudioMixerManager::*setLevel)(float), ChannelFade fade,
                                                    float startVolume, float endVolume, float duration) {
    if (startVolume < 1)
        return PlayBasic(audioPath, groupType, audioSourceName, isLoop, {this, fade}, startVolume, endVolume, duration);
    (Mixers().*setLevel)(startVolume);
    return PlayBasic(audioPath, groupType, audioSourceName, isLoop, nullptr, kNoFade, kNoFade, kNoFade);
}

Ref<AudioSource> AudioManagerWithMixer::PlayBgm(const std::string& audioSourceName, const std::string& audioPath,
                                                float startVolume, float endVolume, float duration) {
    return PlayChannel(audioPath, AudioMixerGroupType::BGM, audioSourceName, true, &AudioMixerManager::SetBgmVolume,
                       &AudioManagerWithMixer::LoadBgmFinishCallback, startVolume, endVolume, duration);
}

Ref<AudioSource> AudioManagerWithMixer::PlayEnv(const std::string& audioSourceName, const std::string& audioPath,
                                                float startVolume, float endVolume, float duration) {
    return PlayChannel(audioPath, AudioMixerGroupType::ENV, audioSourceName, true, &AudioMixerManager::SetEnvVolume,
                       &AudioManagerWithMixer::LoadEnvFinishCallback, startVolume, endVolume, duration);
}

Ref<AudioSource> AudioManagerWithMixer::PlayChat(const std::string& audioPath, AudioMixerGroupType groupType,
                                                 bool isInterupt, const std::optional<std::string>& audioSourceName,
                                                 float startVolume, float endVolume, float duration) {
    if (isInterupt && !audioSourceName)
        Log::Error("You must specify audioSourceName, if you want to create interupt chat effect!");
    return PlayChannel(audioPath, groupType, isInterupt ? audioSourceName : std::nullopt, false,
                       &AudioMixerManager::SetChatVolume, &AudioManagerWithMixer::LoadChatFinishCallback, startVolume,
                       endVolume, duration);
}

Ref<AudioSource> AudioManagerWithMixer::PlayPayedChat(const std::string& audioPath, bool isInterupt,
                                                      const std::optional<std::string>& audioSourceName,
                                                      float startVolume, float endVolume, float duration) {
    return PlayChat(audioPath, AudioMixerGroupType::CHAT1, isInterupt, audioSourceName, startVolume, endVolume,
                    duration);
}

Ref<AudioSource> AudioManagerWithMixer::PlayNormalChat(const std::string& audioPath, bool isInterupt,
                                                       const std::optional<std::string>& audioSourceName,
                                                       float startVolume, float endVolume, float duration) {
    return PlayChat(audioPath, AudioMixerGroupType::CHAT2, isInterupt, audioSourceName, startVolume, endVolume,
                    duration);
}

Ref<AudioSource> AudioManagerWithMixer::PlayChupai(const std::string& audioPath, float startVolume, float endVolume,
                                                   float duration) {
    return PlayChannel(audioPath, AudioMixerGroupType::CHUPAI, std::nullopt, false, &AudioMixerManager::SetChupaiVolume,
                       &AudioManagerWithMixer::LoadChupaiFinishCallback, startVolume, endVolume, duration);
}

Ref<AudioSource> AudioManagerWithMixer::PlayEffect(const std::string& audioPath, float startVolume, float endVolume,
                                                   float duration) {
    return PlayChannel(audioPath, AudioMixerGroupType::EFFECT, std::nullopt, false, &AudioMixerManager::SetEffectVolume,
                       &AudioManagerWithMixer::LoadEffectFinishCallback, startVolume, endVolume, duration);
}

Ref<AudioSource> AudioManagerWithMixer::PlayBasic(const std::string& audioPath, AudioMixerGroupType groupType,
                                                  const std::optional<std::string>& audioSourceName, bool isLoop,
                                                  FadeCallback callback, float startVolume, float endVolume,
                                                  float duration) {
    if (Contains(audioPath, kCommonAudio)) groupType = AudioMixerGroupType::OTHER;
    AudioSourceManager& sources = *AudioSourceManager::Instance();
    const Ref<AudioSource> source =
        audioSourceName ? sources.GetAudioSourceByName(*audioSourceName) : sources.GetAvailableAudioSource();
    const Request request{audioPath, groupType,   source,    isLoop,  Mixers().GetAudioMixerGroupByType(groupType),
                          callback,  startVolume, endVolume, duration};
    if (audioClipDic) {
        auto cached = audioClipDic->find(audioPath);
        if (cached != audioClipDic->end() && cached->second) {
            QDebug::Log("cache find! audioclip:", audioPath);
            Start(request, cached->second);
            return source;
        }
    }
    if (!AssetBundleManager::Instance) return source;
    sources.Reserve(source);
    AssetBundleManager::Instance->Load(
        audioPath, 0, {this, [this, request](const std::shared_ptr<AssetBundleInfo>& info) { Arrived(request, info); }},
        getBundleName(audioPath).value_or(""));
    return source;
}

void AudioManagerWithMixer::Arrived(const Request& request, const std::shared_ptr<AssetBundleInfo>& info) {
    QDebug::Log("load finish! audioclip:", request.audioPath);
    if (AudioSourceManager::Existing()) AudioSourceManager::Existing()->Release(request.source);
    if (!info || !request.source) return;
    std::shared_ptr<AudioClip> clip;
    if (request.groupType == AudioMixerGroupType::BGM || request.groupType == AudioMixerGroupType::ENV) {
        clip = info->MainObjectAs<AudioClip>();
        if (!clip || !Answers(request.audioPath, *clip)) return;
    } else {
        info->resName = ToLower(request.audioPath);
        info->forceLoad = true;
        clip = info->MainObjectAs<AudioClip>();
        if (audioClipDic) audioClipDic->try_emplace(request.audioPath, clip);
    }
    Start(request, std::move(clip));
}

void AudioManagerWithMixer::Start(const Request& request, std::shared_ptr<AudioClip> clip) {
    request.source->clip = std::move(clip);
    request.source->loop = request.isLoop;
    request.source->outputGroup = request.group;
    request.source->Play();
    request.callback(request.startVolume, request.endVolume, request.duration);
}

void AudioManagerWithMixer::Fade(AudioMixerVolumeType type, bool kill, float endVolume, float duration,
                                 float startVolume) {
    if (kill) Mixers().DoKill(type);
    if (startVolume != kFromPresent) SetLevel(type, startVolume);
    Mixers().DoFade(type, endVolume, duration);
}

void AudioManagerWithMixer::FadeBgm(float endVolume, float duration, float startVolume) {
    Fade(AudioMixerVolumeType::BGM_VOLUME, true, endVolume, duration, startVolume);
}
void AudioManagerWithMixer::FadeEnv(float endVolume, float duration, float startVolume) {
    Fade(AudioMixerVolumeType::ENV_VOLUME, true, endVolume, duration, startVolume);
}
void AudioManagerWithMixer::FadeChat(float endVolume, float duration, float startVolume) {
    Fade(AudioMixerVolumeType::CHAT_VOLUME, false, endVolume, duration, startVolume);
}
void AudioManagerWithMixer::FadeChupai(float endVolume, float duration, float startVolume) {
    Fade(AudioMixerVolumeType::CHUPAI_VOLUME, false, endVolume, duration, startVolume);
}
void AudioManagerWithMixer::FadeEffect(float endVolume, float duration, float startVolume) {
    Fade(AudioMixerVolumeType::EFFECT_VOLUME, false, endVolume, duration, startVolume);
}

void AudioManagerWithMixer::MuteEnv(bool isMute, float duration) {
    isEnvMute = isMute;
    FadeEnv(isMute ? 0 : 1, duration, kFromPresent);
}

// A clip that has loaded fades its channel from its start level, which is never "the present one" here.
void AudioManagerWithMixer::LoadBgmFinishCallback(float startVolume, float endVolume, float duration) {
    FadeBgm(endVolume, duration, startVolume);
}
void AudioManagerWithMixer::LoadEnvFinishCallback(float startVolume, float endVolume, float duration) {
    if (startVolume < endVolume && isEnvMute) return;
    FadeEnv(endVolume, duration, startVolume);
}
void AudioManagerWithMixer::LoadChatFinishCallback(float startVolume, float endVolume, float duration) {
    FadeChat(endVolume, duration, startVolume);
}
void AudioManagerWithMixer::LoadChupaiFinishCallback(float startVolume, float endVolume, float duration) {
    FadeChupai(endVolume, duration, startVolume);
}
void AudioManagerWithMixer::LoadEffectFinishCallback(float startVolume, float endVolume, float duration) {
    FadeEffect(endVolume, duration, startVolume);
}

std::optional<std::string> AudioManagerWithMixer::getBundleName(const std::string& path) {
    std::string bundle = VoiceBundleOf(path);
    if (bundle.empty()) return std::nullopt;
    return bundle;
}

void AudioManagerWithMixer::ClearAudioClip() {
    if (audioClipDic) audioClipDic->clear();
}

void AudioManagerWithMixer::DestroyAudioAssets() {
    ClearAudioClip();
    audioClipDic.reset();
    if (AudioSourceManager::Existing()) AudioSourceManager::Existing()->DestroyAudioAssets();
}

}  // namespace Host
