#pragma once

#include <cstdint>

#include "engine/scene/hook.h"

namespace Fish {

/// What the table handlers have the features above them do. src/plugin/wiring puts each step in place.
struct HandlerContext {
    static HandlerContext inst;

    /// Whether the room list asked for a quick start of its own; the request is forgotten.
    engine::Hook<bool()> takeAutoQuickStart{"HandlerContext.takeAutoQuickStart"};
    /// The local cannon has reached the multiple that opens the forge.
    engine::Hook<void()> showForgeGuide{"HandlerContext.showForgeGuide"};
    /// The newbie draw counts each of the local player's shots: its cost and weapon.
    engine::Hook<void(int64_t gold, int weaponId)> onFireResponse{"HandlerContext.onFireResponse"};
    /// Tells the platform of the local cannon's new multiple.
    engine::Hook<void(int multiple)> reportGunUp{"HandlerContext.reportGunUp"};
};

}  // namespace Fish
