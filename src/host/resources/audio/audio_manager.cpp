#include "host/resources/audio/audio_manager.h"

#include "engine/scene/registry.h"
#include "host/foundation/util/data_storage.h"
#include "host/resources/audio/audio_manager_with_mixer.h"

namespace Host {

namespace {

constexpr const char* kMusicSource = "bgm";
constexpr const char* kAmbientSource = "env";
/// Music and the ambient loop fade in from this level, over a second.
constexpr float kFadeInFrom = 0.6f, kFull = 1, kFadeInSeconds = 1;

AudioManagerWithMixer& Player() { return *AudioManagerWithMixer::Instance(); }
AudioMixerManager& Mixers() { return *AudioMixerManager::Instance(); }

}  // namespace

void AudioManager::Describe(Class<AudioManager>& c) {
    DescribeSingleton(c)
        .StaticField("mBgEnvironmentPath", &AudioManager::mBgEnvironmentPath)
        .RuntimeField("mTargetVolume", &AudioManager::mTargetVolume)
        .RuntimeField("mSFXVolume", &AudioManager::mSFXVolume)
        .RuntimeField("mBgPath", &AudioManager::mBgPath)
        .Method("init", &AudioManager::init)
        .Method("DestroyAudioAssets", &AudioManager::DestroyAudioAssets)
        .Method("StartPlayBgAudio", &AudioManager::StartPlayBgAudio)
        .Method("StartBgAudio", &AudioManager::StartBgAudio)
        .Method("PlayBgAudio", &AudioManager::PlayBgAudio)
        .Method("StopBgAudio", &AudioManager::StopBgAudio)
        .Method("PauseBgAudio", &AudioManager::PauseBgAudio)
        .Method("SetBgAudioVolume", &AudioManager::SetBgAudioVolume)
        .Method("StartPlayBgEnvironmentAudio", &AudioManager::StartPlayBgEnvironmentAudio)
        .Method("StopBgEnvironmentAudio", &AudioManager::StopBgEnvironmentAudio)
        .Method("PauseBgEnvironmentAudio", &AudioManager::PauseBgEnvironmentAudio)
        .Method("SetBgEnvironmentAudioMute", &AudioManager::SetBgEnvironmentAudioMute)
        .Method("SetBgEnvironmentAudioVolume", &AudioManager::SetBgEnvironmentAudioVolume)
        .Method("SetEffectAudioVolume", &AudioManager::SetEffectAudioVolume)
        .Method("StartPlayEffectAudio", &AudioManager::StartPlayEffectAudio)
        .Method("StartChatAudio", &AudioManager::StartChatAudio)
        .Method("StartZQAudio", &AudioManager::StartZQAudio)
        .Method("getBundleName", &AudioManager::getBundleName)
        .Method("clearAudioClip", &AudioManager::clearAudioClip)
        .Method("ChangeAudio", &AudioManager::ChangeAudio);
}

void AudioManager::init() {
    isDestroyed = false;
    Player().init();
    mTargetVolume = SerializeData::GetFloat(DataStorage::BGM_Volume, 1);
    mSFXVolume = SerializeData::GetFloat(DataStorage::SFX_Volume, 1);
    Mixers().SetBgmMaxVolume(mTargetVolume);
    Mixers().SetGeneralEffectMaxVolume(mSFXVolume);
}

void AudioManager::DestroyAudioAssets() { Player().DestroyAudioAssets(); }

void AudioManager::StartPlayBgAudio(const std::string& audioPath) {
    mBgPath = audioPath;
    StartBgAudio();
}

void AudioManager::StartBgAudio() {
    if (mBgPath.empty()) return;  // There has been no music yet.
    mTargetVolume = SerializeData::GetFloat(DataStorage::BGM_Volume, 1);
    Mixers().SetBgmMaxVolume(mTargetVolume);
    Player().PlayBgm(kMusicSource, mBgPath, kFadeInFrom, kFull, kFadeInSeconds);
}

void AudioManager::StopBgAudio() {
    Mixers().SetBgmMaxVolume(0);
    Player().FadeEnv(0, 0, -1);
}

void AudioManager::PauseBgAudio() {
    Player().FadeBgm(0, 0, -1);
    Player().FadeEnv(0, 0, -1);
}

void AudioManager::SetBgAudioVolume(float volume) { Mixers().SetBgmMaxVolume(volume); }

void AudioManager::StartPlayBgEnvironmentAudio(const std::string& audioPath) {
    Player().PlayEnv(kAmbientSource, audioPath, kFadeInFrom, kFull, kFadeInSeconds);
}

void AudioManager::StopBgEnvironmentAudio() { Player().FadeEnv(0, 0, -1); }

void AudioManager::SetBgEnvironmentAudioMute(bool state) { Player().MuteEnv(state, 1); }

void AudioManager::SetEffectAudioVolume(float volume) { Mixers().SetGeneralEffectMaxVolume(volume); }

void AudioManager::StartPlayEffectAudio(const std::string& audioPath) {
    if (!isDestroyed) Player().PlayEffect(audioPath, 1, 1, 1);
}

void AudioManager::StartChatAudio(const std::string& audioPath, bool /*isNormal*/, bool isInterupt,
                                  const std::optional<std::string>& audioSourceName) {
    if (!isDestroyed) Player().PlayPayedChat(audioPath, isInterupt, audioSourceName, 1, 1, 1);
}

void AudioManager::StartZQAudio(const std::string& audioPath) {
    if (!isDestroyed) Player().PlayNormalChat(audioPath, false, std::nullopt, 1, 1, 1);
}

std::optional<std::string> AudioManager::getBundleName(const std::string& path) const {
    return AudioManagerWithMixer::getBundleName(path);
}

void RegisterHostAudio() {
    RegisterEnum<AudioMixerGroupType>({{"BGM", AudioMixerGroupType::BGM},
                                       {"ENV", AudioMixerGroupType::ENV},
                                       {"CHAT1", AudioMixerGroupType::CHAT1},
                                       {"CHAT2", AudioMixerGroupType::CHAT2},
                                       {"CHUPAI", AudioMixerGroupType::CHUPAI},
                                       {"EFFECT", AudioMixerGroupType::EFFECT},
                                       {"OTHER", AudioMixerGroupType::OTHER}});
    RegisterEnum<AudioMixerVolumeType>({{"MASTER_VOLUME", AudioMixerVolumeType::MASTER_VOLUME},
                                        {"CHAT_VOLUME", AudioMixerVolumeType::CHAT_VOLUME},
                                        {"BGM_VOLUME", AudioMixerVolumeType::BGM_VOLUME},
                                        {"ENV_VOLUME", AudioMixerVolumeType::ENV_VOLUME},
                                        {"CHUPAI_VOLUME", AudioMixerVolumeType::CHUPAI_VOLUME},
                                        {"EFFECT_VOLUME", AudioMixerVolumeType::EFFECT_VOLUME},
                                        {"OTHER_VOLUME", AudioMixerVolumeType::OTHER_VOLUME}});
    Register<AudioMixerManager, AudioSourceManager, AudioManagerWithMixer, AudioManager>();
}

}  // namespace Host
