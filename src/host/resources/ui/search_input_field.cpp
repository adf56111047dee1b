/*
 * Adds a list of matching options to an input field. A text change runs MatchTextAndShow, which
 * replaces the old list with a new one. Show clones a template prepared once, adds an item for
 * each match, fits the list to its content and the screen, and lays a blocker under it. A click on
 * an item goes to Choose, which takes over the text, emits m_OnMatched and hides the list; a click
 * on the blocker only hides it.
 */
#include "host/resources/ui/search_input_field.h"

#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/foundation/util/util.h"

namespace Host {

void SearchInputField::DropdownItem::Describe(Class<DropdownItem>& c) {
    c.OptionalField("m_Text", &DropdownItem::m_Text)
        .OptionalField("m_RectTransform", &DropdownItem::m_RectTransform)
        .OptionalField("m_Button", &DropdownItem::m_Button);
}

void SearchInputField::Describe(Class<SearchInputField>& c) {
    c.Base<InputField>()
        .Field("m_Template", &SearchInputField::m_Template)
        .OptionalField("m_Options", &SearchInputField::m_Options)
        .OptionalField("m_OnMatched", &SearchInputField::m_OnMatched)
        .Method("AddOption", &SearchInputField::AddOption)
        .Method("AddOptions", &SearchInputField::AddOptions)
        .Method("ClearOptions", &SearchInputField::ClearOptions)
        .Method("SetTextDontActiveEvent", &SearchInputField::SetTextDontActiveEvent)
        .Method("MatchTextAndShow", &SearchInputField::MatchTextAndShow)
        .Method("Hide", &SearchInputField::Hide);
}

void SearchInputField::OnStart() { onValueChanged.Add({this, &SearchInputField::MatchTextAndShow}); }

// Options are appended as they come, so earlier ones and duplicates stay.
void SearchInputField::AddOptions(const std::vector<std::string>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
}

void SearchInputField::MatchTextAndShow(const std::string& txt) {
    if (txt.empty()) return Hide();
    _matchResults = PinYinConverter::Match(m_Options, txt);
    // Show overwrites _dropdown and _blocker, so the old nodes must go first or nothing would hold
    // them for destruction.
    Hide();
    if (!_matchResults.empty()) Show();
}

void SearchInputField::SetupTemplate() {
    m_Template->SetActive(true);
    // The template must contain a Button. Its node becomes the pattern for the items, and the
    // label is looked for from there down.
    const Ref<Button> button = m_Template->GetInChildren<Button>(Search::All);
    const Ref<DropdownItem> item = GetOrAddComponent<DropdownItem>(button->GetNode());
    item->m_Text = button->GetNode()->GetInChildren<Text>(Search::All);
    item->m_Button = button;
    item->m_RectTransform = button->GetNode();
    const Ref<Canvas> canvas = GetOrAddComponent<Canvas>(m_Template);
    canvas->overrideSorting = true;
    canvas->sortingLayer = SortingLayer::Top;
    canvas->sortingOrder = kListSortingOrder;
    GetOrAddComponent<CanvasGroup>(m_Template);
    m_Template->SetActive(false);
    _isValidTemplate = true;
}

void SearchInputField::Show() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (!_isValidTemplate) SetupTemplate();
    const Ref<Canvas> root = Canvas::RootOf(GetNode());
    if (!root) return;

    m_Template->SetActive(true);
    // Sizes and items are applied to a clone, so the template keeps its own layout for the next
    // list.
    _dropdown = m_Template->Clone(m_Template->Parent());
    _dropdown->SetName("Dropdown List");
    _dropdown->SetActive(true);
    const Ref<DropdownItem> pattern = _dropdown->GetInChildren<DropdownItem>(Search::All);
    const Ref<Node> item = pattern->GetNode(), content = item->Parent();
    item->SetActive(true);
    // These are the item's margins inside the content, as laid out in the template: offsetMin runs
    // from the content's lower left corner to the item's, offsetMax from the upper right one. For
    // an item inside the content, offsetMax is zero or negative.
    const Vec2 offsetMin = item->LocalRect().Min() - content->LocalRect().Min() + item->LocalPosition().xy();
    const Vec2 offsetMax = item->LocalRect().Max() - content->LocalRect().Max() + item->LocalPosition().xy();
    const Vec2 itemSize = item->Size();

    const int count = static_cast<int>(_matchResults.size());
    for (int i = 0; i < count; ++i) AddItem(pattern, _matchResults[i], i);
    // The list is no taller than its items and the frame around them.
    const float contentHeight = offsetMin.y + itemSize.y * static_cast<float>(count) - offsetMax.y;
    // With margins of 4 and -4, items 30 high and three matches, the content is 4 + 90 + 4 = 98
    // high.
    content->SetSize({content->Size().x, contentHeight});
    // The frame is the height that the content's parent leaves over in the list; there is none if
    // that parent is the list itself.
    const float frame = content->Parent() == _dropdown ? 0 : _dropdown->Size().y - content->Parent()->Size().y;
    const float extra = _dropdown->Size().y - contentHeight - frame;
    // A list of 200 with a frame of 10 and content of 98 has 92 to spare and shrinks to 108. With
    // too many matches the extra is negative, and the list keeps its height.
    if (extra > 0) _dropdown->SetSize({_dropdown->Size().x, _dropdown->Size().y - extra});
    // This has to follow the resizing, because it tests the list's final rectangle.
    MirrorInside(root->GetNode());
    for (int i = 0; i < count; ++i) {
        const Ref<Node>& placed = _items[i]->GetNode();
        // With both y anchors at 0, positions count from the content's bottom edge, and the size
        // delta below is the plain height.
        placed->SetAnchors({placed->AnchorMin().x, 0}, {placed->AnchorMax().x, 0});
        // The first match goes on top. Of three items 30 high with a bottom margin of 4 and a
        // pivot of 0.5, index 0 lands at 4 + 60 + 15 = 79 and index 2 at 19.
        placed->SetAnchoredPosition(
            {placed->AnchoredPosition().x,
             offsetMin.y + itemSize.y * static_cast<float>(count - 1 - i) + itemSize.y * placed->Pivot().y});
        placed->SetSizeDelta({placed->SizeDelta().x, itemSize.y});
    }
    m_Template->SetActive(false);
    // The pattern inside the clone is not a match; only its copies may show.
    item->SetActive(false);
    CreateBlocker(root->GetNode());
}

Ref<SearchInputField::DropdownItem> SearchInputField::AddItem(const Ref<DropdownItem>& pattern, const std::string& text,
                                                              int index) {
    const Ref<Node> copy = pattern->GetNode()->Clone(pattern->GetNode()->Parent());
    copy->SetActive(true);
    copy->SetName(text.empty() ? Format("Item {0}", index) : Format("Item {0}: {1}", index, text));
    const Ref<DropdownItem> item = copy->Get<DropdownItem>();
    if (item->m_Text) item->m_Text->text = text;
    // The text is copied into the callback, because the next search replaces _matchResults.
    item->m_Button->onClick.Add({this, [this, text] { Choose(text); }});
    _items.push_back(item);
    return item;
}

// A list that would leave the screen opens the other way.
void SearchInputField::MirrorInside(const Ref<Node>& root) {
    // Both rectangles are read before any flip, so each axis is judged by where the list first
    // lay.
    const Rect screen = root->WorldRect(), list = _dropdown->WorldRect();
    auto mirror = [&](Vec2 flip) {  // (1, 0) mirrors across, (0, 1) up and down.
        // On a flipped axis a fraction f becomes 1 - f, and on the other it stays. A list with y
        // anchors at 0 and a pivot of 1 hangs below its parent; flipped, it has anchors at 1 and a
        // pivot of 0 and stands on top.
        auto mirrored = [&](Vec2 fraction) { return fraction + flip * (Vec2{1, 1} - fraction * 2); };
        // Mirrored, the near anchor becomes the far one: a list stretched along the axis stays stretched.
        const Vec2 keep = Vec2{1, 1} - flip, min = _dropdown->AnchorMin(), max = _dropdown->AnchorMax();
        _dropdown->SetAnchors(min * keep + mirrored(max) * flip, max * keep + mirrored(min) * flip);
        _dropdown->SetPivot(mirrored(_dropdown->Pivot()));
        // The factor is -1 on the flipped axis and 1 on the other, so a gap to the parent is kept
        // on the new side.
        _dropdown->SetAnchoredPosition(_dropdown->AnchoredPosition() * (Vec2{1, 1} - flip * 2));
    };
    if (list.Min().x < screen.Min().x || list.Max().x > screen.Max().x) mirror({1, 0});
    if (list.Min().y < screen.Min().y || list.Max().y > screen.Max().y) mirror({0, 1});
}

void SearchInputField::CreateBlocker(const Ref<Node>& root) {
    _blocker = Node::Create("Blocker", root);
    _blocker->SetAnchors({0, 0}, {1, 1});
    _blocker->SetSizeDelta({0, 0});
    const Ref<Canvas> canvas = _blocker->Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = SortingLayer::Top;
    // One step under the list, so the items lie above the blocker and clicks beside the list land
    // on it.
    canvas->sortingOrder = kListSortingOrder - 1;
    _blocker->Add<Image>()->color = {0, 0, 0, 0};
    _blocker->Add<Button>()->onClick.Add({this, &SearchInputField::Hide});
}

void SearchInputField::Choose(const std::string& text) {
    // A change that reached onValueChanged would run MatchTextAndShow and search again for the
    // chosen text.
    SetTextDontActiveEvent(text);
    m_OnMatched.Emit(text);
    Hide();
}

void SearchInputField::Hide() {
    _items.clear();
    // Each member is null before Destroy runs, so a second Hide cannot pass on the same node.
    Destroy(std::exchange(_dropdown, nullptr));
    Destroy(std::exchange(_blocker, nullptr));
    // Editing resumes after the list closes, so the user can go on typing; a disabled field is
    // left alone.
    if (IsActiveAndEnabled() && !IsEditing()) BeginEditing();
}

}  // namespace Host
