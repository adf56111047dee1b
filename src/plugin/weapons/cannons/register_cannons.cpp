/*
 * Enters the cannon components in the scene registry by type; BeamCannon and
 * PlayerWeaponLaserCannon are not listed, only classes derived from them.
 */
#include "plugin/weapons/cannons/register_cannons.h"

#include "engine/scene/registry.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/weapons/cannons/beam_cannons.h"
#include "plugin/weapons/cannons/weapon_base.h"

namespace Fish {

void RegisterCannons() {
    Register<Weapon, WeaponBase, PlayerWeaponCannon, PlayerWeaponDrill, PlayerWeaponLaser>();
    Register<PlayerWeaponCannon109, PlayerWeaponCannon113, PlayerWeaponLaserCannonMesh>();
}

}  // namespace Fish
