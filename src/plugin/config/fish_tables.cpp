/*
 * Fills the fish, weapon, skill, boss effect and recording containers from their named tables in
 * one Load call. The special members are defaulted where the included row headers have made the
 * row types complete.
 */
#include "plugin/config/fish_rows.h"
#include "plugin/config/recording_rows.h"
#include "plugin/config/table_fill.h"
#include "plugin/config/tables.h"
#include "plugin/config/weapon_rows.h"

namespace Fish {

FishTables::FishTables() = default;
FishTables& FishTables::operator=(FishTables&&) = default;
FishTables::~FishTables() = default;

void FishTables::Load() {
    Fill(fishes, "ct_fish");
    Fill(fishFrames, "ct_fish_frame");
    Fill(weapons, "ct_weapon");
    Fill(weaponUnlocks, "ct_weapon_unlock");
    Fill(weaponForges, "ct_weapon_forge");
    Fill(skills, "ct_skill");
    Fill(configBossEffectDic, "ct_boss_base_effect");
    Fill(forges, "ct_weapon_upgrade");
    Fill(Recordings, "ct_recording");
}

}  // namespace Fish
