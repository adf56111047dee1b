#pragma once

#include "engine/base/json.h"
#include "plugin/config/config.h"
#include "plugin/config/keyed_table.h"
#include "plugin/config/raw_table.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Fish, their frames and boss effects, recorded boss scenes, weapons and skills (fish_tables.cpp)
struct FishTables {
    FishTables();
    FishTables& operator=(FishTables&&);
    ~FishTables();

    void Load();

    KeyedTable<int, Config::Fish> fishes;
    KeyedTable<int, Config::FishFrame> fishFrames;
    KeyedTable<int, Config::Weapon> weapons;
    KeyedTable<int, Config::WeaponUnlock> weaponUnlocks;
    KeyedTable<int, Config::WeaponForge> weaponForges;
    KeyedTable<int, Config::Skill> skills;
    KeyedTable<int, Config::ConfigBossEffect> configBossEffectDic;
    KeyedTable<int, Config::Forge> forges;
    KeyedTable<int, Config::Recording> Recordings;
};

/// Cannons, wings and turrets (cannon_tables.cpp)
struct CannonTables {
    CannonTables();
    CannonTables& operator=(CannonTables&&);
    ~CannonTables();

    void Load();

    KeyedTable<int, Config::ConfigWing> configWingsDic;
    KeyedTable<int, Config::Paotai> paotais;
    KeyedTable<int, Config::Cannon> cfgCannons;
    KeyedTable<int, Config::CannonEffect> cannonEffects;
    KeyedTable<int, Config::CannonSpeciality> cannonSpeciality;
    KeyedTable<int, Config::CannonMethod> cannonMethods;
    KeyedTable<int, Config::ConfigSeries> configSeriesDic;

    /// Those of `cfgCannons` that the server has listed, in its order.
    KeyedTable<int, Config::Cannon> cannons;
};

/// Items, player levels and names, scenes, the tutorial and chat (player_tables.cpp)
struct PlayerTables {
    PlayerTables();
    PlayerTables& operator=(PlayerTables&&);
    ~PlayerTables();

    void Load();

    KeyedTable<int, Config::Item> items;
    KeyedTable<int, Config::UserLvel> userLvels;
    KeyedTable<int, Config::UserName> userNames;
    KeyedTable<std::string, Config::ConfigScene> scene;
    KeyedTable<int, Config::ConfigExperssion> experssion;
    KeyedTable<int, Config::NewShare> NewShares;
    KeyedTable<int, Config::ConfigGuideInfo> guideInfoDic;
};

/// Shops and lotteries (shop_tables.cpp)
struct ShopTables {
    ShopTables();
    ShopTables& operator=(ShopTables&&);
    ~ShopTables();

    void Load();

    KeyedTable<int, Config::Lottery> lotterys;
    KeyedTable<int, Config::LotteryUnion> lotteryUnions;
    KeyedTable<int, Config::ConfigTurnTable> turnTable;
    KeyedTable<int, Config::ConfigShop> storeConfigs;
    KeyedTable<std::string, Config::ProductConf> products;
    KeyedTable<int, Config::MoneyTree> moneyTree;
};

/// Tasks and achievements (task_tables.cpp)
struct TaskTables {
    TaskTables();
    TaskTables& operator=(TaskTables&&);
    ~TaskTables();

    void Load();

    KeyedTable<int, Config::ConfigMatchTask> matchTask;
    KeyedTable<int, Config::DuanWuTask> DuanWuTasks;
    KeyedTable<int, Config::DailyQuest> DailyQuests;
    KeyedTable<int, Config::DailyQuestLucky> DailyQuestLuckys;
    KeyedTable<int, Config::DailyQuestReward> DailyQuestRewards;
    KeyedTable<int, Config::RebateTask> rebateTasks;
    KeyedTable<int, Config::MerryChristmasTask> DictMerryChristmasTask;
    KeyedTable<int, Config::NewbieTaskConfig> newbieTaskConfig;
    KeyedTable<std::string, Config::ConfigAchievement> achievementCareer;
    KeyedTable<std::string, Config::ConfigAchievement> achievementFish;
    KeyedTable<std::string, Config::ConfigAchievement> achievementActivity;
};

/// The Christmas egg and the big monster ranking (event_tables.cpp)
struct EventTables {
    EventTables();
    EventTables& operator=(EventTables&&);
    ~EventTables();

    void Load();

    KeyedTable<int, Config::MerryChristmas> DictMerryChristmas;
    KeyedTable<int, Config::MerryChristmasRanking> DictMerryChristmasRanking;
    KeyedTable<int, Config::MerryChristmasTips> DictMerryChristmasTips;
    KeyedTable<int, Config::BigMonsterReward> bigMonsterRewards;
    KeyedTable<int, Config::ConfigEggTips> configEggTips;
};

/// Competitions, mini-games, the monopoly board and the card collection (activity_tables.cpp)
struct ActivityTables {
    ActivityTables();
    ActivityTables& operator=(ActivityTables&&);
    ~ActivityTables();

    void Load();

    KeyedTable<int, Config::ConfigCompetitionReward> arenaReward;  ///< by position
    KeyedTable<int, Config::ConfigCompetition> competition;
    KeyedTable<int, Config::ConfigMiniGame1> miniGames1;
    KeyedTable<int, Config::ConfigMiniGame2> miniGames2;
    KeyedTable<int, Config::ConfigCardSys> configCardSys;
    KeyedTable<int, Config::ConfigCardSysInfo> configCardSysInfo;
    KeyedTable<int, Config::ConfigMonopoly> configMonopolyDic;
};

/// Everything that one load of the configuration holds. For this folder only.
///
/// The tables come in groups by theme, each of which is compiled in a file of its own: one file that loaded, moved and
/// destroyed every table would be slow to compile.
struct Config::Tables : FishTables, CannonTables, PlayerTables, ShopTables, TaskTables, EventTables, ActivityTables {
    void Load();

    std::unordered_map<std::string, std::string> strs;
    engine::Json jObjPublicConfig = engine::Json::Object();
};

}  // namespace Fish
