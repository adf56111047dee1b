#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/prelude.h"

// The client's configuration, as far as a server must agree with it. Each file is read once.
namespace standin {

/// The rows of content/fish/config/ct/`name`.tsv, as objects of texts: `row.GetInt("score")`.
const std::vector<Json>& ConfigRows(std::string_view name);
/// The first row with that number in that column; absent for none.
Json ConfigRow(std::string_view name, std::string_view column, int value);

/// The gold that one shot costs, and that a catch's multiple is paid in. Throws for an unknown weapon.
int WeaponCost(int weaponId);
/// What a catch at the weapon pays for each unit of the fish's multiple: a cannon's cost, or the own stake of a
/// weapon that an item gives (a laser, a bomb), which costs nothing to fire.
int WeaponStake(int weaponId);

enum class FishType { Ordinary = 1, Bonus, Boss, Crab };

/// A line of a track.
struct Wave {
    int fishResId = 0;
    FishType type = FishType::Ordinary;
    int multiple = 0;
    // In seconds after the group's start.
    double enter = 0;
    double exit = 0;
};

/// Throws for an unknown track.
const std::vector<Wave>& TrackWaves(const std::string& track);

}  // namespace standin
