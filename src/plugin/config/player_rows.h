#pragma once

#include "plugin/config/config.h"

namespace Fish {

/// The experience of a player level.
struct Config::UserLvel {
    int level = 0;
    int exp = 0;        ///< within this level
    int total_exp = 0;  ///< up to and including it
    int upgrade_reward = 0;

    static UserLvel Read(const TableRow& row);
};

/// Parts from which random player names are joined.
struct Config::UserName {
    int id = 0;
    std::string random1;
    std::string random2;
    std::string random3;

    static UserName Read(const TableRow& row);
};

/// The fish farm of an arena room.
struct Config::ConfigScene {
    int Min_Bet = 0;
    int Max_LVL = 0;
    int Min_Gold = 0;
    std::string FishFarm_Name;
    std::string Unlock_Description;
    std::string BGM;

    static ConfigScene Read(const TableRow& row);
};

/// A step of the forced tutorial.
struct Config::ConfigGuideInfo {
    int guideId = 0;
    int isShowBG = 0;
    std::string guideText;
    int dialogDir = 0;
    float delayTime = 0;  ///< has no column
    int showFinger = 0;
    std::string startEvent;
    int showType = 0;
    int maskType = 0;  ///< has no column
    int clickType = 0;
    std::string clickEvent;
    int nextId = 0;
    int isShowText = 0;

    static ConfigGuideInfo Read(const TableRow& row);
};

/// A chat expression and what it does to charm.
struct Config::ConfigExperssion {
    int expression_id = 0;
    int expression_type = 0;
    int increase_othercharm = 0;
    int increase_owncharm = 0;
    int expression_cost = 0;
    std::string expression_icon;
    std::string expression_text;

    static ConfigExperssion Read(const TableRow& row);
};

/// One day's gift for sharing.
struct Config::NewShare {
    int day_id = 0;
    int gift_id = 0;
    int number = 0;
    int item_id = 0;
    std::string icon;
    std::string item_describe;

    static NewShare Read(const TableRow& row);
};

}  // namespace Fish
