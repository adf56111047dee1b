#pragma once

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
};

}  // namespace Fish
