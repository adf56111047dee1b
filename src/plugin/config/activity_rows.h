#pragma once

#include "plugin/config/config.h"

namespace Fish {

/// Schedule, fee and daily goals of an arena match.
struct Config::ConfigCompetition {
    int competition_id = 0;
    int competition_type = 0;
    std::string competition_starttime;
    std::string competition_endtime;
    std::string competition_signuptime;
    int competition_ticket = 0;
    int competition_length = 0;
    int competition_bullet_number = 0;
    int dailygoal_1 = 0;
    int reward_1_type = 0;
    int reward_1_number = 0;
    int dailygoal_2 = 0;
    int reward_2_type = 0;
    int reward_2_number = 0;

    static ConfigCompetition Read(const TableRow& row);
};

/// The prize of an arena rank.
struct Config::ConfigCompetitionReward {
    int rank = 0;
    int reward_type = 0;
    int reward_number = 0;

    static ConfigCompetitionReward Read(const TableRow& row);
};

/// What unlocks a level of the first mini-game.
struct Config::ConfigMiniGame1 {
    int game_lvl = 0;
    int min_gold = 0;
    int unlock_weapon = 0;

    static ConfigMiniGame1 Read(const TableRow& row);
};

/// What unlocks a level of the second mini-game.
struct Config::ConfigMiniGame2 {
    int game_lvl = 0;
    int min_gold = 0;
    int unlock_weapon = 0;

    static ConfigMiniGame2 Read(const TableRow& row);
};

/// A prize of the egg event.
struct Config::MerryChristmas {
    int position_id = 0;
    int item_id_1 = 0;
    int number_1 = 0;
    int egg_lv_1 = 0;
    std::string icon_1;
    int gold = 0;
    float icon_scale = 0;

    static MerryChristmas Read(const TableRow& row);
};

/// The prize of a rank in the egg event.
struct Config::MerryChristmasRanking {
    int rank = 0;
    int reward_type_1 = 0;
    std::string reward_icon_1;
    int reward_number_1 = 0;

    static MerryChristmasRanking Read(const TableRow& row);
};

/// A help entry of the egg event.
struct Config::MerryChristmasTips {
    int position_id = 0;
    std::string title;
    std::string description;

    static MerryChristmasTips Read(const TableRow& row);
};

/// Ties an egg of the hatchery to its item.
struct Config::ConfigEggTips {
    int index = 0;
    int item = 0;

    static ConfigEggTips Read(const TableRow& row);
};

/// The prizes of a world-boss rank.
struct Config::BigMonsterReward {
    int rank = 0;
    int reward_type_1 = 0;
    std::string reward_icon_1;
    int reward_number_1 = 0;
    int reward_type_2 = 0;
    std::string reward_icon_2;
    int reward_number_2 = 0;
    int reward_type_3 = 0;
    std::string reward_icon_3;
    int reward_number_3 = 0;

    static BigMonsterReward Read(const TableRow& row);
};

/// The pictures of one map of the board game.
struct Config::ConfigMonopoly {
    int missionId = 0;
    std::string map;
    std::string bg;
    std::string level_image;
    std::string level_title;
    std::string transfer_left_image;
    std::string transfer_right_image;
    std::string gift_image;
    std::string level_item_title_image;

    static ConfigMonopoly Read(const TableRow& row);
};

/// A card of the collection.
struct Config::ConfigCardSys {
    int card_id = 0;
    int card_star = 0;
    int card_type = 0;
    std::string card_icon;
    std::string card_name;
    std::string card_description;

    static ConfigCardSys Read(const TableRow& row);
};

/// A season of the card collection.
struct Config::ConfigCardSysInfo {
    int season_ver = 0;
    int groups_num = 0;
    int season_reward = 0;
    int type = 0;

    static ConfigCardSysInfo Read(const TableRow& row);
};

}  // namespace Fish
