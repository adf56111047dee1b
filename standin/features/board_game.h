#pragma once

#include <set>
#include <string>

#include "standin/server.h"

namespace standin {

inline constexpr int kBoardDice = 3564;

/// One player's board game: where the piece stands, the day's dice and the tasks that they have been paid for.
struct BoardGame {
    static constexpr const char* kSavedAs = "board_game";
    Json Save() const;
    void Load(const Json& saved);

    int missionId = 1;
    int pos = 0;
    double addition = 0;  ///< The bonus on the mission's prize, as a ratio.
    int64_t day = -1;     ///< The UTC day of the counts below.
    int rolls = 0;        ///< Dice spent that day.
    int catches = 0;      ///< Fish caught that day while the board game was open.
    bool treasureTaken = false;
    std::set<std::string> paidTasks;
    int pool = 0;  ///< Towards the next die that the fish drop.
    /// Has rolled once: only such a player's catches drop dice.
    bool joined = false;
};

}  // namespace standin
