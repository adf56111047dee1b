/*
 * Fills the egg, ranking, tips and big monster containers from their named tables. The special
 * members are defaulted where activity_rows.h has made the row types complete.
 */
#include "plugin/config/activity_rows.h"
#include "plugin/config/table_fill.h"
#include "plugin/config/tables.h"

namespace Fish {

EventTables::EventTables() = default;
EventTables& EventTables::operator=(EventTables&&) = default;
EventTables::~EventTables() = default;

void EventTables::Load() {
    Fill(DictMerryChristmas, "ct_egg");
    Fill(DictMerryChristmasRanking, "ct_egg_ranking");
    Fill(DictMerryChristmasTips, "ct_chrismas_tips");
    Fill(bigMonsterRewards, "ct_big_monster_ranking");
    Fill(configEggTips, "ct_egg_tips");
}

}  // namespace Fish
