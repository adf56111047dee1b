#pragma once

#include <string>

#include "engine/scene/hook.h"

namespace Fish {

/// What the effects ask of the features that stand above them. src/plugin/wiring puts each one's answer in place.
struct EffectContext {
    static EffectContext inst;

    /// Keeps the player from touching anything for that long.
    engine::Hook<void(float seconds)> showGuideMask{"EffectContext.showGuideMask"};
    /// The template of bundle "ui_hatch" in which an egg item drops; empty for any other item.
    engine::Hook<std::string(int itemId)> eggDropTemplate{"EffectContext.eggDropTemplate"};
    /// Counts eggs of the local seat that have landed, and gives the new total.
    engine::Hook<int(int count)> countEggDrops{"EffectContext.countEggDrops"};
    /// Opens the hatching window once the server has told where the eggs stand.
    engine::Hook<void()> openHatch{"EffectContext.openHatch"};
};

}  // namespace Fish
