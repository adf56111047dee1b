#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace Fish {

/// What the tables' rules ask about the local player. The bag, the counters and the table lie above the
/// configuration, so the game's wiring points these at them; until then the player owns nothing.
struct PlayerStock {
    static PlayerStock inst;

    std::function<int64_t(int itemId)> bagCount = [](int) { return 0; };
    std::function<int64_t(int itemId)> displayedCount = [](int) { return 0; };
    std::function<int64_t()> displayedDiamonds = [] { return 0; };
    /// The weapons between which the player may step.
    std::function<int()> minWeaponId = [] { return std::numeric_limits<int>::min(); };
    std::function<int()> maxWeaponId = [] { return std::numeric_limits<int>::max(); };
};

}  // namespace Fish
