#pragma once

#include <cstdint>

namespace Fish {

/// The server's time in whole seconds, as the offline table stamps its freezes.
double ServerNowSeconds();

/// The seconds by which a freeze delays the fish: none if it never began.
constexpr double FrozenSpan(double frozenBgnTime, double frozenEndTime) {
    return frozenBgnTime > 0 ? frozenEndTime - frozenBgnTime : 0;
}

/// A weapon's interval, in the unit of `Utils::Tick`.
constexpr int64_t WholeMillis(float seconds) { return static_cast<int64_t>(seconds * 1000); }

}  // namespace Fish
