#pragma once

#include <cstdint>

namespace engine {

/// Game time, in seconds. It moves only when a frame is stepped. Main thread only.
class FrameClock {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A moment this close counts as reached, so that rounding doesn't cost a frame.
    static constexpr double kTolerance = 1e-6;

    /// The length of this frame, scaled; `kFixedStep` inside a fixed step.
    static float Delta() { return inFixedStep_ ? kFixedStep : delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }
    /// Time since the program's start, at the start of this frame.
    static double Now() { return now_; }
    static double UnscaledNow() { return unscaledNow_; }
    static int64_t FrameCount() { return frameCount_; }

    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

private:
    friend class Frame;

    static inline float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    static inline double now_ = 0, unscaledNow_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
