#pragma once

#include <cstdint>

#include "engine/scene/hook.h"

namespace Fish {

/// What the tables' rules ask about the local player. The bag, the counters and the table lie above the
/// configuration, so the game's wiring points these at them; until then the player owns nothing.
struct PlayerStock {
    static PlayerStock inst;

    engine::Hook<int64_t(int itemId)> bagCount{"PlayerStock.bagCount"};
    engine::Hook<int64_t(int itemId)> displayedCount{"PlayerStock.displayedCount"};
    engine::Hook<int64_t()> displayedDiamonds{"PlayerStock.displayedDiamonds"};
    /// The weapons between which the player may step; by default all that need no new forge.
    engine::Hook<int()> minWeaponId{"PlayerStock.minWeaponId", [] { return 2101; }};
    engine::Hook<int()> maxWeaponId{"PlayerStock.maxWeaponId", [] { return 2149; }};
};

}  // namespace Fish
