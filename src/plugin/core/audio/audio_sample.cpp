/*
 * Plays sounds by name on a deck of its own, apart from the one that Audio uses. InitAudio fills
 * the deck with the banks and the event map of one folder, and before that no name is found and
 * play calls do nothing. Effects and music share one helper and differ only in the main emitter
 * and the volume that they pass to it.
 */
#include "plugin/core/audio/audio_sample.h"

#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "plugin/core/audio/sound_deck.h"

namespace Fish {
namespace {

SoundDeck& Deck() {
    static Ref<SoundDeck> deck;
    // The test runs on every call, so a deck that has been destroyed is replaced. The new one is
    // empty until InitAudio is called again.
    if (!deck) deck = SoundDeck::Create();
    return *deck;
}

void Play(std::string_view soundName, const SoundDeck::Emitter& main, float volume, bool is3D, const Ref<Node>& node) {
    const std::optional<EventParam> sound = Deck().Find(soundName);
    // Returning here keeps an unknown name from taking a spare.
    if (!sound) return;
    const SoundDeck::Emitter emitter = is3D ? Deck().TakeSpare(node) : main;
    SoundDeck::Cue(*emitter, *sound);
    if (!sound->isTransition) emitter->Play(volume);
}

}  // namespace

void AudioSample::Describe(Class<AudioSample>& c) {
    c.Static("InitAudio", &InitAudio)
        .Static("PlayEffect", &PlayEffect)
        .Static("PlayMusic", &PlayMusic)
        .Static("StopEffect", &StopEffect)
        .Static("StopMusic", &StopMusic)
        .Static("PauseMusic", &PauseMusic)
        .Static("ContinueMusic", &ContinueMusic)
        .Static("SetMusicVolume", &SetMusicVolume)
        .Static("SetEffectVolume", &SetEffectVolume);
}

void AudioSample::InitAudio(const std::string& folder) {
    std::vector<std::shared_ptr<SoundBank>> banks;
    // The whole folder is tried, and whatever is not found as a SoundBank is skipped.
    for (const std::string& path : Assets::List(folder))
        if (auto bank = Assets::Find<SoundBank>(AddressOf(path))) banks.push_back(std::move(bank));
    // The folder is given without a slash at its end: "a/b" leads to "a/b/EventMap".
    Deck().Load(*Assets::Load<FmodEventMapScriptable>(folder + "/EventMap"), banks);
}

void AudioSample::PlayEffect(std::string_view soundName, bool is3D, const Ref<Node>& node) {
    Play(soundName, Deck().asEffect, Deck().effectVolume, is3D, node);
}

void AudioSample::PlayMusic(std::string_view soundName, bool is3D, const Ref<Node>& node) {
    Play(soundName, Deck().asMusic, Deck().musicVolume, is3D, node);
}

void AudioSample::StopEffect() { Deck().StopEffects(); }
void AudioSample::StopMusic() { Deck().asMusic->Stop(); }
void AudioSample::PauseMusic() { Deck().asMusic->Pause(); }
void AudioSample::ContinueMusic() { Deck().asMusic->Reuse(); }
void AudioSample::SetMusicVolume(float volume) { Deck().SetMusicVolume(volume); }
void AudioSample::SetEffectVolume(float volume) { Deck().SetEffectVolume(volume); }

}  // namespace Fish
