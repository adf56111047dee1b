#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// What the seats ask of the arena, which stands above them. src/plugin/wiring puts its answers in place.
struct SeatContext {
    static SeatContext inst;

    std::function<bool()> inArena = [] { return false; };
    /// Shows a rival's score under that seat's root, in place of the gold.
    std::function<void(const Ref<Node>& seat, const PlayerPtr& rival)> loadArenaProperties = [](auto&, auto&) {};
};

inline SeatContext SeatContext::inst;

}  // namespace Fish
