/*
 * Registers the components declared in effect_components.h in a single call; a component added
 * there needs its own entry in this list.
 */
#include "plugin/effects/small/register_small_effects.h"

#include "engine/scene/registry.h"
#include "plugin/effects/small/effect_components.h"

namespace Fish {

void RegisterSmallEffects() {
    Register<EffectDelay, EffectLevelController, EffectRotate, EffectShake, EffectInitRotation, ImageGlow, FishMask,
             OutLightFishMaks, TwistPrefabMain, GameEffectObject>();
}

}  // namespace Fish
