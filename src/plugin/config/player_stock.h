#pragma once

#include <cstdint>
#include <functional>

namespace Fish {

/// What the tables' rules ask about the local player. The bag, the counters and the table lie above the
/// configuration, so the game's wiring points these at them; until then the player owns nothing.
struct PlayerStock {
    static PlayerStock inst;

    std::function<int64_t(int itemId)> bagCount = [](int) { return 0; };
    std::function<int64_t(int itemId)> displayedCount = [](int) { return 0; };
    std::function<int64_t()> displayedDiamonds = [] { return 0; };
    /// The weapons between which the player may step; by default all that need no new forge.
    std::function<int()> minWeaponId = [] { return 2101; };
    std::function<int()> maxWeaponId = [] { return 2149; };
};

}  // namespace Fish
