#pragma once

#include "plugin/config/config.h"

namespace Fish {

/// A cannon of the equipment system, together with how far the local player has got with it (`Config::Cannon`).
struct CannonRow {
    /// An amount of an upgrade material.
    struct Item {
        int itemId = 0;
        int count = 0;
    };

    int cannonId = 0;
    bool unlocked = false;  ///< set from the server's cannon list, as is curLevel
    int maxLevel = 0;
    int curLevel = 0;
    int series = 0;
    int series_icon = 0;
    std::string name;  ///< display-text key
    int quality = 0;
    int tag = 0;
    float width = 0;
    int frag_id = 0;
    int series_id = 0;
    int item_id = 0;
    int now_open = 0;        ///< 1 while it can be upgraded
    int isLaserFury = 0;     ///< 1 when its fury shot is a beam, which casts no net
    std::vector<int> style;  ///< one a level
    std::vector<int> fire;
    std::vector<int> fury;
    std::vector<std::string> fireAudio;
    std::vector<std::string> furyAudio;
    std::vector<std::vector<int>> effect;
    std::vector<std::vector<int>> speciality;
    std::vector<std::vector<Item>> material;  ///< entry i is the cost of the step from level i
    std::vector<int> method;

    static CannonRow Read(const TableRow& row);
};

/// An effect shown on a cannon's card.
struct Config::CannonEffect {
    int id = 0;
    std::string name;
    std::string icon;
    std::string detail;
    std::string desc;

    static CannonEffect Read(const TableRow& row);
};

/// A step of a speciality: from this cannon level on, it gives this percentage.
struct Config::CannonSpecialityLevel {
    int level = 0;
    int percent = 0;
};

/// A bonus of a cannon that grows at certain levels.
struct Config::CannonSpeciality {
    int id = 0;
    std::string name;
    std::string icon;
    std::string desc;
    std::vector<CannonSpecialityLevel> levels;  ///< ascending, and empty for a bonus that never grows

    static CannonSpeciality Read(const TableRow& row);
};

/// A way to obtain a cannon.
struct Config::CannonMethod {
    int id = 0;
    std::string icon;
    std::string desc;
    int action = 0;

    static CannonMethod Read(const TableRow& row);
};

/// A series of cannons.
struct Config::ConfigSeries {
    int seriesId = 0;
    std::string series;
    std::string seriesIcon;

    static ConfigSeries Read(const TableRow& row);
};

}  // namespace Fish
