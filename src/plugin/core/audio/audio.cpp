/*
 * Plays music and effects that are asked for by name. A request looks the name up on a shared
 * deck, which gives an event and perhaps a parameter, and plays it on the deck's music emitter,
 * its effect emitter or a spare one. InitAudio, the volume setters, PauseMusic, ContinueMusic and
 * PauseEffect create the deck when there is none; the other calls then do nothing. The components
 * at the end just pass their sound names on to these calls.
 */
#include "plugin/core/audio/audio.h"

#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/sound_deck.h"

namespace Fish {
namespace {

// What the service remembers lives on the deck, so that it goes with the deck's scene.
Ref<SoundDeck> deck;

// Creating the deck on demand lets a volume or an effect pause that is set before InitAudio stay
// in force, since loading the banks does not reset them.
SoundDeck& Deck() {
    if (!deck) deck = SoundDeck::Create();
    return *deck;
}

bool IsReady() { return deck && deck->IsLoaded(); }

// Needs a deck. The cue comes first, so the parameter is set even when the event is not started. A
// transition on the event that the music played last only moves that event on; after a different
// event it starts like any other sound.
void PlayFunc(FmodSoundStudioEmitter& emitter, const EventParam& sound, float volume) {
    SoundDeck::Cue(emitter, sound);
    const bool movesOn = sound.isTransition && sound.Path() == deck->lastMusicEvent;
    if (!movesOn) emitter.Play(volume);
}

/// The effect emitters that are playing that sound's event.
std::vector<Audio::Emitter> EmittersPlaying(const EventParam& sound) {
    // Spares also carry music that follows a node, so the event path decides what belongs to the
    // sound, not who started it.
    std::vector<Audio::Emitter> emitters = deck->WithSpares(deck->asEffect);
    std::erase_if(emitters,
                  [&](const auto& emitter) { return !emitter->IsLive() || emitter->EventPath() != sound.Path(); });
    return emitters;
}

std::optional<EventParam> FindSound(std::string_view name) { return deck ? deck->Find(name) : std::nullopt; }

}  // namespace

void Audio::Describe(Class<Audio>& c) {
    // StopEffect is overloaded, so its bare name would be ambiguous here. Each lambda picks one
    // overload, and the + turns it into a plain function pointer.
    c.Static("InitAudio", &InitAudio)
        .Static("PlayEffect", &PlayEffect)
        .Static("PlayMusic", &PlayMusic)
        .Static("SetParameterEffect", &SetParameterEffect)
        .Static("StopMusic", &StopMusic)
        .Static(
            "StopEffect", +[] { StopEffect(); })
        .Static(
            "StopEffect", +[](std::string name) { StopEffect(name); })
        .Static("PauseMusic", &PauseMusic)
        .Static("ContinueMusic", &ContinueMusic)
        .Static("PauseEffect", &PauseEffect)
        .Static("ContinueEffect", &ContinueEffect)
        .Static("SetMusicVolume", &SetMusicVolume)
        .Static("SetEffectVolume", &SetEffectVolume);
}

void Audio::InitAudio() {
    const auto map = Asset::LoadFmodObject("EventMapConfig").As<std::shared_ptr<FmodEventMapScriptable>>();
    if (!map) return;
    std::vector<std::shared_ptr<SoundBank>> banks;
    // A bank that cannot be loaded is left out, and the others still go to the deck.
    for (const std::string& name : map->bankNames)
        if (auto bank = Asset::LoadFmodObject(name).As<std::shared_ptr<SoundBank>>()) banks.push_back(std::move(bank));
    Deck().Load(*map, banks);
}

Audio::Emitter Audio::PlayEffect(std::string_view soundName, bool is3D, const Ref<Node>& node) {
    if (!IsReady() || deck->effectsStopped) return {};
    const std::optional<EventParam> sound = deck->Find(soundName);
    // An unknown name returns before a spare is taken for it. Without is3D it still gets an
    // emitter, so a result that isn't empty does not prove that the sound plays.
    if (is3D && !sound) return {};
    // While the main emitter is live, a further effect goes to a spare and does not cut the first
    // one off.
    const Emitter emitter = is3D                       ? deck->TakeSpare(node)
                            : deck->asEffect->IsLive() ? deck->TakeSpare()
                                                       : deck->asEffect;
    if (sound) PlayFunc(*emitter, *sound, deck->effectVolume);
    return emitter;
}

Audio::Emitter Audio::PlayMusic(std::string_view soundName, bool is3D, const Ref<Node>& node) {
    // The name is stored even if the lookup below fails. Asked for "a", "a" and "b" in turn, the
    // first and third go on and the second stops here.
    if (!deck || std::exchange(deck->lastMusic, soundName) == soundName) return {};
    const std::optional<EventParam> sound = FindSound(soundName);
    if (!sound) return {};
    const Emitter emitter = is3D ? deck->TakeSpare(node) : deck->asMusic;
    PlayFunc(*emitter, *sound, deck->musicVolume);
    // This has to follow PlayFunc, which compares with the event from before. Set any earlier, a
    // transition would match itself and not start.
    if (!is3D) deck->lastMusicEvent = sound->Path();
    return emitter;
}

void Audio::SetParameterEffect(std::string_view soundName) {
    // A sound is found only when there is a deck, which EmittersPlaying relies on.
    const std::optional<EventParam> sound = FindSound(soundName);
    if (!sound) return;
    const std::vector<Emitter> emitters = EmittersPlaying(*sound);
    for (const Emitter& emitter : emitters) emitter->SetParameter(sound->paramName, sound->paramValue);
    if (emitters.empty()) PlayEffect(soundName);
}

// A stop forgets what played, so that music asked for again (the lobby's, when the fish game is entered once more) is
// heard, not taken for the music that still plays.
void Audio::StopMusic() {
    if (!deck) return;
    deck->lastMusic.clear();
    deck->lastMusicEvent.clear();
    deck->asMusic->Stop();
}

void Audio::StopEffect() {
    if (deck) deck->StopEffects();
}

void Audio::StopEffect(std::string_view soundName) {
    if (const std::optional<EventParam> sound = FindSound(soundName))
        for (const Emitter& emitter : EmittersPlaying(*sound)) emitter->Stop();
}

void Audio::PauseMusic() { Deck().asMusic->Pause(); }

void Audio::ContinueMusic() { Deck().asMusic->Reuse(); }

void Audio::PauseEffect() {
    // The effects that are stopped here do not resume: ContinueEffect only clears the flag, so
    // that new ones can start.
    StopEffect();
    Deck().effectsStopped = true;
}

void Audio::ContinueEffect() {
    if (deck) deck->effectsStopped = false;
}

void Audio::SetMusicVolume(float volume) { Deck().SetMusicVolume(volume); }

void Audio::SetEffectVolume(float volume) { Deck().SetEffectVolume(volume); }

void AudioEvents::Describe(Class<AudioEvents>& c) {
    c.Field("audioName", &AudioEvents::audioName)
        .Field("isBGM", &AudioEvents::isBGM)
        .Field("delayTime", &AudioEvents::delayTime);
}

void AudioEvents::OnCreate() { Schedule::After(delayTime, {this, &AudioEvents::Play}); }

void AudioEvents::Play() const {
    if (isBGM)
        Audio::PlayMusic(audioName);
    else
        Audio::PlayEffect(audioName);
}

void PlaySoundOnEnable::Describe(Class<PlaySoundOnEnable>& c) { c.Field("SoundName", &PlaySoundOnEnable::SoundName); }

void PlaySoundOnEnable::OnEnable() {
    if (!SoundName.empty()) Audio::PlayEffect(SoundName);
}

}  // namespace Fish
