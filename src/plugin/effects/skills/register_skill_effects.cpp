/*
 * Registers the component types of the big skills in a single call. RuLaiShenZhangTip is listed
 * beside the effect whose header declares it, and a new skill component has to join the list to be
 * registered here.
 */
#include "plugin/effects/skills/register_skill_effects.h"

#include "engine/scene/registry.h"
#include "plugin/effects/skills/game_effect_bomb.h"
#include "plugin/effects/skills/game_effect_drill.h"
#include "plugin/effects/skills/game_effect_hammer.h"
#include "plugin/effects/skills/game_effect_laser.h"
#include "plugin/effects/skills/game_effect_nbomb.h"
#include "plugin/effects/skills/game_effect_ru_lai_shen_zhang.h"

namespace Fish {

void RegisterSkillEffects() {
    Register<GameEffectLaser, GameEffectNbomb, GameEffectHammer, GameEffectBomb, GameEffectDrill,
             GameEffectRuLaiShenZhang, RuLaiShenZhangTip>();
}

}  // namespace Fish
