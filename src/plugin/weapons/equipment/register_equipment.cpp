/*
 * Enters the component types of the equipment, wing, artifact and weapon upgrade code in the scene
 * registry with a single call.
 */
#include "plugin/weapons/equipment/register_equipment.h"

#include "engine/scene/registry.h"
#include "plugin/battle/table/artifact_data.h"
#include "plugin/weapons/artifacts/artifact.h"
#include "plugin/weapons/equipment/change_gun.h"
#include "plugin/weapons/equipment/equip.h"
#include "plugin/weapons/equipment/equipment_combine.h"
#include "plugin/weapons/equipment/forge_view.h"
#include "plugin/weapons/equipment/wing_view.h"
#include "plugin/weapons/privilege/weapon_privilege.h"
#include "plugin/weapons/unlock/game_weapon_upgrade.h"

namespace Fish {

// A new component class of these groups has to be added to a list here to be registered with them.
// The privilege types keep a registration of their own, called last.
void RegisterEquipment() {
    Register<Equip, EquipmentCombine, EquipmentCannon, ChangeGun, GunItem, ForgeView, WingView, WingItem, WingViewSkill,
             GameWeaponUpgrade>();
    Register<ArtifactData, Artifact, ArtifactModels, ArtifactModelsCenter, ArtifactItem, ArtifactBtn,
             ArtifactItemTrailEffects>();
    RegisterWeaponPrivilege();
}

}  // namespace Fish
