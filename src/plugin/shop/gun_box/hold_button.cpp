/*
 * Turns pointer events into signals, with held_ making sure that a press ends in at most one of
 * onPressUp and onPressCancel.
 */
#include "plugin/shop/gun_box/hold_button.h"

#include <utility>

namespace Fish {

void HoldButton::Describe(Class<HoldButton>& c) {
    c.OptionalField("onPress", &HoldButton::onPress)
        .OptionalField("onPressUp", &HoldButton::onPressUp)
        .OptionalField("onPressCancel", &HoldButton::onPressCancel);
}

void HoldButton::OnPointerDown(const PointerEvent&) {
    held_ = true;
    onPress.Emit();
}

void HoldButton::OnPointerUp(const PointerEvent&) {
    // Clears held_ before emitting, so a release after a slide-off stays silent.
    if (std::exchange(held_, false)) onPressUp.Emit();
}

void HoldButton::OnPointerExit(const PointerEvent&) {
    if (std::exchange(held_, false)) onPressCancel.Emit();
}

}  // namespace Fish
