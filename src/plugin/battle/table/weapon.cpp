/*
 * Keeps what the local player owns and wears among cannons, and the rare levels that game data
 * brings. SetWeaponData takes a message's worn id and rare data, while the change methods alter
 * what is worn and UpdateWeaponCrgLevel alters an owned record. The rare data and allGunList are
 * static, the rest belongs to the shared instance.
 */
#include "plugin/battle/table/weapon.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "plugin/core/global.h"
#include "plugin/messages/game_data_records.h"

namespace Fish {

int RareLevel(const RareLevels& levels, int cannonId) {
    const auto found = levels.find(ToText(cannonId));
    return found == levels.end() ? 0 : found->second;
}

void Weapon::Describe(Class<Weapon>& c) {
    c.StaticProperty("Inst", &Inst)
        .StaticField("allGunList", &allGunList)
        .StaticField("rareGunLists", &rareGunLists)
        .StaticField("rareGunDict", &rareGunDict)
        .ReadOnlyField("unlockGunList", &Weapon::unlockGunList)
        .RuntimeField("gunCrgId", &Weapon::gunCrgId)
        .RuntimeField("gunLevel", &Weapon::gunLevel)
        .RuntimeField("isShowForgeGuide", &Weapon::isShowForgeGuide)
        .Method("IsUnlocked", &Weapon::IsUnlocked)
        .Method("UpdateWeaponCrgLevel", &Weapon::UpdateWeaponCrgLevel)
        .Method("ChangeWeaponCrgLevel", &Weapon::ChangeWeaponCrgLevel)
        .Method("ChangeWeaponCrg", &Weapon::ChangeWeaponCrg);
}

const std::shared_ptr<Weapon>& Weapon::Inst() {
    static const auto inst = std::make_shared<Weapon>();
    return inst;
}

void Weapon::SetWeaponData(const MsgGameData& msg) {
    if (msg.gameId != Global::fishGameId) return;
    gunCrgId = msg.gdata.gunCrgId;
    // A message without rare data empties both statics, so nothing from an earlier message
    // lingers.
    rareGunLists = msg.gdata.rareGunLists.value_or(std::vector<int>());
    rareGunDict = msg.gdata.rareGunDict.value_or(RareLevels());
}

// The pointer leads into unlockGunList, so a change to that vector can leave it dangling.
const MsgWeaponCrg* Weapon::GetWeaponCrg(int crgId) const {
    const auto owned = std::ranges::find(unlockGunList, crgId, &MsgWeaponCrg::crgId);
    return owned == unlockGunList.end() ? nullptr : &*owned;
}

void Weapon::UpdateWeaponCrgLevel(int crgId, int level) {
    const auto owned = std::ranges::find(unlockGunList, crgId, &MsgWeaponCrg::crgId);
    if (owned == unlockGunList.end()) return;
    owned->curLevel = level;
    // The worn level is a copy of the record's, so both must move together.
    if (crgId == gunCrgId) gunLevel = level;
}

void Weapon::ChangeWeaponCrgLevel(int crgId, int level) {
    gunCrgId = crgId;
    gunLevel = level;
}

void Weapon::ChangeWeaponCrg(int crgId) {
    const MsgWeaponCrg* owned = GetWeaponCrg(crgId);
    // A cannon not owned is still worn, at level 1.
    ChangeWeaponCrgLevel(crgId, owned ? owned->curLevel : 1);
}

}  // namespace Fish
