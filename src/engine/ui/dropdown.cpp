/*
 * Keeps a chosen index within a list of options and opens a list to pick another. Show clones the
 * template, lifts it by its sorting order, fills it with one toggle per option and puts a
 * stretched button behind it; picking an item or clicking that button closes the list. The clone
 * and the button live from Show to Close, and a set `list_` is what marks the dropdown as open.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

void LiftAboveAll(const Ref<Node>& node, int order) {
    const auto canvas = node->GetOrAdd<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = SortingLayer::Top;
    canvas->sortingOrder = order;
}

}  // namespace

void Dropdown::Describe(Class<Dropdown>& c) {
    auto setOptions = +[](Dropdown& self, std::vector<std::string> options) {
        std::ranges::transform(options, options.begin(), &Text::Translated);
        self.SetOptions(std::move(options));
    };
    // While the dropdown is inactive its options may not be there yet, so the index is kept as
    // given, without an event; Refresh clamps it on enable.
    auto setValue = +[](Dropdown& self, int index) {
        if (self.IsActiveAndEnabled())
            self.SetValue(index);
        else
            self.value_ = index;
    };
    c.Base<Selectable>()
        .Property("options", &Dropdown::Options, setOptions)
        .Property("value", &Dropdown::GetValue, setValue)
        .Field("caption", &Dropdown::caption)
        .Field("listTemplate", &Dropdown::listTemplate)
        .OptionalField("onValueChanged", &Dropdown::onValueChanged)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

Dropdown::Dropdown() {
    Always(Hook::Enable, &Dropdown::Refresh);
    Always(Hook::Disable, &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    if (IsActiveAndEnabled()) Refresh();
}

void Dropdown::SetValue(int index) {
    const int before = std::exchange(value_, index);
    Refresh();
    // Compared after clamping: with three options and 2 chosen, SetValue(9) ends at 2 again and
    // nothing fires.
    if (value_ != before) onValueChanged.Emit(int{value_});
}

void Dropdown::Refresh() {
    // With no options the upper bound is -1 and the outer max gives 0; std::clamp does not allow
    // such bounds.
    value_ = std::max(0, std::min(value_, static_cast<int>(options_.size()) - 1));
    if (caption) caption->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    const bool onList = list_ && event.hit && event.hit->IsInside(list_);
    if (IsInteractable() && !onList) Show();
}

void Dropdown::Show() {
    if (list_ || !IsActiveAndEnabled()) return;
    list_ = listTemplate->Clone(listTemplate->Parent());
    list_->SetName("Dropdown List");
    LiftAboveAll(list_, kListSortingOrder);
    list_->SetActive(true);
    AddItems();
    AddBlocker();
}

void Dropdown::AddItems() {
    const Ref<Node> pattern = list_->GetInChildren<Toggle>(Search::All)->GetNode();
    const Ref<Node> column = pattern->Parent();
    for (int index = 0; index < std::ssize(options_); ++index) {
        const Ref<Node> item = pattern->Clone(column);
        item->SetName(Format("Item {0}", index));
        item->SetActive(true);
        item->GetInChildren<Text>()->text = options_[index];
        // The mark is set silently and before the handler is added, or it would choose an option
        // and close the list while it is being filled.
        item->Get<Toggle>()->SetOnSilently(index == value_);
        item->Get<Toggle>()->onValueChanged.Add({this, [this, index] { Choose(index); }});
    }
    pattern->SetActive(false);
    Layout::Rebuild(list_);
    // The whole column plus what the list has around the column's parent: 120 + 200 - 190 gives
    // 130. The sizes are read after the rebuild because it lays out the new items.
    FitList(column->Size().y + list_->Size().y - column->Parent()->Size().y);
}

// The list is no higher than its items need, and opens upwards when it would leave the screen.
void Dropdown::FitList(float neededHeight) {
    list_->SetSize({list_->Size().x, std::min(list_->Size().y, neededHeight)});
    if (Canvas::LocalToScreen(list_, list_->LocalRect().Min()).y >= 0) return;
    // Anchors, pivot and offset are mirrored together: a list with anchor 0, pivot 1 and offset -2
    // in y gets anchor 1, pivot 0 and offset 2.
    auto flipped = [](Vec2 fraction) { return Vec2{fraction.x, 1 - fraction.y}; };
    list_->SetAnchors(flipped(list_->AnchorMin()), flipped(list_->AnchorMax()));
    list_->SetPivot(flipped(list_->Pivot()));
    list_->SetAnchoredPosition(list_->AnchoredPosition() * Vec2{1, -1});
}

void Dropdown::AddBlocker() {
    blocker_ = Node::Create("Blocker", Canvas::RootOf(GetNode())->GetNode());
    blocker_->SetAnchors({0, 0}, {1, 1});
    LiftAboveAll(blocker_, kListSortingOrder - 1);
    blocker_->Add<Button>()->onClick.Add({this, &Dropdown::Hide});
}

void Dropdown::Choose(int index) {
    // Closed first, so that handlers of `onValueChanged` find the list gone.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() { Close(); }

void Dropdown::Close() {
    Destroy(std::exchange(list_, nullptr));
    Destroy(std::exchange(blocker_, nullptr));
}

}  // namespace engine
