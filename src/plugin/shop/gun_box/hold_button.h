#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Tells of a press, its release and a finger that slides off, so that holding a button can repeat it. It sits beside
/// the button or slider that it watches.
class HoldButton : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Class<HoldButton>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Signal<> onPress, onPressUp, onPressCancel;

private:
    bool held_ = false;
};

}  // namespace Fish
