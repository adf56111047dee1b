#pragma once

#include <array>

#include "plugin/config/config.h"

namespace Fish {

/// One grade of the bonus-fish lottery.
struct Config::Lottery {
    /// One of the cards to draw from.
    struct Prize {
        int itemId = 0;
        std::string icon;
        int number = 0;
    };

    int lotteryId = 0;
    int threshold = 0;  ///< the score needed for the grade
    std::array<Prize, 6> prizes;

    static Lottery Read(const TableRow& row);
};

/// A slot of the lucky turntable.
struct Config::ConfigTurnTable {
    int position_id = 0;
    std::string item_id;  ///< a server reward name
    int number = 0;
    int probability = 0;
    int cycle_upper_limit = 0;
    std::string icon;

    static ConfigTurnTable Read(const TableRow& row);
};

}  // namespace Fish
