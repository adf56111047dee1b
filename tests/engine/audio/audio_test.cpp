/*
 * Tests sound from recipe text to the audio device: rendering, mixing, reading wave files, playing
 * sources, and mixer groups with fades. The first tests look at sample values directly. The later
 * ones mount sound files through a guard that shuts everything down when the test ends. Playback
 * time moves by stepping frames, except in the last test, which waits for SDL to write real
 * output.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixdown.h"
#include "engine/audio/sound_recipe.h"
#include "engine/base/codec.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "tests/support/wait.h"

using namespace engine;
using namespace testing;

namespace {

/// The frequency of a plain tone between two moments.
float Frequency(const Waveform& waveform, float from, float to) {
    // A plain tone rises through zero once per wave, so rises per second are its frequency.
    // Samples are read as one channel. The result is only as fine as one rise, 2.5 Hz over 0.4
    // seconds and 5 Hz over 0.2, which the tolerances of the tests allow for.
    int rises = 0;
    for (int at = RoundToInt(from * waveform.sampleRate); at + 1 < to * waveform.sampleRate; ++at)
        rises += waveform.samples.at(at) < 0 && waveform.samples.at(at + 1) >= 0;
    return rises / (to - from);
}

SoundRecipe Recipe(std::string text) { return SoundRecipe::Parse({"a.sound", "a", std::move(text)}); }

/// The sounds, mounted until it goes; then the scene, the sounds and the mounts end as the program's own shutdown ends
/// them, and the next test opens the audio device afresh.
struct MountedSounds {
    MountedSounds() = default;
    // Destroying a copy would shut everything down while the original is still in use.
    MountedSounds(const MountedSounds&) = delete;
    ~MountedSounds() {
        Scene::Shutdown();
        Sound::Shutdown();
        Assets::Shutdown();
    }
};

// Keep the result in a variable: dropped, it would end the scene and the mounts at once. Declared
// before the clips and sources of a test, it is destroyed after them.
[[nodiscard]] MountedSounds MountSounds(std::initializer_list<std::pair<const char*, std::string>> files) {
    for (const auto& [name, text] : files) Files::Write(Files::DataDir() / name, text);
    RegisterAudio();
    Assets::MountFolder(Files::DataDir());
    return {};
}

void StepTenths(int tenths) {
    for (int i = 0; i < tenths; ++i) Frame::Step(0.1f);
}

}  // namespace

TEST(SoundRecipe, PlaysItsNotesAtTheirPitchAndTime) {
    // With steps of 0.5 seconds, A4 starts at 0, a rest at 0.5, and A5 fills two steps from 1 to
    // 2. The windows measured below keep clear of the edges between notes.
    auto recipe = Recipe("{volume: 0.8, layers: [{notes: 'A4 - A5:2', step: 0.5, release: 0}]}");
    Waveform waveform = recipe.Render();
    EXPECT_FLOAT_EQ(recipe.length, 2);
    EXPECT_NEAR(Frequency(waveform, 0.05f, 0.45f), 440, 4);
    EXPECT_EQ(Frequency(waveform, 0.55f, 0.95f), 0);
    EXPECT_NEAR(Frequency(waveform, 1.1f, 1.9f), 880, 4);
    EXPECT_NEAR(*std::ranges::max_element(waveform.samples), 0.8f, 0.01f);
}

TEST(SoundRecipe, ASeamlessLoopRingsOnAtItsStart) {
    Waveform waveform = Recipe("{seamless: true, layers: [{notes: '- A4', step: 0.5, release: 0.3}]}").Render();
    // The release of A4 runs 0.3 seconds past the end. It is folded back onto the start, which
    // holds only a rest, and the length stays at one second.
    EXPECT_EQ(waveform.Frames(), waveform.sampleRate);
    EXPECT_NEAR(Frequency(waveform, 0, 0.2f), 440, 8);
}

TEST(SoundRecipe, MistakesNameTheirLine) {
    for (std::string layer : {"{wave: kazoo}", "{colour: red}", "{notes: H4}", "{notes: 'C4:x'}", "{length: -1}"})
        EXPECT_THAT([&] { Recipe("layers:\n  - " + layer); }, ThrowsMessage<Error>(StartsWith("a.sound:2: "))) << layer;
}

TEST(Mixdown, ResamplesLoopsAndEnds) {
    auto ramp = std::make_shared<Waveform>(Waveform{Mixdown::kSampleRate / 2, 1, {0, 0.5f}});
    Mixdown mixdown;
    std::vector<float> out(12);
    mixdown.Start(1, ramp, {.gain = 0.5f});
    mixdown.Render(out);
    // At half the output rate the source advances half a sample per frame: 0, 0.25, 0.5, then 0.5
    // held to its end, each halved by the gain and written to both channels.
    EXPECT_THAT(out, ElementsAre(0, 0, 0.125f, 0.125f, 0.25f, 0.25f, 0.25f, 0.25f, 0, 0, 0, 0));

    mixdown.Start(2, ramp, {.pitch = 2, .loop = true});
    mixdown.Render(out);
    EXPECT_THAT(out, ElementsAre(0, 0, 0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 0.5f, 0.5f));
    mixdown.Stop(2);
    mixdown.Render(out);
    // Only the second buffer after the stop has to be silent; the first goes unchecked.
    mixdown.Render(out);
    EXPECT_THAT(out, Each(0));
}

TEST(AudioClip, ReadsWavFiles) {
    // Mono, 8000 Hz, 16 bits: the samples 0 and 16384.
    const auto sounds =
        MountSounds({{"click.wav", HexDecode("524946462800000057415645666d74201000000001000100401f0000803e0000"
                                             "02001000646174610400000000000040")}});
    EXPECT_THAT(Assets::Load<AudioClip>("click")->Samples()->samples, ElementsAre(0, FloatNear(0.5f, 0.001f)));
    EXPECT_THROW(Waveform::FromWav("RIFF"), Error);
}

TEST(AudioSource, PlaysOnTheFrameClockWithoutADevice) {
    const auto sounds = MountSounds({{"beep.sound", "{length: 0.95, layers: [{}]}"}});
    auto node = Node::Create("speaker");
    auto source = node->Add<AudioSource>();
    source->clip = Assets::Load<AudioClip>("beep");
    source->pitch = 2;
    source->Play();
    // At pitch 2 the 0.95 seconds last 0.475. The source plays for 0.4, the paused second does not
    // count, and one more tenth passes the end.
    StepTenths(4);
    source->Pause();
    StepTenths(10);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    StepTenths(1);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    StepTenths(30);
    EXPECT_TRUE(source->IsPlaying());
    node->SetActive(false);
    EXPECT_THAT(Sound::Playing(), IsEmpty());
    // Two entries for two calls of Play: resuming after the pause and looping add none.
    EXPECT_THAT(Sound::Played(), ElementsAre("beep", "beep"));
}

TEST(AudioMixer, GroupsAndFadesMultiply) {
    const auto sounds =
        MountSounds({{"beep.sound", "{length: 5, layers: [{}]}"},
                     {"master.mixer", "groups: {Master: {parameter: MasterVolume}}"},
                     {"music.mixer", "{output: {mixer: master, group: Master}, groups: {Music: {decibels: -20}}}"},
                     {"ring.mixer", "output: {mixer: ring, group: Master}"}});
    auto music = Assets::Load<AudioMixer>("music");
    auto sound = Sound::Play(Assets::Load<AudioClip>("beep"), {.volume = 0.5f, .group = music->FindGroup("Music")});
    EXPECT_TRUE(Assets::Load<AudioMixer>("master")->SetFloat("MasterVolume", -20));
    EXPECT_FALSE(music->SetFloat("MasterVolume", 0));
    // -20 decibels is a factor of 0.1, so the gain is 0.5 * 0.1 * 0.1 = 0.005. Master was turned
    // down after the sound began, so a playing sound follows its mixers.
    EXPECT_FLOAT_EQ(sound->Gain(), 0.005f);

    sound->Stop(1);
    StepTenths(5);
    EXPECT_NEAR(sound->Gain(), 0.0025f, 1e-5f);
    StepTenths(6);
    EXPECT_TRUE(sound->HasEnded());
    // This mixer names itself as its output, a chain without an end, so loading it must fail.
    EXPECT_THROW(Assets::Load<AudioMixer>("ring"), Error);
}

TEST(AudioDevice, ReceivesWhatIsPlayed) {
    auto recording = Files::DataDir() / "loudspeaker.raw";
    // SDL looks at these when the audio is opened, so they are set before anything plays. Its disk
    // driver writes the output to a file.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    const auto sounds = MountSounds({{"beep.sound", "layers: [{}]"}});
    Sound::Play(Assets::Load<AudioClip>("beep"), {.loop = true});
    WaitFor("a sound", [&] { return Files::Read(recording).find_first_not_of('\0') != std::string::npos; });
    Sound::Shutdown();
}
