/*
 * Enters the touch fire component in the engine's component registry.
 */
#include "plugin/weapons/fire/register_fire.h"

#include "engine/scene/registry.h"
#include "plugin/weapons/fire/skill_fire.h"

namespace Fish {

void RegisterFire() { Register<SkillFire>(); }

}  // namespace Fish
