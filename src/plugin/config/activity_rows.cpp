/*
 * Turns rows of the activity tables into typed structs and looks them up for the rest of the game.
 * Each Read maps the columns of one table row to one struct, and the static getters then search
 * the tables held in Config::inst. Most getters pass on the result of Find as it is, so their
 * callers have to deal with a missing row. A few reduce the row to a single number through
 * FieldOf.
 */
#include "plugin/config/activity_rows.h"

#include "plugin/config/tables.h"

namespace Fish {

// Designated initialisers must follow the order in which the struct declares its members, so a new
// column goes into the same place in both. The three times stay text here, and nothing checks
// their format at this point.
Config::ConfigCompetition Config::ConfigCompetition::Read(const TableRow& row) {
    return {
        .competition_id = row.IntKey(),
        .competition_type = row.Int("competition_type"),
        .competition_starttime = row.Text("competition_starttime"),
        .competition_endtime = row.Text("competition_endtime"),
        .competition_signuptime = row.Text("competition_signuptime"),
        .competition_ticket = row.Int("competition_ticket"),
        .competition_length = row.Int("competition_length"),
        .competition_bullet_number = row.Int("competition_bullet_number"),
        .dailygoal_1 = row.Int("dailygoal_1"),
        .reward_1_type = row.Int("reward_1_type"),
        .reward_1_number = row.Int("reward_1_number"),
        .dailygoal_2 = row.Int("dailygoal_2"),
        .reward_2_type = row.Int("reward_2_type"),
        .reward_2_number = row.Int("reward_2_number"),
    };
}

Config::ConfigCompetitionReward Config::ConfigCompetitionReward::Read(const TableRow& row) {
    return {
        .rank = row.IntKey(),
        .reward_type = row.Int("reward_type"),
        .reward_number = row.Int("reward_number"),
    };
}

// The column names are capitalised here, as "Min_Gold" and "Unlock_weapon", while ConfigMiniGame2
// asks for them in lower case. Each reader has to keep the spelling of its own table, though the
// two structs have the same members.
Config::ConfigMiniGame1 Config::ConfigMiniGame1::Read(const TableRow& row) {
    return {
        .game_lvl = row.IntKey(),
        .min_gold = row.Int("Min_Gold"),
        .unlock_weapon = row.Int("Unlock_weapon"),
    };
}

Config::ConfigMiniGame2 Config::ConfigMiniGame2::Read(const TableRow& row) {
    return {
        .game_lvl = row.IntKey(),
        .min_gold = row.Int("min_gold"),
        .unlock_weapon = row.Int("unlock_weapon"),
    };
}

Config::MerryChristmas Config::MerryChristmas::Read(const TableRow& row) {
    return {
        .position_id = row.IntKey(),
        .item_id_1 = row.Int("item_id_1"),
        .number_1 = row.Int("number_1"),
        .egg_lv_1 = row.Int("egg_lv_1"),
        .icon_1 = row.Text("icon_1"),
        .gold = row.Int("gold"),
        .icon_scale = row.Float("icon_scale"),
    };
}

Config::MerryChristmasRanking Config::MerryChristmasRanking::Read(const TableRow& row) {
    return {
        .rank = row.IntKey(),
        .reward_type_1 = row.Int("reward_type_1"),
        .reward_icon_1 = row.Text("reward_icon_1"),
        .reward_number_1 = row.Int("reward_number_1"),
    };
}

Config::MerryChristmasTips Config::MerryChristmasTips::Read(const TableRow& row) {
    return {
        .position_id = row.IntKey(),
        .title = row.Text("title"),
        .description = row.Text("description"),
    };
}

// Unlike the other rows read here, this one takes its first member from a column instead of the
// row's key. GetConfigEggId searches by key and GetEggInnerId returns this column, so the two undo
// each other only where the column equals the key.
Config::ConfigEggTips Config::ConfigEggTips::Read(const TableRow& row) {
    return {
        .index = row.Int("index"),
        .item = row.Int("item"),
    };
}

// The three prizes are numbered columns, not a list, so a fourth would need new members in the
// struct as well as new lines here.
Config::BigMonsterReward Config::BigMonsterReward::Read(const TableRow& row) {
    return {
        .rank = row.IntKey(),
        .reward_type_1 = row.Int("reward_type_1"),
        .reward_icon_1 = row.Text("reward_icon_1"),
        .reward_number_1 = row.Int("reward_number_1"),
        .reward_type_2 = row.Int("reward_type_2"),
        .reward_icon_2 = row.Text("reward_icon_2"),
        .reward_number_2 = row.Int("reward_number_2"),
        .reward_type_3 = row.Int("reward_type_3"),
        .reward_icon_3 = row.Text("reward_icon_3"),
        .reward_number_3 = row.Int("reward_number_3"),
    };
}

Config::ConfigMonopoly Config::ConfigMonopoly::Read(const TableRow& row) {
    return {
        .missionId = row.IntKey(),
        .map = row.Text("map"),
        .bg = row.Text("bg"),
        .level_image = row.Text("level_image"),
        .level_title = row.Text("level_title"),
        .transfer_left_image = row.Text("transfer_left_image"),
        .transfer_right_image = row.Text("transfer_right_image"),
        .gift_image = row.Text("gift_image"),
        .level_item_title_image = row.Text("level_item_title_image"),
    };
}

Config::ConfigCardSys Config::ConfigCardSys::Read(const TableRow& row) {
    return {
        .card_id = row.IntKey(),
        .card_star = row.Int("card_star"),
        .card_type = row.Int("card_type"),
        .card_icon = row.Text("card_icon"),
        .card_name = row.Text("card_name"),
        .card_description = row.Text("card_description"),
    };
}

Config::ConfigCardSysInfo Config::ConfigCardSysInfo::Read(const TableRow& row) {
    return {
        .season_ver = row.IntKey(),
        .groups_num = row.Int("groups_num"),
        .season_reward = row.Int("season_reward"),
        .type = row.Int("type"),
    };
}

Config::Row<Config::ConfigCompetition> Config::GetCompetition(int id) { return inst.competition.Find(id); }

// Takes an index, not a rank: ActivityTables::Load fills this table by FillByPosition, where the
// others there use Fill. The rank is just a member of the row that comes back.
Config::Row<Config::ConfigCompetitionReward> Config::GetArenaReward(int index) { return inst.arenaReward.Find(index); }

// Counts the rows loaded, whatever ranks they hold.
int Config::GetArenaRewardCount() { return static_cast<int>(inst.arenaReward.Rows().size()); }

Config::Row<Config::ConfigMiniGame1> Config::GetMiniGame1(int level) { return inst.miniGames1.Find(level); }

Config::Row<Config::ConfigMiniGame2> Config::GetMiniGame2(int level) { return inst.miniGames2.Find(level); }

// The level chooses both the table and the row in it. Level 1 reads row 1 of miniGames1 and level
// 2 reads row 2 of miniGames2, so row 2 of miniGames1 is not used here. Any other level gives 0.
int Config::GetUulockWeapon(int level) {
    if (level == 1) return FieldOf(GetMiniGame1(level), &ConfigMiniGame1::unlock_weapon);
    if (level == 2) return FieldOf(GetMiniGame2(level), &ConfigMiniGame2::unlock_weapon);
    return 0;
}

// Chooses table and row just as GetUulockWeapon does, so a new level has to be added to both
// methods.
int Config::GetMinGold(int level) {
    if (level == 1) return FieldOf(GetMiniGame1(level), &ConfigMiniGame1::min_gold);
    if (level == 2) return FieldOf(GetMiniGame2(level), &ConfigMiniGame2::min_gold);
    return 0;
}

Config::Row<Config::MerryChristmas> Config::GetMerryChristmas(int positionId) {
    return inst.DictMerryChristmas.Find(positionId);
}

Config::Row<Config::MerryChristmasRanking> Config::GetMerryChristmasRanking(int rank) {
    return inst.DictMerryChristmasRanking.Find(rank);
}

Config::Row<Config::MerryChristmasTask> Config::GetMerryChristmasTask(int taskId) {
    return inst.DictMerryChristmasTask.Find(taskId);
}

Config::Row<Config::MerryChristmasTips> Config::GetMerryChristmasTtips(int positionId) {
    return inst.DictMerryChristmasTips.Find(positionId);
}

// From an egg's key to its item id.
int Config::GetConfigEggId(int id) { return FieldOf(inst.configEggTips.Find(id), &ConfigEggTips::item); }

// The way back, from an item id to the egg's index. The table isn't keyed by item, so this
// searches the rows, and if two rows share an item, the one that FindFirst meets first decides.
int Config::GetEggInnerId(int itemId) {
    const auto egg = inst.configEggTips.FindFirst([&](const ConfigEggTips& row) { return row.item == itemId; });
    return FieldOf(egg, &ConfigEggTips::index);
}

Config::Row<Config::BigMonsterReward> Config::GetBigMonsterReward(int rank) {
    return inst.bigMonsterRewards.Find(rank);
}

Config::Row<Config::ConfigMonopoly> Config::GetConfigMonopoly(int missionId) {
    return inst.configMonopolyDic.Find(missionId);
}

Config::Row<Config::ConfigCardSys> Config::GetCardSys(int cardId) { return inst.configCardSys.Find(cardId); }

// Keyed by season_ver, which Read takes from the row's key.
Config::Row<Config::ConfigCardSysInfo> Config::GetCardSysInfo(int season) {
    return inst.configCardSysInfo.Find(season);
}

}  // namespace Fish
