#include "engine/ui/press_guard.h"

#include "engine/base/frame_clock.h"

namespace engine {

void PressGuard::Describe(Class<PressGuard>& /*c*/) {}

void PressGuard::Cover(const Ref<Node>& window) {
    if (!window) return;
    window->GetOrAdd<PressGuard>()->shownAt_ = FrameClock::UnscaledNow();
}

bool PressGuard::Holds(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        const Ref<PressGuard> guard = node->Get<PressGuard>();
        if (guard && guard->IsActiveAndEnabled() && guard->IsFresh()) return true;
    }
    return false;
}

// Unscaled, so that a window that opens while the game's time stands still still settles.
void PressGuard::OnEnable() { shownAt_ = FrameClock::UnscaledNow(); }

bool PressGuard::IsFresh() const {
    return FrameClock::UnscaledNow() - shownAt_ < kFirstMoment - FrameClock::kTolerance;
}

}  // namespace engine
