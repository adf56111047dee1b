/*
 * Fills the player tables from the named raw tables, one `Fill` for each; a row type's table stays
 * empty until `Load` has run, and lookups then find nothing.
 */
#include "plugin/config/item_rows.h"
#include "plugin/config/player_rows.h"
#include "plugin/config/table_fill.h"
#include "plugin/config/tables.h"

namespace Fish {

PlayerTables::PlayerTables() = default;
PlayerTables& PlayerTables::operator=(PlayerTables&&) = default;
PlayerTables::~PlayerTables() = default;

void PlayerTables::Load() {
    Fill(items, "ct_item");
    Fill(userLvels, "ct_user_level");
    Fill(userNames, "ct_user_name");
    Fill(scene, "ct_scene");
    Fill(experssion, "ct_experssion");
    Fill(NewShares, "ct_newshare");
    Fill(guideInfoDic, "ct_guide");
}

}  // namespace Fish
