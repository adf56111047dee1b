/*
 * Fills a parent node with one display cannon, then swaps its seat behaviour for a WeaponBase that
 * carries the id.
 */
#include "plugin/weapons/equipment/cannon_preview.h"

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "plugin/battle/seats/player_weapon.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/core/assets/asset.h"
#include "plugin/weapons/cannons/weapon_base.h"

namespace Fish {

Ref<Node> LoadCannonPreview(const Ref<Node>& parent, int cannonId, int level) {
    DestroyChildren(parent);
    Ref<Node> cannon = Asset::LoadPrefab(parent, "cannon", Format("cannon_{0}", cannonId));
    // Cannon 5 at level 2 tries "cannon_5", then "cannon_5_2", then "cannon_1".
    if (!cannon) cannon = Asset::LoadPrefab(parent, "cannon", Format("cannon_{0}_{1}", cannonId, level));
    if (!cannon) cannon = Asset::LoadPrefab(parent, "cannon", "cannon_1");
    if (!cannon) return nullptr;
    RemoveSeatBehaviour(cannon);
    // The requested id is kept even when the default template had to stand in.
    cannon->GetOrAdd<WeaponBase>()->cannonId = cannonId;
    return cannon;
}

void RemoveSeatBehaviour(const Ref<Node>& cannon) {
    for (const Ref<PlayerWeapon>& seatView : cannon->GetAllInChildren<PlayerWeapon>(Search::All))
        DestroyComponentImmediate(seatView);
}

}  // namespace Fish
