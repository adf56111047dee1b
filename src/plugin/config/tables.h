#pragma once

#include "engine/base/json.h"
#include "plugin/config/config.h"
#include "plugin/config/keyed_table.h"
#include "plugin/config/raw_table.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Everything that one load of the configuration holds. For this folder only.
struct Config::Tables {
    void Load();

    std::unordered_map<std::string, std::string> strs;
    KeyedTable<int, Fish> fishes;
    KeyedTable<int, FishFrame> fishFrames;
    KeyedTable<int, Item> items;
    KeyedTable<int, Weapon> weapons;
    KeyedTable<int, WeaponUnlock> weaponUnlocks;
    KeyedTable<int, WeaponForge> weaponForges;
    KeyedTable<int, Lottery> lotterys;
    KeyedTable<int, LotteryUnion> lotteryUnions;
    KeyedTable<int, UserLvel> userLvels;
    KeyedTable<int, Skill> skills;
    KeyedTable<int, UserName> userNames;
    KeyedTable<int, ConfigCompetitionReward> arenaReward;  ///< by position
    KeyedTable<std::string, ConfigScene> scene;
    KeyedTable<int, ConfigCompetition> competition;
    KeyedTable<int, ConfigMiniGame1> miniGames1;
    KeyedTable<int, ConfigMiniGame2> miniGames2;
    KeyedTable<int, ConfigMatchTask> matchTask;
    KeyedTable<int, ConfigTurnTable> turnTable;
    KeyedTable<int, ConfigExperssion> experssion;
    KeyedTable<int, DuanWuTask> DuanWuTasks;
    KeyedTable<int, DailyQuest> DailyQuests;
    KeyedTable<int, DailyQuestLucky> DailyQuestLuckys;
    KeyedTable<int, DailyQuestReward> DailyQuestRewards;
    KeyedTable<int, NewShare> NewShares;
    KeyedTable<int, RebateTask> rebateTasks;
    KeyedTable<int, MerryChristmas> DictMerryChristmas;
    KeyedTable<int, MerryChristmasRanking> DictMerryChristmasRanking;
    KeyedTable<int, MerryChristmasTask> DictMerryChristmasTask;
    KeyedTable<int, MerryChristmasTips> DictMerryChristmasTips;
    KeyedTable<int, BigMonsterReward> bigMonsterRewards;
    KeyedTable<int, ConfigShop> storeConfigs;
    KeyedTable<std::string, ProductConf> products;
    engine::Json jObjPublicConfig = engine::Json::Object();
    KeyedTable<int, NewbieTaskConfig> newbieTaskConfig;
    KeyedTable<int, MoneyTree> moneyTree;
    KeyedTable<int, ConfigCardSys> configCardSys;
    KeyedTable<int, ConfigCardSysInfo> configCardSysInfo;
    KeyedTable<int, ConfigBossEffect> configBossEffectDic;
    KeyedTable<int, ConfigWing> configWingsDic;
    KeyedTable<int, Paotai> paotais;
    KeyedTable<int, Forge> forges;
    KeyedTable<int, ConfigMonopoly> configMonopolyDic;
    KeyedTable<int, ConfigGuideInfo> guideInfoDic;
    KeyedTable<int, ConfigEggTips> configEggTips;
    KeyedTable<int, Cannon> cfgCannons;
    KeyedTable<int, CannonEffect> cannonEffects;
    KeyedTable<int, CannonSpeciality> cannonSpeciality;
    KeyedTable<int, CannonMethod> cannonMethods;
    KeyedTable<int, ConfigSeries> configSeriesDic;
    KeyedTable<std::string, ConfigAchievement> achievementCareer;
    KeyedTable<std::string, ConfigAchievement> achievementFish;
    KeyedTable<std::string, ConfigAchievement> achievementActivity;
    KeyedTable<int, Recording> Recordings;

    /// Those of `cfgCannons` that the server has listed, in its order.
    KeyedTable<int, Cannon> cannons;
};

}  // namespace Fish
