#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// Its node's rectangle, and whatever takes touches below it, can be clicked.
class Button : public Selectable, public ClickHandler {
public:
    static void Describe(Class<Button>& c) { c.Base<Selectable>().OptionalField("onClick", &Button::onClick); }

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Emit();
    }

    Signal<> onClick;
};

}  // namespace engine
