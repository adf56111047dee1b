#pragma once

#include <map>
#include <vector>

#include "plugin/messages/monopoly_records.h"

namespace Fish {

/// The board game as the server last described it. Each message overwrites what it carries. The board's records
/// read the missions and the final prize while they parse, so it lies with them.
struct MonopolyData {
    using Rewards = std::vector<MonoPolyRewardItem>;

    // The board. Cell 0 is the start, beside the first row.
    static constexpr float sx = 104.5f;  ///< The cells' pitch.
    static constexpr float sy = 106;
    static constexpr int col = 10;
    static inline int row = 6;
    static inline std::vector<int> pointers;     ///< The cells with a rocket.
    static inline std::map<int, int> transfers;  ///< The ladders: exit cell by entry cell.
    static inline std::vector<int> rewards;      ///< The cells with a chest.
    static inline int finalPos = 0;
    static inline int chessIndex = 0;  ///< The piece's cell.

    // The dice.
    static inline int spinLeft = 0;
    static inline int spinBarValue = 0;  ///< The progress to the next one.
    static inline int spinBarTotal = 0;

    // The missions.
    static inline int missionId = 0;  ///< From 1.
    static inline std::vector<Rewards> mission_rewards;
    static inline float addition = 0;  ///< The bonus on the mission's prize, as a ratio.
    static inline Rewards finalRewards;
    static inline float activityLeftSecond = 86400;

    // The last move.
    static inline int spin_num = 0;
    static inline std::vector<int> move_list;         ///< From the cell it left, through each rocket or ladder.
    static inline std::vector<Rewards> move_rewards;  ///< For arriving at each of those cells.

    // The daily treasure, which looks finished until the server says otherwise.
    static inline int dailyRewardTotalCount = 10;
    static inline int dailyRewardDayUseCount = 10;
    static inline bool alreadyGet = true;
    static inline float dailyRewardLeftSeconds = 0;
    static inline MonoPolyRewardItem dailyRewardItem;
    static inline int dailyTaskId = 0;  ///< Chooses its title art.
};

}  // namespace Fish
