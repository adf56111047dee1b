/*
 * Switches toggles on and off and keeps those of a group exclusive. Enabled toggles enter
 * themselves in one shared list, in which a group looks up its members, so the group itself stores
 * none. Clicks, scripts and groups all go through Change, which updates the state and the mark,
 * switches the others off and only then signals.
 */
#include "engine/ui/toggle.h"

namespace engine {
namespace {

std::vector<Ref<Toggle>> activeToggles;

}  // namespace

void ToggleGroup::Describe(Class<ToggleGroup>& c) {
    c.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff).Method("SetAllOff", &ToggleGroup::SetAllOff);
}

std::vector<Ref<Toggle>> ToggleGroup::TogglesOn() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& toggle : activeToggles) {
        if (toggle->IsOn() && toggle->Group() == this) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::SetAllOff() {
    // Walks a copy, because handlers of onValueChanged may enable or disable toggles and so change
    // the shared list. The group's allowSwitchOff limits clicks, not this call.
    for (const Ref<Toggle>& toggle : TogglesOn()) {
        if (toggle) toggle->SetOn(false);
    }
}

void Toggle::Describe(Class<Toggle>& c) {
    // A template's value is only the starting state; a script's is a change.
    auto set = +[](Toggle& self, bool on) {
        // While inactive, only the value is stored, without signals or effect on the group; Join
        // settles both value and mark on enabling.
        if (self.IsActiveAndEnabled())
            self.SetOn(on);
        else
            self.isOn_ = on;
    };
    c.Base<Selectable>()
        .Property("isOn", &Toggle::IsOn, set)
        .OptionalField("mark", &Toggle::mark)
        .OptionalField("group", &Toggle::group)
        .OptionalField("onValueChanged", &Toggle::onValueChanged)
        .OptionalField("onChosen", &Toggle::onChosen)
        .Method("SetOnSilently", &Toggle::SetOnSilently);
}

Toggle::Toggle() {
    Always(Hook::Enable, &Toggle::Join);
    Always(Hook::Disable, &Toggle::Leave);
}

void Toggle::SetOn(bool on) { Change(on, true); }

void Toggle::SetOnSilently(bool on) { Change(on, false); }

Ref<ToggleGroup> Toggle::Group() const {
    const Ref<Node>& parent = GetNode()->Parent();
    return group || !parent ? group : parent->Get<ToggleGroup>();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const Ref<ToggleGroup> owner = Group();
    const bool mustStayOn = isOn_ && owner && !owner->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetOn(!isOn_);
}

void Toggle::Change(bool on, bool notify) {
    // Setting the same value again does nothing, so handlers hear only real changes.
    if (on == isOn_) return;
    isOn_ = on;
    if (mark) mark->SetActive(on);
    // The others go off before this one signals: when B replaces A, A reports false, then B
    // reports true, then B's onChosen fires.
    if (on) SwitchOthersOff(notify);
    if (notify) onValueChanged.Emit(on);
    if (notify && on) onChosen.Emit();
}

// A toggle that appears while another of its group is on, such as a copy of the chosen row, gives way.
void Toggle::Join() {
    // Looks before entering the list, so that it finds only other toggles. Giving way here sends
    // no signal.
    if (const Ref<ToggleGroup> owner = Group(); owner && !owner->TogglesOn().empty()) isOn_ = false;
    activeToggles.push_back(this);
    if (mark) mark->SetActive(isOn_);
}

void Toggle::Leave() { std::erase(activeToggles, Ref(this)); }

void Toggle::SwitchOthersOff(bool notify) {
    const Ref<ToggleGroup> owner = Group();
    if (!owner) return;
    std::vector<Ref<Toggle>> others = owner->TogglesOn();
    // Inactive toggles aren't in the shared list, so they are sought under the group's node;
    // otherwise one could keep its old value while hidden.
    for (const Ref<Toggle>& hidden : owner->GetNode()->GetAllInChildren<Toggle>(Search::All)) {
        if (!hidden->IsActiveAndEnabled() && hidden->Group() == owner) others.push_back(hidden);
    }
    for (const Ref<Toggle>& other : others) {
        // This toggle is already on and so among those found; it must be passed over or it would
        // switch itself off.
        if (other && other != this) other->Change(false, notify);
    }
}

}  // namespace engine
