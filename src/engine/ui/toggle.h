#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on. The toggles among its node's children belong to it without being told.
class ToggleGroup : public Component {
public:
    static void Describe(Class<ToggleGroup>& c);

    /// Its active toggles that are on.
    std::vector<Ref<Toggle>> TogglesOn() const;
    void SetAllOff();

    /// Whether a click can switch off the one that is on.
    bool allowSwitchOff = false;
};

/// A check box, a radio button or a tab.
class Toggle : public Selectable, public ClickHandler {
public:
    static void Describe(Class<Toggle>& c);
    Toggle();

    bool IsOn() const { return isOn_; }
    /// A change fires `onValueChanged`, after the other toggles of its group have gone off and said so.
    void SetOn(bool on);
    void SetOnSilently(bool on);
    /// `group`, or else the one on its parent.
    Ref<ToggleGroup> Group() const;

    void OnPointerClick(const PointerEvent& event) override;

    /// Active only while it is on.
    Ref<Node> mark;
    Ref<ToggleGroup> group;
    Signal<bool> onValueChanged;
    /// After `onValueChanged`, but only when it went on.
    Signal<> onChosen;

private:
    void Change(bool on, bool notify);
    void Join();
    void Leave();
    void SwitchOthersOff(bool notify);

    bool isOn_ = false;
};

}  // namespace engine
