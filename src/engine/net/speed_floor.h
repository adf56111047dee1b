#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Tells a download that trickles from one that is merely slow. Bytes that come, however slowly, keep a request's own
/// stall timer from running out; so the speed is watched on the frame clock, window by window, and a download slower
/// than a floor that no real line falls under counts as stalled. Main thread only.
class SpeedFloor {
public:
    static constexpr int64_t kSlowestBytesPerSecond = 1024;
    static constexpr double kWindowSeconds = 30;

    SpeedFloor() { Restart(0); }

    /// Starts a window now; `arrived` is what has come so far.
    void Restart(int64_t arrived);
    /// True once a whole window has passed with fewer bytes than the floor asks for; `arrived` counts every byte so
    /// far.
    bool TooSlow(int64_t arrived);
    /// What a download that was broken off for being too slow reports.
    static std::string Problem();

private:
    double windowStart_ = 0;
    int64_t arrivedBefore_ = 0;
};

}  // namespace engine
