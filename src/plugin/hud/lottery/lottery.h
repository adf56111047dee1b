#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Fish {

/// The bonus-fish lottery: what the server has opened at the current table.
class Lottery {
public:
    static const std::shared_ptr<Lottery>& inst() {
        static const auto lottery = std::make_shared<Lottery>();
        return lottery;
    }

    /// "lottery", "peal_present", "monopoly", "pirate", "competition", or empty.
    std::string lotteryType;
    /// The bonus fish caught towards the next draw, and the pool, as the table's information gave them.
    int lotteryFishNum = 0;
    int64_t lotteryPool = 0;
};

}  // namespace Fish
