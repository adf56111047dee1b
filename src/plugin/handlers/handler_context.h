#pragma once

#include <cstdint>
#include <functional>

namespace Fish {

/// What the table handlers have the features above them do. src/plugin/wiring puts each step in place.
struct HandlerContext {
    static HandlerContext inst;

    /// Whether the room list asked for a quick start of its own; the request is forgotten.
    std::function<bool()> takeAutoQuickStart = [] { return false; };
    /// The local cannon has reached the multiple that opens the forge.
    std::function<void()> showForgeGuide = [] {};
    /// The newbie draw counts each of the local player's shots: its cost and weapon.
    std::function<void(int64_t gold, int weaponId)> onFireResponse = [](int64_t, int) {};
    /// Tells the platform of the local cannon's new multiple.
    std::function<void(int multiple)> reportGunUp = [](int) {};
};

}  // namespace Fish
