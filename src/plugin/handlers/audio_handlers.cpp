// Starts the sound at the player's volumes.

#include "engine/base/stored_settings.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/app_events.h"
#include "plugin/handlers/setup_steps.h"

namespace Fish::Handlers {
namespace {

// Each volume falls back to 1, its default, when nothing is stored under its key.
void InitVolume() {
    Audio::SetMusicVolume(StoredSettings::GetFloat("music_volume", 1));
    Audio::SetEffectVolume(StoredSettings::GetFloat("effect_volume", 1));
}

void OnStopAllEffect() { Audio::StopEffect(); }

}  // namespace

// The audio system is started before the stored volumes are applied to it.
void InitFmod() {
    Audio::InitAudio();
    InitVolume();
    EventCenter::Listen(Events::FMOD_STOP_ALLEFFECT, OnStopAllEffect);
}

}  // namespace Fish::Handlers
