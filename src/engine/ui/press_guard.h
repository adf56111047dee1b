#pragma once

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

/// Keeps a window that has just come on screen from taking presses for its first moment. A press that lands as the
/// window appears was aimed at what lay there before, and must not press the window's buttons. The window managers
/// put one on each window that they open; it counts from each time the window is shown.
///
/// The moment is measured in time and in frames shown, whichever ends later: on a machine slowed by load, a frame may
/// last longer than the whole moment, and the presses made while the window was not yet drawn arrive after it.
class PressGuard : public Component {
public:
    static void Describe(Class<PressGuard>& c);

    /// How long a window lets presses fall on nothing after it shows, in unscaled frame time.
    static constexpr double kFirstMoment = 0.5;
    /// How many frames it has been drawn in before it takes a press: a quarter of the moment at the frame-rate cap of
    /// 40, so that only slow frames make the moment longer.
    static constexpr int64_t kFirstFrames = 5;

    /// Guards the window at `window` from this frame on; a window that has a guard gets it restarted.
    static void Cover(const Ref<Node>& window);
    /// Whether a press on `node` falls in the first moment of a window around it.
    static bool Holds(Ref<Node> node);

private:
    void OnEnable() override;
    bool IsFresh() const;

    void Restart();

    double shownAt_ = 0;
    int64_t shownInFrame_ = 0;
};

}  // namespace engine
