#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

namespace engine {

/// The base of the widgets that a finger works. While pressed it is drawn darker and smaller; its node is not changed.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Class<Selectable>& c);
    Selectable();

    /// `interactable`, and not shut off by a canvas group.
    bool IsInteractable() const;
    /// How it and its descendants are drawn just now.
    Color Tint() const;
    float DrawnScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    bool interactable = true;
    float pressedScale = 1;
    Color pressedTint{0.85f, 0.85f, 0.85f};
    Color disabledTint = kWhite;

private:
    void SetLooksPressed(bool pressed);
    float Depression() const;
    void Reset();

    bool held_ = false, looksPressed_ = false;
    double changedAt_ = -1;
};

}  // namespace engine
