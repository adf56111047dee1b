/*
 * Makes the boss effect components known to the engine's registry in one call; a component left
 * out of the list stays unregistered here.
 */
#include "plugin/effects/boss/register_boss_effects.h"

#include "engine/scene/registry.h"
#include "plugin/effects/boss/animation_events.h"
#include "plugin/effects/boss/boss_scenes.h"
#include "plugin/effects/boss/game_effect_dragon_plate.h"

namespace Fish {

void RegisterBossEffects() {
    Register<GameEffectDragonPlate, GameEffectFishDragonPlate, GameEffectLaserDrop, GameEffectMotion, AnimationEvents,
             PerspectiveCamera, GameEffectPositionNode>();
}

}  // namespace Fish
