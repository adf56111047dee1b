/*
 * Exposes the played-once flags to scripts by name and clears them together.
 */
#include "plugin/core/player/game_sound.h"

#include "engine/scene/registry.h"

namespace Fish {

void GameSound::Describe(Class<GameSound>& c) {
    // The flags are static, so the fresh object that each read of "inst" gives shares one state
    // with all the others.
    c.StaticProperty(
         "inst", +[] { return GameSound(); })
        .Static("ReSetData", &ReSetData)
        .StaticField("playGiftSound", &playGiftSound)
        .StaticField("playFirstChargeSound", &playFirstChargeSound)
        .StaticField("playNoticeSound", &playNoticeSound)
        .StaticField("playSigninSound", &playSigninSound)
        .StaticField("playThemeActivitySound", &playThemeActivitySound);
}

void GameSound::ReSetData() {
    playGiftSound = playFirstChargeSound = playNoticeSound = playSigninSound = playThemeActivitySound = false;
}

}  // namespace Fish
