#include "engine/ui/press_guard.h"

#include "engine/base/frame_clock.h"

namespace engine {

void PressGuard::Describe(Class<PressGuard>& /*c*/) {}

void PressGuard::Cover(const Ref<Node>& window) {
    if (!window) return;
    window->GetOrAdd<PressGuard>()->Restart();
}

bool PressGuard::Holds(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        const Ref<PressGuard> guard = node->Get<PressGuard>();
        if (guard && guard->IsActiveAndEnabled() && guard->IsFresh()) return true;
    }
    return false;
}

void PressGuard::OnEnable() { Restart(); }

// Unscaled, so that a window that opens while the game's time stands still still settles.
void PressGuard::Restart() {
    shownAt_ = FrameClock::UnscaledNow();
    shownInFrame_ = FrameClock::FrameCount();
}

// A window shown during frame n is first drawn at its end: by frame n + k it has been on screen for k frames.
bool PressGuard::IsFresh() const {
    return FrameClock::UnscaledNow() - shownAt_ < kFirstMoment - FrameClock::kTolerance ||
           FrameClock::FrameCount() - shownInFrame_ < kFirstFrames;
}

}  // namespace engine
