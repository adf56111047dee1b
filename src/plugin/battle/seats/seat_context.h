#pragma once

#include "engine/scene/hook.h"
#include "engine/scene/node.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// What the seats ask of the arena, which stands above them. src/plugin/wiring puts its answers in place.
struct SeatContext {
    static SeatContext inst;

    /// Shows a rival's score under that seat's root, in place of the gold.
    engine::Hook<void(const Ref<Node>& seat, const PlayerPtr& rival)> loadArenaProperties{
        "SeatContext.loadArenaProperties"};
};

inline SeatContext SeatContext::inst;

}  // namespace Fish
