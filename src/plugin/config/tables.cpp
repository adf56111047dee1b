#include "plugin/config/tables.h"

#include "engine/base/error.h"
#include "plugin/config/activity_rows.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/item_rows.h"
#include "plugin/config/lottery_rows.h"
#include "plugin/config/player_rows.h"
#include "plugin/config/recording_rows.h"
#include "plugin/config/shop_rows.h"
#include "plugin/config/task_rows.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/assets/asset.h"

namespace Fish {
namespace {

constexpr std::string_view kFolder = "config";

template <class T>
void Fill(KeyedTable<int, T>& table, std::string_view name) {
    for (const TableRow& row : Config::LoadRawTable(name)) {
        // "7" and "07" are different lines of the raw table.
        const bool added = table.Add(row.IntKey(), std::make_shared<T>(T::Read(row)));
        if (!added) row.Fail(row.Columns().front(), "an earlier line has the same key");
    }
}

template <class T>
void Fill(KeyedTable<std::string, T>& table, std::string_view name) {
    for (const TableRow& row : Config::LoadRawTable(name)) table.Add(row.Key(), std::make_shared<T>(T::Read(row)));
}

template <class T>
void FillByPosition(KeyedTable<int, T>& table, std::string_view name) {
    int position = 0;
    for (const TableRow& row : Config::LoadRawTable(name)) table.Add(position++, std::make_shared<T>(T::Read(row)));
}

std::unordered_map<std::string, std::string> LoadTexts(std::string_view name) {
    std::unordered_map<std::string, std::string> texts;
    for (const TableRow& row : Config::LoadRawTable(name)) texts.emplace(row.Key(), row.Text("string_zhcn"));
    return texts;
}

// Unlike a table, this file may be missing.
Json LoadJsonFile(std::string_view name) {
    const auto text = Asset::LoadText(name, kFolder);
    if (!text) return Json::Object();
    try {
        Json json = Json::Parse(*text);
        if (!json.IsObject()) throw Error("expected a JSON object");
        return json;
    } catch (const std::exception& error) {
        throw Error("{0}: {1}", name, error.what());
    }
}

}  // namespace

RawTable Config::LoadRawTable(std::string_view tableName) {
    const auto text = Asset::LoadText(tableName, kFolder);
    if (!text) throw Error("the table {0} is missing", tableName);
    return RawTable(tableName, *text);
}

void Config::Tables::Load() {
    strs = LoadTexts("ct_language_key");
    Fill(fishes, "ct_fish");
    Fill(fishFrames, "ct_fish_frame");
    Fill(items, "ct_item");
    Fill(weapons, "ct_weapon");
    Fill(weaponUnlocks, "ct_weapon_unlock");
    Fill(weaponForges, "ct_weapon_forge");
    Fill(lotterys, "ct_lottery");
    Fill(lotteryUnions, "ct_lottery_union");
    Fill(userLvels, "ct_user_level");
    Fill(skills, "ct_skill");
    Fill(userNames, "ct_user_name");
    FillByPosition(arenaReward, "ct_competition_reward");
    Fill(scene, "ct_scene");
    Fill(competition, "ct_competition");
    Fill(miniGames1, "ct_mini_game1");
    Fill(miniGames2, "ct_mini_game2");
    Fill(matchTask, "ct_match_task");
    Fill(turnTable, "ct_lucky_turntable");
    Fill(experssion, "ct_experssion");
    Fill(DuanWuTasks, "ct_duanwu_task");
    Fill(DailyQuests, "ct_daily_quest");
    Fill(DailyQuestLuckys, "ct_dailyquest_lucky");
    Fill(DailyQuestRewards, "ct_dailyquest_reward");
    Fill(NewShares, "ct_newshare");
    Fill(rebateTasks, "ct_rebate_task");
    Fill(DictMerryChristmas, "ct_egg");
    Fill(DictMerryChristmasRanking, "ct_egg_ranking");
    Fill(DictMerryChristmasTask, "ct_egg_task");
    Fill(DictMerryChristmasTips, "ct_chrismas_tips");
    Fill(bigMonsterRewards, "ct_big_monster_ranking");
    Fill(storeConfigs, "ct_shop");
    Fill(products, "ct_store");
    jObjPublicConfig = LoadJsonFile("cj_public");
    Fill(newbieTaskConfig, "ct_newbie_task");
    Fill(moneyTree, "ct_pocket_shop");
    Fill(configCardSys, "ct_cardsys");
    Fill(configCardSysInfo, "ct_cardsys_info");
    Fill(configBossEffectDic, "ct_boss_base_effect");
    Fill(configWingsDic, "ct_wing");
    Fill(paotais, "ct_paotai");
    Fill(forges, "ct_weapon_upgrade");
    Fill(configMonopolyDic, "ct_monopoly");
    Fill(guideInfoDic, "ct_guide");
    Fill(configEggTips, "ct_egg_tips");
    Fill(cfgCannons, "ct_cannon");
    Fill(cannonEffects, "ct_cannon_effect");
    Fill(cannonSpeciality, "ct_cannon_speciality");
    Fill(cannonMethods, "ct_cannon_method");
    Fill(configSeriesDic, "ct_series");
    Fill(achievementCareer, "ct_achievement_career");
    Fill(achievementFish, "ct_achievement_fish");
    Fill(achievementActivity, "ct_achievement_activity");
    Fill(Recordings, "ct_recording");
}

}  // namespace Fish
