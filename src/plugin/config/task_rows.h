#pragma once

#include "plugin/config/config.h"

namespace Fish {

/// A daily quest.
struct Config::DailyQuest {
    int quest_id = 0;
    std::string quest_description;
    int quest_activevalue = 0;  ///< the activity points it gives
    int quest_goal = 0;
    int quest_available = 0;
    std::string quest_icon;
    int active_value = 0;  ///< has no column

    static DailyQuest Read(const TableRow& row);
};

/// A reward for the activity points of a day.
struct Config::DailyQuestReward {
    int reward_lvl = 0;
    int active_value = 0;  ///< the points needed
    int reward1_type = 0;
    int reward1_number = 0;
    std::string reward1_icon;
    int reward2_type = 0;
    int reward2_number = 0;
    std::string reward2_icon;

    static DailyQuestReward Read(const TableRow& row);
};

/// A slot of the daily quests' lucky draw.
struct Config::DailyQuestLucky {
    int position_id = 0;
    int item_id = 0;
    int number = 0;
    int probability = 0;
    float icon_scale = 0;
    std::string icon;

    static DailyQuestLucky Read(const TableRow& row);
};

/// A task for new players.
struct Config::NewbieTaskConfig {
    int quest_id = 0;
    std::string target;
    int number = 0;
    int reward = 0;
    int reward_number = 0;
    std::string reward_icon;

    static NewbieTaskConfig Read(const TableRow& row);
};

/// A treasure task of the arena match: up to three kinds of fish to catch in time.
struct Config::ConfigMatchTask {
    int quest_id = 0;
    int quest_lvl = 0;
    int quest_scene = 0;
    int quest_time = 0;
    int target1 = 0;
    int number1 = 0;
    std::string target1_icon;
    int target2 = 0;
    int number2 = 0;
    std::string target2_icon;
    int target3 = 0;
    int number3 = 0;
    std::string target3_icon;
    int reward = 0;

    static ConfigMatchTask Read(const TableRow& row);
};

/// A task of a festival event.
struct Config::EventTask {
    int task_id = 0;
    std::string task_description;
    int task_viplimit = 0;
    int task_goal = 0;
    int task_weaponlvl = 0;
    int reward = 0;
    int reward_number = 0;
    std::string reward_icon;

    static EventTask Read(const TableRow& row);
};

/// A reward for an accumulated amount.
struct Config::RebateTask {
    int id = 0;
    int accumulative_amount = 0;
    std::string reward1_type;
    std::string reward2_type;
    std::string reward3_type;
    int reward1_number = 0;
    int reward2_number = 0;
    int reward3_number = 0;
    std::string reward1_icon;
    std::string reward2_icon;
    std::string reward3_icon;
    std::string tips1;
    std::string tips2;
    std::string tips3;

    static RebateTask Read(const TableRow& row);
};

/// The texts of an achievement.
struct Config::ConfigAchievement {
    std::string id;
    std::string sub_title;
    std::string title;
    std::string desc;
    std::string target;

    static ConfigAchievement Read(const TableRow& row);
};

}  // namespace Fish
