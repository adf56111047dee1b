/*
 * Holds what a sound service plays with: a persistent node with one emitter for music and one for
 * effects, a pool of spares, the event map and the names of the loaded banks. Create sets up the
 * emitters, and Load has to follow before Find gives a sound. Stops and volumes reach a main
 * emitter together with the spares in use.
 */
#include "plugin/core/audio/sound_deck.h"

#include "engine/base/log.h"

namespace Fish {
namespace {

constexpr int kSpareEmitters = 10;

}  // namespace

Ref<SoundDeck> SoundDeck::Create() {
    const Ref<Node> node = Node::Create("Audio");
    node->MakePersistent();
    const Ref<SoundDeck> deck = node->Add<SoundDeck>();
    deck->asMusic = node->Add<FmodSoundStudioEmitter>();
    deck->asEffect = node->Add<FmodSoundStudioEmitter>();
    deck->pool_ = SoundPool::Create(kSpareEmitters);
    return deck;
}

void SoundDeck::Load(const FmodEventMapScriptable& map, const std::vector<std::shared_ptr<SoundBank>>& banks) {
    UnloadBanks();
    // This is a copy, since the banks' events are added to it below and the caller's map must not
    // change.
    eventMap_ = map;
    for (const auto& bank : banks) {
        SoundBank::Load(bank);
        bankNames_.push_back(bank->name);
        eventMap_->AddEventsOf(*bank);
    }
}

void SoundDeck::UnloadBanks() {
    // The list is emptied as it is read, so unloading twice does nothing the second time.
    for (const std::string& name : std::exchange(bankNames_, {})) SoundBank::Unload(name);
}

std::optional<EventParam> SoundDeck::Find(std::string_view soundName) {
    if (!eventMap_) return std::nullopt;
    std::optional<EventParam> sound = eventMap_->GetSoundEventParam(soundName);
    // emplace reports true only for a new name, so a missing sound is logged once per deck,
    // however often it is asked for.
    if (!sound && missingSounds_.emplace(soundName).second) Log::Warning("There is no sound named \"{0}\"", soundName);
    return sound;
}

SoundDeck::Emitter SoundDeck::TakeSpare(const Ref<Node>& node) const {
    const Ref<FmodSound3D> spare = pool_->Reuse();
    spare->AttachObj(node);
    return spare;
}

std::vector<SoundDeck::Emitter> SoundDeck::WithSpares(const Emitter& main) const {
    std::vector<Emitter> emitters{main};
    if (pool_) emitters.insert(emitters.end(), pool_->InUse().begin(), pool_->InUse().end());
    return emitters;
}

void SoundDeck::Cue(FmodSoundStudioEmitter& emitter, const EventParam& sound) {
    emitter.SetEventPath(sound.Path());
    // Parameters of the emitter's previous sound must not carry over to this one.
    emitter.Params.clear();
    if (sound.paramName.empty()) return;
    emitter.Params[sound.paramName] = sound.paramValue;
    // A transition may not be followed by Play, so its value has to be set on the emitter directly
    // as well.
    emitter.SetParameter(sound.paramName, sound.paramValue);
}

void SoundDeck::StopEffects() const {
    for (const Emitter& emitter : WithSpares(asEffect)) emitter->Stop();
}

void SoundDeck::SetMusicVolume(float volume) {
    musicVolume = volume;
    for (const Emitter& emitter : WithSpares(asMusic)) emitter->SetVolume(volume);
}

void SoundDeck::SetEffectVolume(float volume) {
    effectVolume = volume;
    for (const Emitter& emitter : WithSpares(asEffect)) emitter->SetVolume(volume);
}

void SoundDeck::OnQuit() {
    // The emitters stop before the banks that hold their events are unloaded.
    asMusic->Stop();
    StopEffects();
    UnloadBanks();
    eventMap_.reset();  // Windows that close from now on stay silent.
}

}  // namespace Fish
