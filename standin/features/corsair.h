#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "standin/server.h"

namespace standin {

/// One player's voyage on the corsair map: the level, the sea of 35 cells, the boat, the pirate met and the day's
/// sailing.
struct CorsairVoyage {
    static constexpr const char* kSavedAs = "corsair";
    static constexpr int kCells = 35;
    Json Save() const;
    void Load(const Json& saved);

    int mission = 1;       ///< From 1 to 6.
    std::vector<int> map;  ///< Empty until the level's sea is drawn.
    int pos = 0;
    int64_t totalGain = 0;
    /// When the boat met the pirate of its cell; 0 when it stands on none.
    double pirateSince = 0;
    std::vector<int> pirateRewards;  ///< Item id, count, item id, count...
    // The day.
    int64_t day = -1;
    int dayUses = 0;
    bool claimed = false;
    int dropsToday = 0;
};

/// What tests may decide of the corsair map before they sail.
struct CorsairRules {
    static CorsairRules& Of(Server& server) { return server.State<CorsairRules>(); }

    /// The directions of the next paid moves, 0 up, 1 right, 2 down, 3 left; the dice choose once it is empty.
    std::deque<int> directions;
    /// In place of the chance that a caught fish drops compasses.
    std::optional<double> dropChance;
};

}  // namespace standin
