/*
 * Adds behaviour to toggles, sliders and dropdowns and exposes it by name through the Describe
 * functions. The two toggle groups subscribe to their child toggles in Refresh, and a change of
 * one of these restyles the whole group. The slider and dropdown classes extend their base
 * controls, calling the base and adding a callback or a turned arrow around it.
 */
#include "plugin/core/widgets/control_widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Fish {
namespace {

std::vector<Ref<Toggle>> TogglesOf(const Component& group) {
    std::vector<Ref<Toggle>> toggles;
    // Looks at direct children only; a toggle nested deeper does not belong to the group.
    for (const Ref<Node>& child : group.GetNode()->ChildrenView())
        if (const Ref<Toggle> toggle = child->Get<Toggle>()) toggles.push_back(toggle);
    return toggles;
}

}  // namespace

void UIToggleGroup::Describe(Class<UIToggleGroup>& c) {
    c.Field("normal", &UIToggleGroup::normal)
        .Field("select", &UIToggleGroup::select)
        .Field("normalFontSize", &UIToggleGroup::normalFontSize)
        .Field("selectFontSize", &UIToggleGroup::selectFontSize)
        .Method("Refresh", &UIToggleGroup::Refresh);
}

void UIToggleGroup::Refresh() {
    // Only the toggles present now are subscribed. One added later is restyled when another
    // changes, but its own changes start nothing until Refresh runs again.
    for (const Ref<Toggle>& toggle : TogglesOf(*this)) toggle->onValueChanged.Add({this, &UIToggleGroup::Restyle});
    Restyle();
}

void UIToggleGroup::Restyle() {
    // Goes over the whole group, since turning one toggle on may turn another off.
    for (const Ref<Toggle>& toggle : TogglesOf(*this)) {
        const Ref<Text> label = toggle->GetNode()->GetInChildren<Text>(Search::All);
        if (!label) continue;
        label->color = toggle->IsOn() ? select : normal;
        // A size of 0 or less keeps the label's present size.
        if (const int size = toggle->IsOn() ? selectFontSize : normalFontSize; size > 0) label->fontSize = size;
    }
}

void UIToggleGroupFnt::Describe(Class<UIToggleGroupFnt>& c) {
    c.Field("normal", &UIToggleGroupFnt::normal)
        .Field("select", &UIToggleGroupFnt::select)
        .Method("Refresh", &UIToggleGroupFnt::Refresh);
}

void UIToggleGroupFnt::Refresh() {
    for (const Ref<Toggle>& toggle : TogglesOf(*this)) toggle->onValueChanged.Add({this, &UIToggleGroupFnt::Restyle});
}

void UIToggleGroupFnt::Restyle() {
    for (const Ref<Toggle>& toggle : TogglesOf(*this))
        for (const Ref<Node>& child : toggle->GetNode()->ChildrenView())
            if (child->Name() == "Text") child->Get<Text>()->font = toggle->IsOn() ? select : normal;
}

void UISlider::Describe(Class<UISlider>& c) {
    c.Base<Slider>().OptionalField("OnPointerUpCallback", &UISlider::OnPointerUpCallback);
}

void UISlider::OnPointerUp(const PointerEvent& event) {
    // The base runs first, so the callback finds the slider after its own release handling.
    Slider::OnPointerUp(event);
    OnPointerUpCallback();
}

void SliderHandlerUp::Describe(Class<SliderHandlerUp>& c) {
    c.OptionalField("OnUpHandler", &SliderHandlerUp::OnUpHandler)
        .OptionalField("OnExitHandler", &SliderHandlerUp::OnExitHandler);
}

void DropdownExtend::Describe(Class<DropdownExtend>& c) {
    c.Base<Dropdown>()
        .Field("Arrow", &DropdownExtend::Arrow)
        .Method(
            "SetShow", +[](DropdownExtend&, Callback<> callback) { return callback; })
        .Method(
            "SetHide", +[](DropdownExtend&, Callback<> callback) { return callback; });
}

void DropdownExtend::Show() {
    // Without this check a second call would raise the sorting order again.
    if (IsOpen()) return;
    Dropdown::Show();
    // The base may decline to open. The arrow must then stay as it is, and there may be no
    // "Dropdown List" to look up.
    if (!IsOpen()) return;
    // A y scale of -1 turns the arrow upside down; Hide sets it back.
    Arrow->SetLocalScale({1, -1, 1});
    ++GetNode()->At("Dropdown List")->Get<Canvas>()->sortingOrder;
}

void DropdownExtend::Hide() {
    Arrow->SetLocalScale({1, 1, 1});
    Dropdown::Hide();
}

}  // namespace Fish
