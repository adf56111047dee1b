/*
 * Fills the activity tables from their named sources; arenaReward alone is filled by position.
 */
#include "plugin/config/activity_rows.h"
#include "plugin/config/table_fill.h"
#include "plugin/config/tables.h"

namespace Fish {

// These members are defaulted here because activity_rows.h makes the row types complete, as
// destroying rows may require.
ActivityTables::ActivityTables() = default;
ActivityTables& ActivityTables::operator=(ActivityTables&&) = default;
ActivityTables::~ActivityTables() = default;

void ActivityTables::Load() {
    FillByPosition(arenaReward, "ct_competition_reward");
    Fill(competition, "ct_competition");
    Fill(miniGames1, "ct_mini_game1");
    Fill(miniGames2, "ct_mini_game2");
    Fill(configCardSys, "ct_cardsys");
    Fill(configCardSysInfo, "ct_cardsys_info");
    Fill(configMonopolyDic, "ct_monopoly");
}

}  // namespace Fish
