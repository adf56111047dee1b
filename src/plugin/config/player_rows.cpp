/*
 * Turns lines of the player tables into typed rows and finds those rows by key. Each `Read` names
 * its columns literally, so a missing column or a number cell that can't be parsed throws an error
 * with its place instead of giving a half-filled row. The lookups ask the shared `inst` and return
 * null for an unknown key.
 */
#include "plugin/config/player_rows.h"

#include "plugin/config/tables.h"

namespace Fish {

Config::UserLvel Config::UserLvel::Read(const TableRow& row) {
    return {
        .level = row.IntKey(),
        .exp = row.Int("exp"),
        .total_exp = row.Int("total_exp"),
        .upgrade_reward = row.Int("upgrade_reward"),
    };
}

Config::UserName Config::UserName::Read(const TableRow& row) {
    return {
        .id = row.IntKey(),
        .random1 = row.Text("random1"),
        .random2 = row.Text("random2"),
        .random3 = row.Text("random3"),
    };
}

// The key is a text here, the farm's name, taken from the first cell whatever that column is
// called.
Config::ConfigScene Config::ConfigScene::Read(const TableRow& row) {
    return {
        .Min_Bet = row.Int("Min_Bet"),
        .Max_LVL = row.Int("Max_LVL"),
        .Min_Gold = row.Int("Min_Gold"),
        .FishFarm_Name = row.Key(),
        .Unlock_Description = row.Text("Unlock_Description"),
        .BGM = row.Text("BGM"),
    };
}

// Some columns differ from the fields they fill: "DialogPos" goes to `dialogDir`, "event" to
// `startEvent` and "clickAction" to `clickEvent`. Fields that are not listed keep their zero
// defaults.
Config::ConfigGuideInfo Config::ConfigGuideInfo::Read(const TableRow& row) {
    return {
        .guideId = row.IntKey(),
        .isShowBG = row.Int("isShowBg"),
        .guideText = row.Text("guideText"),
        .dialogDir = row.Int("DialogPos"),
        .showFinger = row.Int("showFinger"),
        .startEvent = row.Text("event"),
        .showType = row.Int("showType"),
        .clickType = row.Int("clickType"),
        .clickEvent = row.Text("clickAction"),
        .nextId = row.Int("nextId"),
        .isShowText = row.Int("isShowText"),
    };
}

Config::ConfigExperssion Config::ConfigExperssion::Read(const TableRow& row) {
    return {
        .expression_id = row.IntKey(),
        .expression_type = row.Int("expression_type"),
        .increase_othercharm = row.Int("increase_othercharm"),
        .increase_owncharm = row.Int("increase_owncharm"),
        .expression_cost = row.Int("expression_cost"),
        .expression_icon = row.Text("expression_icon"),
        .expression_text = row.Text("expression_text"),
    };
}

Config::NewShare Config::NewShare::Read(const TableRow& row) {
    return {
        .day_id = row.IntKey(),
        .gift_id = row.Int("gift_id"),
        .number = row.Int("number"),
        .item_id = row.Int("item_id"),
        .icon = row.Text("icon"),
        .item_describe = row.Text("item_describe"),
    };
}

Config::Row<Config::UserLvel> Config::GetUserLvel(int level) { return inst.userLvels.Find(level); }

Config::Row<Config::UserName> Config::GetUserName(int id) { return inst.userNames.Find(id); }

// The table's keys are strings, so the view is copied into one for the search.
Config::Row<Config::ConfigScene> Config::GetScene(std::string_view farmName) {
    return inst.scene.Find(std::string(farmName));
}

Config::Row<Config::ConfigGuideInfo> Config::GetConfigGuideInfo(int id) { return inst.guideInfoDic.Find(id); }

Config::Row<Config::ConfigExperssion> Config::GetExperssionById(int id) { return inst.experssion.Find(id); }

// Builds a new list in table order. Callers may reorder or shorten it without touching the table,
// but its pointers still lead to the table's own rows.
std::vector<Config::Row<Config::ConfigExperssion>> Config::GetExperssion() {
    return {inst.experssion.Rows().begin(), inst.experssion.Rows().end()};
}

Config::Row<Config::NewShare> Config::GetNewShare(int dayId) { return inst.NewShares.Find(dayId); }

}  // namespace Fish
