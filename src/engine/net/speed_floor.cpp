/*
 * Judges a download one window at a time: a check within the window changes nothing, and the first
 * one after it compares the gain with the floor and opens the next window.
 */
#include "engine/net/speed_floor.h"

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"

namespace engine {

void SpeedFloor::Restart(int64_t arrived) {
    windowStart_ = FrameClock::UnscaledNow();
    arrivedBefore_ = arrived;
}

bool SpeedFloor::TooSlow(int64_t arrived) {
    if (FrameClock::UnscaledNow() - windowStart_ + FrameClock::kTolerance < kWindowSeconds) return false;
    // At 1024 bytes a second for 30 seconds, a gain of 30719 is too slow and 30720 is not.
    const bool tooSlow = arrived - arrivedBefore_ < static_cast<int64_t>(kSlowestBytesPerSecond * kWindowSeconds);
    Restart(arrived);
    return tooSlow;
}

std::string SpeedFloor::Problem() {
    return Format("the download has been slower than {0} bytes a second for {1} seconds", kSlowestBytesPerSecond,
                  kWindowSeconds);
}

}  // namespace engine
