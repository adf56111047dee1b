/*
 * Starts the idle loop of the transforming cannon where it is shown outside the battle: "standby2"
 * once its rare level is above 0, "standby" before that; other cannons are left as loaded.
 */
#include "plugin/weapons/cannons/weapon_base.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/weapon.h"

namespace Fish {

void WeaponBase::Describe(Class<WeaponBase>& c) { c.Field("cannonId", &WeaponBase::cannonId); }

void WeaponBase::OnStart() {
    if (cannonId != Weapon::kTransformingCannon) return;
    const Ref<Node> figure = GetNode()->Find("root/skeletonGraphic");
    const Ref<Skeleton> skeleton = figure ? figure->Get<Skeleton>() : nullptr;
    if (skeleton)
        skeleton->SetAnimation(0, RareLevel(Weapon::rareGunDict, cannonId) > 0 ? "standby2" : "standby", true);
}

}  // namespace Fish
