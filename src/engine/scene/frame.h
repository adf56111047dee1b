#pragma once

#include "engine/base/frame_clock.h"
#include "engine/scene/callback.h"

namespace engine {

/// One turn of the main loop, and the places where services take part in it.
class Frame {
public:
    /// In the order they run. The components' hooks of the same name run first within a stage.
    enum class Stage : uint8_t {
        Input,      // Window events, and what other threads have handed over.
        Load,       // A scene change that was asked for.
        FixedStep,  // Once for every 0.02 s that has passed.
        Update,     // Followed by delayed calls and routines.
        Animate,
        LateUpdate,  // Followed by the destruction that was asked for.
        Layout,
        Draw,
        EndOfFrame,
    };

    /// Adding an equal callback again changes nothing.
    static void On(Stage stage, Callback<> step);
    static void Off(Stage stage, const Callback<>& step);

    static void Step(float seconds);
    /// Game time starts again from 0 with nothing scheduled, as at the program's start: an application that is made
    /// after another in the same process begins where the first one did.
    static void Restart();
};

/// Delayed and repeating calls on the frame clock. They end with their callback's owner, but go on while it is
/// inactive. None runs before the next frame.
class Schedule {
public:
    static void After(double delay, Callback<> call);
    /// Runs at most once a frame.
    static void Every(double interval, double firstDelay, Callback<> call);
    static bool Has(const Callback<>& call);
    static void Cancel(const Callback<>& call);
    static void CancelAll(const Ref<Object>& owner);
};

}  // namespace engine
