#pragma once

#include "plugin/config/config.h"

namespace Fish {

/// A stake level of the cannon.
struct Config::Weapon {
    int weaponId = 0;
    int weaponCost = 0;  ///< gold a shot
    int multiple = 0;
    float cooldown = 0;  ///< seconds between shots
    int bulletSpeed = 0;
    std::string weaponName;  ///< display-text key
    int addition = 0;

    static Weapon Read(const TableRow& row);
};

/// What unlocking the weapon after this one costs and pays.
struct Config::WeaponUnlock {
    int weaponId = 0;
    int nextWeaponId = 0;
    int unlockCost = 0;
    int unlockAward = 0;

    static WeaponUnlock Read(const TableRow& row);
};

/// What the forge asks for a weapon.
struct Config::WeaponForge {
    int weaponId = 0;
    int multiple = 0;
    int rate = 0;
    int diamond = 0;
    int purple = 0;
    int blue = 0;
    int yellow = 0;
    int red = 0;
    int raw = 0;
    int scoreMultiple = 0;

    static WeaponForge Read(const TableRow& row);
};

/// The cost of the upgrade step that starts at a weapon.
struct Config::Forge {
    int current_weapon = 0;
    int weapon_unlock = 0;
    int weapon_lvl = 0;
    int diamond = 0;
    int purplecrystal = 0;
    int bluecrystal = 0;
    int yellowcrystal = 0;
    int redcrystal = 0;
    int rawcrystal = 0;  ///< has no column
    int eldstone = 0;
    int score_multiple = 0;

    static Forge Read(const TableRow& row);
};

/// Duration, cool-down and price of a skill.
struct Config::Skill {
    int skillId = 0;
    int duration = 0;
    int cooldown = 0;
    int cost = 0;
    int weaponId = 0;

    static Skill Read(const TableRow& row);
};

}  // namespace Fish
