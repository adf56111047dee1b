#pragma once

#include <set>

#include "plugin/core/audio/event_map.h"
#include "plugin/core/audio/sound_emitter.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// What a sound service plays on: an emitter for music, one for effects, a pool of spare ones, and the event map with
/// its banks.
class SoundDeck : public Component {
public:
    using Emitter = Ref<FmodSoundStudioEmitter>;

    /// On a persistent node of its own.
    static Ref<SoundDeck> Create();

    /// Replaces the map and the banks.
    void Load(const FmodEventMapScriptable& map, const std::vector<std::shared_ptr<SoundBank>>& banks);
    bool IsLoaded() const { return eventMap_.has_value(); }
    /// Warns, once for each name, when there is no such sound.
    std::optional<EventParam> Find(std::string_view soundName);

    /// A spare emitter, following `node` if there is one.
    Emitter TakeSpare(const Ref<Node>& node = {}) const;
    /// `main` and the spare emitters that are in use.
    std::vector<Emitter> WithSpares(const Emitter& main) const;
    /// Puts the emitter on the sound's event and sets its parameter, without starting it.
    static void Cue(FmodSoundStudioEmitter& emitter, const EventParam& sound);

    void StopEffects() const;
    // The pool doesn't tell music from effects, so both reach every spare emitter that is playing.
    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);

    Emitter asMusic, asEffect;
    float musicVolume = 1, effectVolume = 1;
    bool effectsStopped = false;
    std::string lastMusic;       ///< The name that was asked for last.
    std::string lastMusicEvent;  ///< The path of the event on the music emitter.

private:
    void OnQuit() override;
    void UnloadBanks();

    Ref<SoundPool> pool_;
    std::optional<FmodEventMapScriptable> eventMap_;
    std::vector<std::string> bankNames_;
    std::set<std::string> missingSounds_;
};

}  // namespace Fish
