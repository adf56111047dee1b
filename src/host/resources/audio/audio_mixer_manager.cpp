/*
 * Turns volumes into decibel parameters on the hall's mixers and hands out the sources that its
 * sounds play on. AudioMixerManager::init comes first: it fills in missing mixers, then looks up
 * the channels' groups in them. Setters write a level at once, while DoFade starts a tween on the
 * same parameter, and both hold the effect-type levels under one ceiling. AudioSourceManager works
 * apart from the mixers, keeping one source per name and reusing idle shared ones.
 */
#include "host/resources/audio/audio_mixer_manager.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"

namespace Host {

namespace {

/// The mixers that the client ships, for a scene that sets none.
constexpr const char* kShippedMixers = "boot/audio/";

// A mixer that is already set is kept, so a second init does not replace it.
void LoadShipped(AudioMixerManager::Mixer& mixer, const char* name) {
    if (!mixer) mixer = Assets::Load<AudioMixer>(std::string(kShippedMixers) + name);
}

AudioMixerManager::Group Find(const AudioMixerManager::Mixer& mixer, const char* name) {
    return mixer ? mixer->FindGroup(name) : nullptr;
}

}  // namespace

void AudioMixerManager::Describe(Class<AudioMixerManager>& c) {
    DescribeSingleton(c)
        .OptionalField("bgmAndEnvMixer", &AudioMixerManager::bgmAndEnvMixer)
        .OptionalField("chatMixer", &AudioMixerManager::chatMixer)
        .OptionalField("chuPaiAndEffectMixer", &AudioMixerManager::chuPaiAndEffectMixer)
        .OptionalField("masterMixer", &AudioMixerManager::masterMixer)
        .OptionalField("nonChatMixer", &AudioMixerManager::nonChatMixer)
        .OptionalField("bgmMixer", &AudioMixerManager::bgmMixer)
        .OptionalField("envMixer", &AudioMixerManager::envMixer)
        .RuntimeField("bgmMaxVolume", &AudioMixerManager::bgmMaxVolume)
        .RuntimeField("generalEffectMaxVolume", &AudioMixerManager::generalEffectMaxVolume)
        .Method("init", &AudioMixerManager::init)
        .Method("SetMasterVolume", &AudioMixerManager::SetMasterVolume)
        .Method("SetChatVolume", &AudioMixerManager::SetChatVolume)
        .Method("SetBgmVolume", &AudioMixerManager::SetBgmVolume)
        .Method("SetBgmMasterVolume", &AudioMixerManager::SetBgmMasterVolume)
        .Method("SetEnvVolume", &AudioMixerManager::SetEnvVolume)
        .Method("SetEnvMasterVolume", &AudioMixerManager::SetEnvMasterVolume)
        .Method("SetChupaiVolume", &AudioMixerManager::SetChupaiVolume)
        .Method("SetEffectVolume", &AudioMixerManager::SetEffectVolume)
        .Method("SetOtherVolume", &AudioMixerManager::SetOtherVolume)
        .Method("GetMasterVolume", &AudioMixerManager::GetMasterVolume)
        .Method("GetChatVolume", &AudioMixerManager::GetChatVolume)
        .Method("GetBgmVolume", &AudioMixerManager::GetBgmVolume)
        .Method("GetEnvVolume", &AudioMixerManager::GetEnvVolume)
        .Method("GetChupaiVolume", &AudioMixerManager::GetChupaiVolume)
        .Method("GetEffectVolume", &AudioMixerManager::GetEffectVolume)
        .Method("GetOtherVolume", &AudioMixerManager::GetOtherVolume)
        .Method("SetGeneralEffectMaxVolume", &AudioMixerManager::SetGeneralEffectMaxVolume)
        .Method("SetBgmMaxVolume", &AudioMixerManager::SetBgmMaxVolume)
        .Method("DoFade", &AudioMixerManager::DoFade)
        .Method("DoKill", &AudioMixerManager::DoKill);
}

void AudioMixerManager::init() {
    LoadShipped(masterMixer, "master");
    LoadShipped(bgmMixer, "bgm");
    LoadShipped(envMixer, "env");
    LoadShipped(chatMixer, "chat");
    LoadShipped(chuPaiAndEffectMixer, "effects");
    // Last, because each group is searched for in a mixer loaded above; a mixer still null here
    // leaves its groups null until GetGroups runs again.
    GetGroups();
}

void AudioMixerManager::GetGroups() {
    bgmGroup = Find(bgmMixer, "BgmGroup");
    envGroup = Find(envMixer, "EnvGroup");
    chat1Group = Find(chatMixer, "Chat1Group");
    chat2Group = Find(chatMixer, "Chat2Group");
    chuPaiGroup = Find(chuPaiAndEffectMixer, "ChuPaiGroup");
    effectGroup = Find(chuPaiAndEffectMixer, "EffectGroup");
    otherGroup = Find(masterMixer, "OtherGroup");
}

AudioMixerManager::Group AudioMixerManager::GetAudioMixerGroupByType(AudioMixerGroupType groupType) const {
    switch (groupType) {
        case AudioMixerGroupType::BGM: return bgmGroup;
        case AudioMixerGroupType::ENV: return envGroup;
        case AudioMixerGroupType::CHAT1: return chat1Group;
        case AudioMixerGroupType::CHAT2: return chat2Group;
        case AudioMixerGroupType::CHUPAI: return chuPaiGroup;
        case AudioMixerGroupType::OTHER: return otherGroup;
        default: return effectGroup;
    }
}

// Clamps before converting: 0.9 under a ceiling of 0.5 becomes 0.5, hence (0.5 - 1) * 80 = -40 dB.
// While the mixer is null nothing is written, and the volume is not remembered for later.
void AudioMixerManager::Set(const Mixer& mixer, const char* parameter, float volume, float ceiling) {
    if (mixer) mixer->SetFloat(parameter, ToDecibels(std::min(volume, ceiling)));
}

// Reads the live parameter, so during a fade it gives the level reached so far: -20 dB reads as
// -20 / 80 + 1 = 0.75.
float AudioMixerManager::Get(const Mixer& mixer, const char* parameter) {
    const std::optional<float> decibels = mixer ? mixer->GetFloat(parameter) : std::nullopt;
    return decibels ? ToVolume(*decibels) : 1;
}

void AudioMixerManager::SetMasterVolume(float volume) { Set(masterMixer, "MasterVolume", volume); }
// The effects ceiling starts at 0, so until SetGeneralEffectMaxVolume raises it, this and the
// other setters that use it write -80 dB for any volume from 0 up.
void AudioMixerManager::SetChatVolume(float volume) {
    Set(chatMixer, "ChatMixerMasterVolume", volume, generalEffectMaxVolume);
}
void AudioMixerManager::SetBgmVolume(float volume) { Set(bgmMixer, "BgmGroupVolume", volume); }
// Music has two parameters: the group level, which SetBgmVolume and DoFade change, and this one,
// which alone carries bgmMaxVolume. A fade to 1 therefore does not undo the ceiling. The ambient
// loop is split the same way, under the effects ceiling.
void AudioMixerManager::SetBgmMasterVolume(float volume) {
    Set(bgmMixer, "BgmMixerMasterVolume", volume, bgmMaxVolume);
}
void AudioMixerManager::SetEnvVolume(float volume) { Set(envMixer, "EnvGroupVolume", volume); }
void AudioMixerManager::SetEnvMasterVolume(float volume) {
    Set(envMixer, "EnvMixerMasterVolume", volume, generalEffectMaxVolume);
}
void AudioMixerManager::SetChupaiVolume(float volume) {
    Set(chuPaiAndEffectMixer, "ChupaiGroupVolume", volume, generalEffectMaxVolume);
}
void AudioMixerManager::SetEffectVolume(float volume) {
    Set(chuPaiAndEffectMixer, "EffectGroupVolume", volume, generalEffectMaxVolume);
}
void AudioMixerManager::SetOtherVolume(float volume) {
    Set(masterMixer, "OtherGroupVolume", volume, generalEffectMaxVolume);
}

float AudioMixerManager::GetMasterVolume() const { return Get(masterMixer, "MasterVolume"); }
float AudioMixerManager::GetChatVolume() const { return Get(chatMixer, "ChatMixerMasterVolume"); }
float AudioMixerManager::GetBgmVolume() const { return Get(bgmMixer, "BgmGroupVolume"); }
float AudioMixerManager::GetEnvVolume() const { return Get(envMixer, "EnvGroupVolume"); }
float AudioMixerManager::GetChupaiVolume() const { return Get(chuPaiAndEffectMixer, "ChupaiGroupVolume"); }
float AudioMixerManager::GetEffectVolume() const { return Get(chuPaiAndEffectMixer, "EffectGroupVolume"); }
float AudioMixerManager::GetOtherVolume() const { return Get(masterMixer, "OtherGroupVolume"); }

void AudioMixerManager::SetGeneralEffectMaxVolume(float volume) {
    // Stored before the setters run, since each clamps to this field: raising it from 0.3 to 0.8
    // in the other order would leave all five levels at 0.3.
    generalEffectMaxVolume = volume;
    SetChatVolume(volume);
    SetEnvMasterVolume(volume);
    SetChupaiVolume(volume);
    SetEffectVolume(volume);
    SetOtherVolume(volume);
}

void AudioMixerManager::SetBgmMaxVolume(float volume) {
    bgmMaxVolume = volume;
    SetBgmMasterVolume(volume);
}

// Holds member pointers rather than mixers, so the one static table follows whatever mixer the
// manager has at the time of the call. The flag is false for music and ambient, whose ceilings sit
// on separate parameters, and for the master level, which has none. A type outside the table makes
// `at` throw.
const AudioMixerManager::Level& AudioMixerManager::LevelOf(AudioMixerVolumeType volumeType) {
    static const std::map<AudioMixerVolumeType, Level> levels{
        {AudioMixerVolumeType::MASTER_VOLUME, {&AudioMixerManager::masterMixer, "MasterVolume", false}},
        {AudioMixerVolumeType::CHAT_VOLUME, {&AudioMixerManager::chatMixer, "ChatMixerMasterVolume", true}},
        {AudioMixerVolumeType::BGM_VOLUME, {&AudioMixerManager::bgmMixer, "BgmGroupVolume", false}},
        {AudioMixerVolumeType::ENV_VOLUME, {&AudioMixerManager::envMixer, "EnvGroupVolume", false}},
        {AudioMixerVolumeType::CHUPAI_VOLUME, {&AudioMixerManager::chuPaiAndEffectMixer, "ChupaiGroupVolume", true}},
        {AudioMixerVolumeType::EFFECT_VOLUME, {&AudioMixerManager::chuPaiAndEffectMixer, "EffectGroupVolume", true}},
        {AudioMixerVolumeType::OTHER_VOLUME, {&AudioMixerManager::masterMixer, "OtherGroupVolume", true}},
    };
    return levels.at(volumeType);
}

// Does not stop a fade that is already running, so two on one level would both write its
// parameter; call DoKill first to replace one. The effects ceiling is applied once, to the end
// value.
void AudioMixerManager::DoFade(AudioMixerVolumeType volumeType, float endValue, float duration) {
    const Level& level = LevelOf(volumeType);
    const Mixer mixer = this->*level.mixer;
    if (!mixer) return;
    if (level.underEffectCeiling) endValue = std::min(endValue, generalEffectMaxVolume);
    const float to = ToDecibels(endValue);
    const std::string parameter = level.parameter;
    if (duration <= 0) {
        mixer->SetFloat(parameter, to);
        return;
    }
    // A parameter that cannot be read starts the fade at 0 dB, which is full volume.
    const float from = mixer->GetFloat(parameter).value_or(0);
    // The mixer is the tween's target, which is what DoKill stops by. The callback's own shared
    // pointer keeps the mixer alive for as long as the tween holds the callback.
    Tween::Number(Ref<Object>(mixer.get()), from, to, duration,
                  [mixer, parameter](float decibels) { mixer->SetFloat(parameter, decibels); });
}

// Tile-discard and effect levels share a mixer, as do master and other, so killing one level's
// fade also leaves its neighbour wherever it had got to.
void AudioMixerManager::DoKill(AudioMixerVolumeType volumeType) {
    if (const Mixer& mixer = this->*LevelOf(volumeType).mixer) Tween::KillAll(Ref<Object>(mixer.get()));
}

void AudioSourceManager::Describe(Class<AudioSourceManager>& c) {
    DescribeSingleton(c)
        .Method("GetAudioSourceByName", &AudioSourceManager::GetAudioSourceByName)
        .Method("GetAvailableAudioSource", &AudioSourceManager::GetAvailableAudioSource)
        .Method("DestroyAudioAssets", &AudioSourceManager::DestroyAudioAssets);
}

Ref<AudioSource> AudioSourceManager::NewSource() {
    Ref<AudioSource> source = GetNode()->Add<AudioSource>();
    source->playOnEnable = false;
    return source;
}

Ref<AudioSource> AudioSourceManager::GetAudioSourceByName(const std::string& name) {
    // A reference into the map, so a new source is stored under the name; an entry whose source
    // has become null is refilled the same way.
    Ref<AudioSource>& source = reservedAudioSources[name];
    if (!source) source = NewSource();
    return source;
}

Ref<AudioSource> AudioSourceManager::GetAvailableAudioSource() {
    // A source whose clip is still loading is silent too, so IsPlaying alone would let a second
    // sound take it. Picking a source does not mark it: the caller has to Reserve it while the
    // clip loads.
    for (const Ref<AudioSource>& source : sharedAudioSources)
        if (source && !source->IsPlaying() && !waiting_.contains(source)) return source;
    return sharedAudioSources.emplace_back(NewSource());
}

void AudioSourceManager::DestroyAudioAssets() {
    auto destroy = [](const Ref<AudioSource>& source) {
        if (!source) return;
        source->clip = nullptr;
        DestroyComponent(source);
    };
    for (const auto& [name, source] : reservedAudioSources) destroy(source);
    for (const Ref<AudioSource>& source : sharedAudioSources) destroy(source);
    // Emptied so that the next request makes new sources instead of finding destroyed ones.
    reservedAudioSources.clear();
    sharedAudioSources.clear();
    waiting_.clear();
}

}  // namespace Host
