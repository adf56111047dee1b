#pragma once

#include "plugin/config/config.h"

namespace Fish {

/// A pair of wings worn behind the cannon.
struct Config::ConfigWing {
    int wingId = 0;
    std::string wingIcon;
    std::string name;  ///< display-text key, as are skillDescribe and obtain
    std::string namePicture;
    std::string skillDescribe;
    int skillSwitch = 0;
    int permanent = 0;
    std::string wingPicture;
    std::string wingSpine;
    std::string obtain;
    float ui_scale = 0;
    std::vector<int> effects;
    std::string series;
    std::string series_icon;
    float width = 0;
    std::vector<std::vector<int>> speciality;

    static ConfigWing Read(const TableRow& row);
};

/// A turret: the look, sounds and bullets of the cannon id that a seat carries.
struct Config::Paotai {
    int crg_id = 0;
    std::string weapon_icon;
    std::string weapon_key;  ///< display-text key, or "null" for none
    std::string weapon2_key;
    int item_id = 0;
    int time_limit = 0;
    std::string name;  ///< a sprite
    std::string obtain;
    std::string fire_audio;
    std::string fury_audio;
    std::string fire_bullet;
    std::string fury_bullet;
    std::string fire_bullet_node;
    std::string fury_bullet_node;

    static Paotai Read(const TableRow& row);
};

}  // namespace Fish
