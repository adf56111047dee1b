/*
 * Turns raw table rows into wing and turret records and looks them up. The Read functions map
 * column names to fields, and the getters search the containers of inst, so they find rows only
 * after Config::Init has loaded them.
 */
#include "plugin/config/equipment_rows.h"

#include "plugin/config/tables.h"

namespace Fish {

// Designated initializers must follow the order in which the struct declares its fields, so a new
// column goes at the same place in both.
Config::ConfigWing Config::ConfigWing::Read(const TableRow& row) {
    return {
        .wingId = row.IntKey(),
        .wingIcon = row.Text("wing_icon"),
        .name = row.Text("name"),
        .namePicture = row.Text("name_picture"),
        .skillDescribe = row.Text("skill_describe"),
        .skillSwitch = row.Int("skill_switch"),
        .permanent = row.Int("permanent"),
        .wingPicture = row.Text("wing_picture"),
        .wingSpine = row.Text("wing_spine"),
        .obtain = row.Text("obtain"),
        .ui_scale = row.Float("ui_scale"),
        .effects = row.LenientInts("effect_id"),
        .series = row.Text("series"),
        .series_icon = row.Text("series_icon"),
        .width = row.Float("width"),
        .speciality = row.IntGroups("speciality_id"),
    };
}

Config::Paotai Config::Paotai::Read(const TableRow& row) {
    return {
        .crg_id = row.IntKey(),
        .weapon_icon = row.Text("weapon_icon"),
        .weapon_key = row.Text("weapon_key"),
        .weapon2_key = row.Text("weapon2_key"),
        .item_id = row.Int("item_id"),
        .time_limit = row.Int("time_limit"),
        .name = row.Text("name"),
        .obtain = row.Text("obtain"),
        .fire_audio = row.Text("fire_audio"),
        .fury_audio = row.Text("fury_audio"),
        .fire_bullet = row.Text("fire_bullet"),
        .fury_bullet = row.Text("fury_bullet"),
        .fire_bullet_node = row.Text("fire_bullet_node"),
        .fury_bullet_node = row.Text("fury_bullet_node"),
    };
}

Config::Row<Config::ConfigWing> Config::GetConfigWing(int wingId) { return inst.configWingsDic.Find(wingId); }

// The vector is built anew on each call, so a caller may sort or trim it without changing the
// table. The rows behind its pointers are still the shared ones.
std::vector<Config::Row<Config::ConfigWing>> Config::GetConfigWings() {
    return {inst.configWingsDic.Rows().begin(), inst.configWingsDic.Rows().end()};
}

// The cannon id is matched against the row key, which Read stores as crg_id, and not against
// item_id.
Config::Row<Config::Paotai> Config::GetPaotai(int cannonId) { return inst.paotais.Find(cannonId); }

}  // namespace Fish
