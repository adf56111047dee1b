/*
 * Turns weapon, forge and skill rows into structs and answers lookups over them. The Read
 * functions take the id from the row's integer key, and the getters find a row by that id in the
 * shared Config instance; those that return a single value go through such a getter. Stepping
 * between weapons and the forge check also read the player's state from PlayerStock and Me, so
 * their answers change with it.
 */
#include "plugin/config/weapon_rows.h"

#include "plugin/config/item_id.h"
#include "plugin/config/player_stock.h"
#include "plugin/config/tables.h"
#include "plugin/core/player/me.h"

namespace Fish {
namespace {

constexpr int kFirstForgedWeapon = 2136;
// The same for every step, whatever its row says.
constexpr int kForgeDiamonds = 20;

}  // namespace

// Designated initialisers must follow the order in which the struct declares its fields, or this
// does not compile. The same holds for the other Read functions here.
Config::Weapon Config::Weapon::Read(const TableRow& row) {
    return {
        .weaponId = row.IntKey(),
        .weaponCost = row.Int("weapon_cost"),
        .multiple = row.Int("multiple"),
        .cooldown = row.Float("cool_down"),
        .bulletSpeed = row.Int("bullet_speed"),
        .weaponName = row.Text("weapon_name"),
        .addition = row.Int("addition"),
    };
}

Config::WeaponUnlock Config::WeaponUnlock::Read(const TableRow& row) {
    return {
        .weaponId = row.IntKey(),
        .nextWeaponId = row.Int("weapon_unlock"),
        .unlockCost = row.Int("unlock_cost"),
        .unlockAward = row.Int("unlock_award"),
    };
}

Config::WeaponForge Config::WeaponForge::Read(const TableRow& row) {
    return {
        .weaponId = row.IntKey(),
        .multiple = row.Int("multiple"),
        .rate = row.Int("rate"),
        .diamond = row.Int("diamond"),
        .purple = row.Int("purple"),
        .blue = row.Int("blue"),
        .yellow = row.Int("yellow"),
        .red = row.Int("red"),
        .raw = row.Int("raw"),
        .scoreMultiple = row.Int("score_multiple"),
    };
}

// The omitted rawcrystal keeps its default of 0.
Config::Forge Config::Forge::Read(const TableRow& row) {
    return {
        .current_weapon = row.IntKey(),
        .weapon_unlock = row.Int("weapon_unlock"),
        .weapon_lvl = row.Int("weapon_lvl"),
        .diamond = row.Int("diamond"),
        .purplecrystal = row.Int("purplecrystal"),
        .bluecrystal = row.Int("bluecrystal"),
        .yellowcrystal = row.Int("yellowcrystal"),
        .redcrystal = row.Int("redcrystal"),
        .eldstone = row.Int("eldstone"),
        .score_multiple = row.Int("score_multiple"),
    };
}

Config::Skill Config::Skill::Read(const TableRow& row) {
    return {
        .skillId = row.IntKey(),
        .duration = row.Int("duration"),
        .cooldown = row.Int("cool_down"),
        .cost = row.Int("cost"),
        .weaponId = row.Int("used_weapon"),
    };
}

Config::Row<Config::Weapon> Config::GetWeapon(int weaponId) { return inst.weapons.Find(weaponId); }

int Config::GetWeaponCost(int weaponId) { return FieldOf(GetWeapon(weaponId), &Weapon::weaponCost); }

int Config::GetWeaponSpeed(int weaponId) { return FieldOf(GetWeapon(weaponId), &Weapon::bulletSpeed); }

int Config::GetWeaponAddition(int weaponId) { return FieldOf(GetWeapon(weaponId), &Weapon::addition); }

// The row holds a text key, which Str turns into the name. An id without a row gives an empty
// string.
std::string Config::GetWeaponName(int weaponId) {
    const auto weapon = GetWeapon(weaponId);
    return weapon ? Str(weapon->weaponName) : "";
}

// Scans all rows, so neither their order nor gaps between ids matter. With ids 10, 20 and 30 and a
// minimum of 10, 30 gives 20, while 10 has nothing below it and gives itself.
int Config::GetPrevWeaponId(int weaponId) {
    const int lowest = PlayerStock::inst.minWeaponId();
    std::optional<int> nearest;
    for (const auto& weapon : inst.weapons.Rows()) {
        const int id = weapon->weaponId;
        // The first match is compared with itself, which saves a special starting value.
        if (id >= lowest && id < weaponId) nearest = std::max(id, nearest.value_or(id));
    }
    return nearest.value_or(weaponId);
}

// Mirror of GetPrevWeaponId, bounded by the player's maximum. With ids 10, 20 and 30 and a maximum
// of 20, 10 gives 20, and 20 gives itself because 30 is out of reach.
int Config::GetNextWeaponId(int weaponId) {
    const int highest = PlayerStock::inst.maxWeaponId();
    std::optional<int> nearest;
    for (const auto& weapon : inst.weapons.Rows()) {
        const int id = weapon->weaponId;
        if (id > weaponId && id <= highest) nearest = std::min(id, nearest.value_or(id));
    }
    return nearest.value_or(weaponId);
}

Config::Row<Config::WeaponUnlock> Config::GetWeaponUnlock(int weaponId) { return inst.weaponUnlocks.Find(weaponId); }

Config::Row<Config::WeaponForge> Config::GetWeaponForge(int weaponId) { return inst.weaponForges.Find(weaponId); }

Config::Row<Config::Forge> Config::GetForge(int weaponId) { return inst.forges.Find(weaponId); }

// Only compares and spends nothing. A stock equal to the cost is enough, but one colour that falls
// short fails the whole step.
bool Config::crystalEnough() {
    const auto step = GetForge(Me::weaponId);
    // The missing row has to be ruled out before step is read below. Weapons under the first
    // forged one are refused even if they have a row.
    if (!step || Me::weaponId < kFirstForgedWeapon) return false;
    const PlayerStock& stock = PlayerStock::inst;
    return stock.bagCount(ItemId::CRYSTAL_RED) >= step->redcrystal &&
           stock.bagCount(ItemId::CRYSTAL_BLUE) >= step->bluecrystal &&
           stock.bagCount(ItemId::CRYSTAL_YELLOW) >= step->yellowcrystal &&
           stock.bagCount(ItemId::CRYSTAL_PURPLE) >= step->purplecrystal && stock.displayedDiamonds() >= kForgeDiamonds;
}

Config::Row<Config::Skill> Config::GetSkill(int skillId) { return inst.skills.Find(skillId); }

int Config::GetSkillCost(int skillId) { return FieldOf(GetSkill(skillId), &Skill::cost); }

int Config::GetSkillWeapon(int skillId) { return FieldOf(GetSkill(skillId), &Skill::weaponId); }

}  // namespace Fish
