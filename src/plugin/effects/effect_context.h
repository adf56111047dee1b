#pragma once

#include "engine/scene/hook.h"

namespace Fish {

/// What the effects ask of the features that stand above them. src/plugin/wiring puts each one's answer in place.
struct EffectContext {
    static EffectContext inst;

    /// Keeps the player from touching anything for that long.
    engine::Hook<void(float seconds)> showGuideMask{"EffectContext.showGuideMask"};
};

}  // namespace Fish
