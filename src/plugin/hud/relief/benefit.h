#pragma once

namespace Fish {

/// The relief gold for a player whose gold has run out.
class Benefit {
public:
    /// What is left of today's relief.
    enum class BenefitType { NONE, CAN_GET, COUNTDOWN, USEUP };

    /// The local player is bankrupt.
    static inline bool isBankrupt = false;
    static inline BenefitType type = BenefitType::NONE;
};

}  // namespace Fish
