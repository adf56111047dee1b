/*
 * Passes the components of lock, summon, auto-fire, the skill buttons and the offline table to
 * Register. The four calls only group them; a new component of these kinds has to join one of the
 * lists.
 */
#include "plugin/weapons/skills/register_skills.h"

#include "engine/scene/registry.h"
#include "plugin/weapons/skills/auto_fire_controller.h"
#include "plugin/weapons/skills/auto_fire_view.h"
#include "plugin/weapons/skills/offline_skills.h"
#include "plugin/weapons/skills/skill_lock.h"
#include "plugin/weapons/skills/ui_skill.h"

namespace Fish {

void RegisterSkills() {
    Register<SkillLock, SkillSummon, AutoFireController, AutoFireHelper, AutoFireTipView, AutoFireTip>();
    Register<UI_Skill, UI_Lock, UI_Freeze, UI_Summon, UI_Fury, UI_Laser, UI_Nbomb, UI_SuperNbomb>();
    Register<UI_AutoFire, SkillColumn, UI_WeaponPanel, UIWing, AutoFireView, AutoFireDesc>();
    Register<SkillFireSingleMode, SkillLockSingleMode, SkillManagerSingleMode>();
}

}  // namespace Fish
