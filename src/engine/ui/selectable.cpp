/*
 * Turns pointer events into a pressed look that Tint and DrawnScale work out on demand from two
 * flags and a time stamp, so no update per frame is needed. held_ remembers a press that began
 * here, while looksPressed_ also needs the pointer to be over the widget.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// A press shows at once; the release eases back, so that the shortest tap is seen.
constexpr float kReleaseSeconds = 0.12f;

}  // namespace

void Selectable::Describe(Class<Selectable>& c) {
    c.Field("interactable", &Selectable::interactable)
        .Field("pressedScale", &Selectable::pressedScale)
        .Field("pressedTint", &Selectable::pressedTint)
        .Field("disabledTint", &Selectable::disabledTint);
}

Selectable::Selectable() {
    AddRole(ComponentRole::Selectable);
    Always(Hook::Disable, &Selectable::Reset);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(GetNode()); }

// Goes by the widget's own flag, so being shut off by a canvas group does not bring up the
// disabled tint.
Color Selectable::Tint() const { return interactable ? Lerp(kWhite, pressedTint, Depression()) : disabledTint; }

float Selectable::DrawnScale() const { return Lerp(1, pressedScale, Depression()); }

void Selectable::OnPointerDown(const PointerEvent&) {
    held_ = IsInteractable();
    SetLooksPressed(held_);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    held_ = false;
    SetLooksPressed(false);
}

// Sliding off and back on during one press shows it pressed again.
void Selectable::OnPointerEnter(const PointerEvent&) { SetLooksPressed(held_); }

void Selectable::OnPointerExit(const PointerEvent&) { SetLooksPressed(false); }

void Selectable::SetLooksPressed(bool pressed) {
    if (std::exchange(looksPressed_, pressed) != pressed) changedAt_ = FrameClock::UnscaledNow();
}

// 1 while pressed, then falling evenly to 0: 0.03 seconds after the release it is 0.75.
float Selectable::Depression() const {
    return looksPressed_ ? 1
                         : 1 - Clamp01(static_cast<float>(FrameClock::UnscaledNow() - changedAt_) / kReleaseSeconds);
}

void Selectable::Reset() { held_ = looksPressed_ = false; }

}  // namespace engine
