/*
 * Follows sound from small bundles written to disk through loading, sources and mixer groups up to
 * the facade. The fixture writes the clips and their table first and then starts the bundle
 * manager, so playing a path goes through a real load that needs a few stepped frames. Tests set
 * ceilings or start sounds, step past a load or a fade, and read levels in decibels. Throughout, a
 * level v between 0 and 1 appears as 80 * v - 80 dB.
 */
#include <gmock/gmock.h>

#include "engine/application/application.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/util/data_storage.h"
#include "host/resources/audio/audio_manager.h"
#include "host/resources/audio/audio_manager_with_mixer.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"
#include "tests/support/expected_errors.h"

namespace Host {
namespace {

using Volume = AudioMixerVolumeType;

class HallAudio : public testing::Test {
protected:
    // The order matters: AddClip adds to the table, so it is written after the last clip, and the
    // bundle manager reads it in Init. Three steps let that finish before the audio manager
    // starts.
    HallAudio() {
        RegisterHostAudio();
        Settings::Set("content.package", package.string());
        QDebug::IsOutputConsole = true;
        for (const char* clip : {"Audio/ding", "Audio/pop", "Audio/Common/click", "Audio/lobby", "Audio/sea"})
            AddClip(clip);
        AddClip("Audio/Human/Girl/hello", "girl.ab");
        Files::Write(package / Configs::osDir / "AssetBundles/dep.all", table);
        bundles->Init({});
        Step(3);
        AudioManager::Instance()->init();
    }
    ~HallAudio() override { QDebug::IsOutputConsole = false; }

    /// A short clip at "Assets/DirazoZO/ABRes/<name>.mp3", in a bundle of its own unless it shares a named one.
    void AddClip(const std::string& name, std::string bundle = "") {
        const std::string content = "hall/" + name + ".mp3.sound", path = AssetPathOf(content);
        // Without a named bundle the clip gets a file derived from its own path. The girl's voice
        // names one, so that the lookup by folder can be tested.
        if (bundle.empty()) bundle = BundleFileOf(path);
        Files::Write(
            package / Configs::osDir / "AssetBundles" / bundle,
            std::string(kBundleLeadIn, 'x') + Bundle::Pack({{content, "layers: [{wave: sine, length: 0.6}]"}}));
        // An entry is seven lines long, and its third line repeats the path in lower case.
        table += Format("{0}\n{1}\n{2}\nhash\n3\n0\n-\n", path, bundle, ToLower(path));
    }
    static std::string PathOf(const std::string& name) { return "Assets/DirazoZO/ABRes/" + name + ".mp3"; }
    void Step(int frames, float seconds = 0.05f) {
        while (frames-- > 0) application.Step(seconds);
    }
    // The lookup gives an optional, so a parameter that the mixer does not know throws here and
    // cannot pass for a level.
    static float Decibels(const AudioMixerManager::Mixer& mixer, const char* parameter) {
        return mixer->GetFloat(parameter).value();
    }

    // Declared first, so it exists before the node of the bundle manager is created and is
    // destroyed after the members below it.
    Application application;
    std::filesystem::path package = Files::DataDir() / "package";
    // Holds just the header line at first; the constructor's AddClip calls append to it.
    std::string table = "ABDT\r\n";
    Ref<AssetBundleManager> bundles = Node::Create("entry")->Add<AssetBundleManager>();
    AudioMixerManager& mixers = *AudioMixerManager::Instance();
    AudioManagerWithMixer& player = *AudioManagerWithMixer::Instance();
};

TEST_F(HallAudio, CeilingsCapTheirLevelsInDecibels) {
    const struct {
        float effectCeiling, musicCeiling;
        // Pointers to members let one loop call different setters and read the mixer that belongs
        // to each.
        void (AudioMixerManager::*set)(float);
        AudioMixerManager::Mixer AudioMixerManager::*mixer;
        const char* parameter;
        float decibels;
    } cases[] = {
        {0.5f, 1, &AudioMixerManager::SetEffectVolume, &AudioMixerManager::chuPaiAndEffectMixer, "EffectGroupVolume",
         -40},
        {0, 1, &AudioMixerManager::SetChatVolume, &AudioMixerManager::chatMixer, "ChatMixerMasterVolume", -80},
        {0.25f, 1, &AudioMixerManager::SetOtherVolume, &AudioMixerManager::masterMixer, "OtherGroupVolume", -60},
        {1, 0.5f, &AudioMixerManager::SetBgmVolume, &AudioMixerManager::bgmMixer, "BgmGroupVolume", 0},
        {1, 0.5f, &AudioMixerManager::SetBgmMasterVolume, &AudioMixerManager::bgmMixer, "BgmMixerMasterVolume", -40},
        {0, 0, &AudioMixerManager::SetMasterVolume, &AudioMixerManager::masterMixer, "MasterVolume", 0},
    };
    // Each setter asks for the full level 1, so the reading shows the ceiling: 0.5 gives -40, 0.25
    // gives -60 and 0 gives -80. SetBgmVolume stays at 0 dB because the music ceiling acts on the
    // music's master parameter, and SetMasterVolume ignores both ceilings.
    for (const auto& each : cases) {
        mixers.generalEffectMaxVolume = each.effectCeiling;
        mixers.bgmMaxVolume = each.musicCeiling;
        (mixers.*each.set)(1);
        EXPECT_EQ(Decibels(mixers.*each.mixer, each.parameter), each.decibels) << each.parameter;
    }
    EXPECT_EQ(mixers.GetBgmVolume(), 1);
    // An unknown group number falls back to the effect group.
    EXPECT_EQ(mixers.GetAudioMixerGroupByType(static_cast<AudioMixerGroupType>(99)), mixers.effectGroup);
    EXPECT_EQ(mixers.GetAudioMixerGroupByType(AudioMixerGroupType::CHAT2)->name, "Chat2Group");
}

TEST_F(HallAudio, FadesReachTheirCappedLevelAndAKillStopsTheMixersOtherFade) {
    mixers.SetGeneralEffectMaxVolume(0.3f);
    mixers.SetBgmMaxVolume(0.2f);
    mixers.SetEffectVolume(0);
    mixers.SetBgmVolume(0);
    mixers.DoFade(Volume::EFFECT_VOLUME, 1, 2);
    mixers.DoFade(Volume::BGM_VOLUME, 1, 2);
    // 41 steps of 0.05 s make 2.05 s, just past the two-second fades. The effect ends at 80 * 0.3
    // - 80 = -56 dB, while the music reaches 0 dB because its ceiling is not applied to this
    // parameter.
    Step(41);
    EXPECT_NEAR(Decibels(mixers.chuPaiAndEffectMixer, "EffectGroupVolume"), -56, 0.01);
    EXPECT_NEAR(Decibels(mixers.bgmMixer, "BgmGroupVolume"), 0, 0.01);

    mixers.SetChupaiVolume(0);
    mixers.DoFade(Volume::CHUPAI_VOLUME, 0.3f, 2);
    Step(5);
    // Names the effect volume, yet the fade that runs is the one on the chupai volume. Both live
    // in the same mixer, and a kill works on the mixer as a whole.
    mixers.DoKill(Volume::EFFECT_VOLUME);
    const float stopped = Decibels(mixers.chuPaiAndEffectMixer, "ChupaiGroupVolume");
    // Two more seconds, enough for the fade to have ended, must not move the level.
    Step(40);
    EXPECT_EQ(Decibels(mixers.chuPaiAndEffectMixer, "ChupaiGroupVolume"), stopped);
    EXPECT_LT(stopped, -56);
}

TEST_F(HallAudio, SharedSourcesAreReusedWhenIdleAndNeverGivenToTwoLoadingSounds) {
    AudioSourceManager& sources = *AudioSourceManager::Instance();
    EXPECT_EQ(sources.GetAudioSourceByName("bgm"), sources.GetAudioSourceByName("bgm"));
    // Both are loading at once: each needs a source of its own.
    const Ref<AudioSource> ding = player.PlayEffect(PathOf("Audio/ding"), 1, 1, 1);
    const Ref<AudioSource> pop = player.PlayEffect(PathOf("Audio/pop"), 1, 1, 1);
    EXPECT_NE(ding, pop);
    Step(3);
    // The first two clips last 0.6 s and are still playing, so this call has to add a third
    // source. Its clip is already loaded, so it starts without another step.
    const Ref<AudioSource> third = player.PlayEffect(PathOf("Audio/ding"), 1, 1, 1);
    EXPECT_TRUE(WasLogged("cache find! audioclip:" + PathOf("Audio/ding")));
    EXPECT_TRUE(third->IsPlaying()) << "a cached clip plays in the same frame";
    EXPECT_EQ(sources.sharedAudioSources.size(), 3u);
    // One second is longer than the clips, so the three sources are idle and the earliest is
    // handed out again.
    Step(20);
    EXPECT_EQ(player.PlayEffect(PathOf("Audio/pop"), 1, 1, 1), ding) << "the first idle one";

    player.DestroyAudioAssets();
    EXPECT_TRUE(sources.sharedAudioSources.empty());
    EXPECT_FALSE(player.audioClipDic);
    // The list empties at once; the source object is gone after this step, and the reference held
    // here then reads as empty.
    Step(1);
    EXPECT_FALSE(ding);
}

TEST_F(HallAudio, ChannelsChooseTheirGroupSourceAndFade) {
    // Music fades in from 0.6 once it plays; a common sound goes to the other group and is kept.
    const Ref<AudioSource> music = player.PlayBgm("bgm", PathOf("Audio/lobby"), 0.6f, 1, 1);
    const Ref<AudioSource> common = player.PlayBgm("bgm2", PathOf("Audio/Common/click"), 0.6f, 1, 1);
    // Steps of 0.01 s keep the total at 0.04 s, so the fade is caught close to its starting level
    // of 0.6. At the usual 0.05 s it could have moved too far.
    Step(1, 0.01f);
    Step(3, 0.01f);
    EXPECT_NEAR(mixers.GetBgmVolume(), 0.6f, 0.05f);
    Step(30);
    EXPECT_NEAR(mixers.GetBgmVolume(), 1, 0.001f);
    EXPECT_EQ(music->outputGroup, mixers.bgmGroup);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(common->outputGroup, mixers.otherGroup);
    EXPECT_TRUE(player.audioClipDic->contains(PathOf("Audio/Common/click")));
    // The music clip is left out of the kept clips, unlike the common sound above.
    EXPECT_FALSE(player.audioClipDic->contains(PathOf("Audio/lobby")));

    // An interrupting voice replaces what its own source says; without a name it takes a shared one.
    const Ref<AudioSource> voice = player.PlayPayedChat(PathOf("Audio/ding"), true, "narrator", 1, 1, 1);
    Step(3);
    EXPECT_EQ(voice, AudioSourceManager::Instance()->GetAudioSourceByName("narrator"));
    EXPECT_EQ(voice->outputGroup, mixers.chat1Group);
    // Interrupting needs a named source to interrupt. Without one the call logs this error but
    // still plays, on a source other than the narrator's.
    ExpectError("You must specify audioSourceName");
    EXPECT_NE(player.PlayNormalChat(PathOf("Audio/pop"), true, std::nullopt, 1, 1, 1), voice);

    // A voice comes from its folder's bundle.
    EXPECT_EQ(AudioManagerWithMixer::getBundleName(PathOf("Audio/Human/Girl/hello")), "girl.ab");
    // A clip outside the voice folders has no bundle name here, which is no error.
    EXPECT_EQ(AudioManagerWithMixer::getBundleName(PathOf("Audio/ding")), std::nullopt);
    const Ref<AudioSource> hello = player.PlayNormalChat(PathOf("Audio/Human/Girl/hello"), false, {}, 1, 1, 1);
    Step(3);
    EXPECT_TRUE(hello->IsPlaying());
    EXPECT_EQ(hello->outputGroup, mixers.chat2Group);
}

TEST_F(HallAudio, TheFacadeStopsAndRestartsTheMusicAtTheStoredVolume) {
    // Saved before the music starts, because starting it takes the stored volume as the music
    // ceiling.
    SerializeData::SaveFloat(DataStorage::BGM_Volume, 0.5f);
    AudioManager& audio = *AudioManager::Instance();
    audio.StartPlayBgAudio(PathOf("Audio/lobby"));
    Step(30);
    EXPECT_EQ(mixers.bgmMaxVolume, 0.5f);
    // Stopping drops the music's master level to -80 dB. Restarting brings back the stored ceiling
    // and not full volume: 80 * 0.5 - 80 = -40.
    audio.StopBgAudio();
    EXPECT_EQ(Decibels(mixers.bgmMixer, "BgmMixerMasterVolume"), -80);
    audio.StartBgAudio();
    EXPECT_EQ(Decibels(mixers.bgmMixer, "BgmMixerMasterVolume"), -40);
    // Pausing the music silences the environment loop as well.
    audio.PauseBgAudio();
    EXPECT_EQ(mixers.GetBgmVolume(), 0);
    EXPECT_EQ(mixers.GetEnvVolume(), 0);

    // A loop that arrives while muted keeps the mute's level; one started at full volume is heard.
    audio.SetBgEnvironmentAudioMute(true);
    Step(30);
    audio.StartPlayBgEnvironmentAudio(PathOf("Audio/sea"));
    Step(30);
    EXPECT_EQ(mixers.GetEnvVolume(), 0);
    // The starting level passed here is 1, so the sound is at full level without a step for a
    // fade, even though the mute came before.
    player.PlayEnv("env", PathOf("Audio/sea"), 1, 1, 1);
    EXPECT_EQ(mixers.GetEnvVolume(), 1);

    // The effect volume also caps the environment mixer, so 0.5 shows there as -40 dB.
    audio.SetEffectAudioVolume(0.5f);
    EXPECT_EQ(Decibels(mixers.envMixer, "EnvMixerMasterVolume"), -40);
    audio.StartChatAudio(PathOf("Audio/pop"), true, false, std::nullopt);
    Step(3);
    EXPECT_THAT(Sound::Played(), testing::Contains(testing::HasSubstr("pop")));
}

}  // namespace
}  // namespace Host
