/*
 * Follows a sound from its name to what is heard. Audio plays the fish game's effects and music,
 * AudioSample plays those of a bundle named in InitAudio, and a Lua script drives a single emitter
 * by its event path. Most checks compare the list of playing sounds with a string of clips and
 * volumes. Stopping, delays and recycling take effect as time passes, so tests call Wait or Step
 * before they look.
 */
#include "plugin/core/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/document.h"
#include "engine/audio/sound.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/script/lua_state.h"
#include "plugin/core/audio/audio_sample.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using FishAudio = FishStage;

/// "clip@volume" of each sound that is playing.
std::string Playing() {
    std::vector<std::string> sounds;
    // The order of Sound::Playing is kept, so the expected strings depend on it; with nothing
    // playing the result is empty.
    for (const auto& sound : Sound::Playing())
        sounds.push_back(Format("{0}@{1}", sound->Clip()->Name(), sound->options.volume));
    return Join(sounds, " ");
}

// Needs a SoundPool in the scene, because the found component is used without a check.
size_t SparesInUse() { return Scene::FindComponent<SoundPool>()->InUse().size(); }

TEST_F(FishAudio, EffectsOverflowIntoThePoolAndComeBack) {
    const Audio::Emitter first = Audio::PlayEffect("explode");
    Audio::PlayEffect("freeze");
    Audio::PlayEffect("effect_nbomb");
    EXPECT_FALSE(first.As<FmodSound3D>());
    // Three effects are playing and two spares are lent out, so one of the three plays outside the
    // pool.
    EXPECT_EQ(SparesInUse(), 2u);
    Audio::SetEffectVolume(0.5f);
    // effect_nbomb plays the clip explode as well, which is why that clip is listed twice.
    EXPECT_EQ(Playing(), "explode@0.5 freeze@0.5 explode@0.5");

    Audio::StopEffect("explode");
    Wait(0.2f);
    EXPECT_EQ(Playing(), "freeze@0.5");
    EXPECT_EQ(SparesInUse(), 1u) << "a stopped emitter is recycled too";

    // Silences freeze, although PlayEffect started it: this sound follows the music volume, while
    // lock keeps the effect volume of 0.5.
    Audio::SetMusicVolume(0);
    Audio::PlayEffect("lock");
    EXPECT_EQ(Playing(), "freeze@0 lock@0.5");
    // A burst of short sounds must not use up the pool: once they have ended by themselves, every
    // spare is back without a stop call.
    for (int i = 0; i < 12; ++i) Audio::PlayEffect("lock");
    Wait(3);
    EXPECT_EQ(SparesInUse(), 0u);
}

TEST_F(FishAudio, MusicMovesOnByItsParameterAndIgnoresTheEffectSwitch) {
    Audio::PauseEffect();
    // With effects paused, PlayEffect returns an empty emitter, while music can still start.
    EXPECT_FALSE(Audio::PlayEffect("lock"));
    EXPECT_TRUE(Audio::PlayMusic("bg_lobby"));
    // Asking for the music that is already playing is refused and starts nothing, so Sound::Played
    // below lists bg_lobby once.
    EXPECT_FALSE(Audio::PlayMusic("bg_lobby"));
    Audio::PlayMusic("bg_lobby_match");
    Wait(1);
    EXPECT_EQ(Playing(), "bg_lobby_match@1");

    Audio::PauseMusic();
    EXPECT_TRUE(Sound::Playing().at(0)->options.paused);
    Audio::StopMusic();
    // Music started after a stop doesn't inherit the earlier pause; it is a new entry in
    // Sound::Played.
    Audio::PlayMusic("bg_lobby_match");
    Wait(10);
    EXPECT_EQ(Sound::Played(), (std::vector<std::string>{"bg_lobby", "bg_lobby_match", "bg_lobby_match"}));
    EXPECT_FALSE(Sound::Playing().at(0)->options.paused);
}

TEST_F(FishAudio, TemplatesPlaySoundsAndAMissingOneWarnsOnce) {
    const Ref<Node> node =
        Build("{AudioEvents: {audioName: freeze, delayTime: 0.5}, PlaySoundOnEnable: {SoundName: nothing}}");
    // Enables the components a second time. The missing sound must not be reported again, and the
    // delayed freeze must still be heard once.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_THAT(LoggedLines(LogLevel::Warning), testing::Contains(testing::HasSubstr("\"nothing\"")).Times(1));
    // The delay is 0.5 s: nothing is heard after 0.4 s, and freeze plays after 0.6 s.
    Wait(0.4f);
    EXPECT_EQ(Playing(), "");
    Wait(0.2f);
    EXPECT_EQ(Playing(), "freeze@1");

    const Audio::Emitter follower = Audio::PlayEffect("explode", true, node);
    node->SetLocalPosition({100, 0, 0});
    // The emitter catches up with the node during a frame, so one has to pass before the positions
    // are compared.
    Step();
    EXPECT_EQ(follower->GetNode()->WorldPosition().xy(), node->WorldPosition().xy());
}

TEST_F(FishAudio, ABundleCanBringItsOwnSounds) {
    const auto folder = Files::DataDir() / "own";
    Files::Write(folder / "hum.bank", "loop: true");
    Files::Write(folder / "hum/low.sound", "layers: [{pitch: 80}]");
    // The map leads from the effect name engine to the sound hum/low, whose clip is listed by its
    // last part, low.
    Files::Write(folder / "EventMap.eventmap", "{bankNames: [hum], sounds: {engine: hum/low}}");
    Assets::MountFolder(folder, "own/");
    AudioSample::InitAudio("own");
    AudioSample::SetEffectVolume(0.5f);
    AudioSample::PlayEffect("engine");
    Wait(1);
    EXPECT_EQ(Playing(), "low@0.5");
    AudioSample::StopEffect();
    Step();
    EXPECT_EQ(Playing(), "");
}

TEST_F(FishAudio, ScriptsDriveAnEmitterThroughItsEventAndItsPlaying) {
    LuaState lua;
    lua.BindClasses();
    // The event path is trimmed when it is looked up. The second Play makes a new instance, so the
    // one held in first can be stopped while the new one goes on at its own volume. The emitter
    // ends up in the global voice because a local would be out of reach of the next chunk.
    lua.DoString(R"(
        local emitter = Node.Create("voice", nil):Add("FmodSoundStudioEmitter")
        assert(emitter.EventDescription == nil and emitter.EventInstance == nil)
        emitter.eventNmae = "  event:/effects/lock "
        local event = emitter.EventDescription
        assert(event.path == "event:/effects/lock" and not event.loop, event.path)
        emitter:Play(0.5)
        local first = emitter.EventInstance
        assert(not first:IsStopped())
        emitter:Play()
        first:Stop(false)
        emitter.EventInstance:SetVolume(0.25)
        emitter:PlayFinish()
        voice = emitter)",
                 "test");
    EXPECT_EQ(Playing(), "lock@0.25") << "the first one-shot stopped at once, the second plays on";

    // An emitter has no instance after Stop, and an unknown event gives nil instead of an error.
    lua.DoString(R"(
        voice:Stop()
        assert(voice.EventInstance == nil)
        voice.eventNmae = "event:/effects/nothing"
        assert(voice.EventDescription == nil))",
                 "test");
    Wait(0.2f);
    EXPECT_EQ(Playing(), "");
}

// Names are looked up by their exact case: the two fountains are different sounds.
TEST_F(FishAudio, SoundNamesAreMatchedByTheirExactCase) {
    const std::pair<const char*, const char*> cases[] = {{"effect_goldfountain", "coin_shower"},
                                                         {"Effect_Goldfountain", "gold_scroll"},
                                                         {"boss_1410_roll", "gold_turntable"}};
    for (const auto& [name, clip] : cases) {
        // Clears the sound of the previous round, so that Playing holds the one clip under test.
        Audio::StopEffect();
        Wait(0.1f);
        EXPECT_TRUE(Audio::PlayEffect(name)->IsLive()) << name;
        EXPECT_EQ(Playing(), Format("{0}@1", clip)) << name;
    }
    Audio::StopEffect();
    Wait(0.1f);
    Audio::PlayEffect("EFFECT_GOLDFOUNTAIN");
    EXPECT_EQ(Playing(), "");
    EXPECT_THAT(LoggedLines(LogLevel::Warning), testing::Contains(testing::HasSubstr("\"EFFECT_GOLDFOUNTAIN\"")));
}

TEST_F(FishAudio, EverySampleSoundIsSound) {
    // Goes through the files themselves, so a sound that no event refers to is checked too.
    for (const std::string& path : Assets::List("fish/audio_fmod"))
        if (path.ends_with(".sound")) EXPECT_GT(Assets::Load<AudioClip>(AddressOf(path))->Length(), 0) << path;

    const Document map = Document::Parse(Assets::Read("fish/audio_fmod/EventMapConfig").value());
    // Each key is an effect name. Stopping the effects first keeps sounds from piling up over the
    // whole map.
    for (const Document& sound : map.Find("sounds")->Members()) {
        Audio::StopEffect();
        EXPECT_TRUE(Audio::PlayEffect(sound.key)->IsLive()) << sound.Where();
    }
}

}  // namespace
}  // namespace Fish
