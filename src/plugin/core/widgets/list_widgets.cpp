/*
 * Fills lists from a template child and hides the scrolled items that are out of view. ItemList
 * records items by index and calls the virtual Place for each item entered; UIScrollView then
 * positions the item and lengthens the content, while UIGrid only resizes the list around its
 * GridLayout. UIScrollRect, the viewport, asks its UIScrollView for the items on every scroll and
 * switches them on or off. Much of the indexing relies on the node's child count, so a new item
 * must be a child before it is entered.
 */
#include "plugin/core/widgets/list_widgets.h"

#include "engine/anim/tween.h"
#include "engine/ui/layout.h"
#include "plugin/core/assets/asset.h"

namespace Fish {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideStagger = 0.1f;

/// Resizes a list without scrolling it.
void SetExtent(Node& list, Vec2 offsetMin, Vec2 offsetMax) {
    // Setting the offsets also moves the anchored position, which is the scroll position; it is
    // put back afterwards.
    const Vec2 scrolled = list.AnchoredPosition();
    list.SetOffsets(offsetMin, offsetMax);
    list.SetAnchoredPosition(scrolled);
}

bool Overlaps(float itemLength, int index, float scrolled, float viewLength) {
    const float begin = itemLength * index;
    // The absolute value serves both axes, as content scrolls to negative x but positive y. With
    // items 100 long, a view of 250 and a scroll of 120, the view spans 120 to 370: items 1 to 3
    // overlap, 0 and 4 do not. Touching edges do not count.
    return begin < std::abs(scrolled) + viewLength && begin + itemLength > std::abs(scrolled);
}

/// How many rows (or columns) that many cells take.
int LinesFor(int cells, float lineLength, float cellLength) {
    // At least one cell goes on a line, even if it is too wide, which also avoids dividing by
    // zero. With 10 cells of 100 on a line of 350, 3 fit and rounding up gives 4 lines.
    const int perLine = cellLength > 0 ? std::max(1, FloorToInt(lineLength / cellLength)) : 1;
    return (cells + perLine - 1) / perLine;
}

}  // namespace

void ItemList::Describe(Class<ItemList>& c) { c.Method("Load", &ItemList::Load).Method("Clear", &ItemList::Clear); }

// Registered here rather than in an OnCreate of its own, so a derived class can override OnCreate
// without losing the template.
ItemList::ItemList() { Always(Hook::Create, &ItemList::TakeTemplate); }

void ItemList::TakeTemplate() {
    if (GetNode()->ChildCount() > 0) template_ = GetNode()->Child(0);
}

Ref<Node> ItemList::Load(std::string_view bundleName, std::string_view prefabName, int index) {
    const Ref<Node> item = Asset::LoadPrefab(GetNode(), bundleName, prefabName);
    // The child count is read after loading, so it includes the new item: with the template and
    // one item already there, the new one gets index 2.
    Enter(index == kLastIndex ? GetNode()->ChildCount() - 1 : index, item);
    return item;
}

void ItemList::Clear(bool clearAll) {
    const int kept = clearAll ? 0 : 1;
    // Destroys immediately because Load and Place read the child count, which would still include
    // items waiting to be destroyed.
    for (int index = GetNode()->ChildCount() - 1; index >= kept; --index) DestroyImmediate(GetNode()->Child(index));
    items_.clear();
    if (template_) template_->SetActive(false);
}

void ItemList::Enter(int index, const Ref<Node>& item) {
    // Fills gaps with empty entries so that itemCount is the highest index plus one. Entering 3
    // into an empty list creates 0 to 2 as empty and gives a count of 4.
    for (int skipped = static_cast<int>(items_.size()); skipped < index; ++skipped) items_.try_emplace(skipped);
    items_[index] = item;
    if (item) Place(index, *item);
}

Ref<Node> ItemList::Registered(int index) const {
    const auto item = items_.find(index);
    return item == items_.end() ? nullptr : item->second;
}

Ref<Node> ItemList::ShowTemplate() const {
    // Does not enter the template in items_, so showing it alone leaves itemCount unchanged.
    if (template_) template_->SetActive(true);
    return template_;
}

void UIScrollView::Describe(Class<UIScrollView>& c) {
    c.Base<ItemList>()
        .Field("horizontal", &UIScrollView::horizontal)
        .OptionalField("scrollRect", &UIScrollView::scrollRect)
        .Field("contentAddSize", &UIScrollView::contentAddSize)
        .ReadOnlyProperty("itemCount", &UIScrollView::itemCount)
        .Method("Copy", &UIScrollView::Copy)
        .Method("GetItem", &UIScrollView::GetItem)
        .Method("ListenScroll", &UIScrollView::ListenScroll)
        .Method("ListenEndDrag", &UIScrollView::ListenEndDrag)
        .Method("AnimListX", &UIScrollView::AnimListX);
}

void UIScrollView::OnCreate() {
    if (!template_) return;
    // Taken once at creation, because Copy may later move the template to another index; positions
    // are still counted from here.
    origin_ = {template_->OffsetMin().x, template_->OffsetMax().y};
    itemSize_ = template_->Size();
}

Ref<Node> UIScrollView::Copy(int index) {
    if (!template_ || index == 0) return ShowTemplate();
    // A hidden template, as Clear leaves it, is used up first, and Enter moves it to the place of
    // index.
    const Ref<Node> item = template_->IsActiveSelf() ? template_->Clone(GetNode()) : ShowTemplate();
    Enter(index, item);
    return item;
}

void UIScrollView::Place(int index, Node& item) {
    // Without a template, the first item placed sets the size for all that follow.
    if (itemSize_ == Vec2()) itemSize_ = item.Size();
    // Only an item at the end resizes the content, so entering an earlier index again does not
    // shorten it.
    const bool isLast = index >= GetNode()->ChildCount() - 1;
    if (horizontal) {
        const float left = origin_.x + itemSize_.x * index, right = left + itemSize_.x;
        item.SetOffsets({left, item.OffsetMin().y}, {right, item.OffsetMax().y});
        if (isLast) SetExtent(*GetNode(), {}, {right + contentAddSize, 0});
    } else {
        // With the origin at 0 and items 100 high, item 2 spans -200 to -300; a contentAddSize of
        // 20 puts the content's lower edge at -320.
        const float top = origin_.y - itemSize_.y * index, bottom = top - itemSize_.y;
        item.SetOffsets({item.OffsetMin().x, bottom}, {item.OffsetMax().x, top});
        if (isLast) SetExtent(*GetNode(), {0, bottom - contentAddSize}, {});
    }
}

void UIScrollView::ListenScroll(Callback<> callback) const {
    if (scrollRect) scrollRect->ListenScroll(std::move(callback));
}

void UIScrollView::ListenEndDrag(Callback<> callback) const {
    if (scrollRect) scrollRect->ListenEndDrag(std::move(callback));
}

void UIScrollView::AnimListX(float distance) const {
    for (const Ref<Node>& item : GetNode()->ChildrenView()) {
        const Vec2 place = item->AnchoredPosition();
        item->SetAnchoredPosition(place + Vec2{distance, 0});
        // The slide ends at x = 0 whatever x the item had. Sibling 3 starts after 0.3 s and
        // arrives at 0.5 s.
        Tween::AnchoredMove(item, {0, place.y}, kSlideSeconds).Delay(kSlideStagger * item->SiblingIndex());
    }
}

void UIScrollRect::Describe(Class<UIScrollRect>& c) {
    c.Base<ScrollView>()
        .OptionalField("scrollView", &UIScrollRect::scrollView)
        .Field("itemSize", &UIScrollRect::itemSize)
        .Field("optimize", &UIScrollRect::optimize)
        .Method("ListenScroll", &UIScrollRect::ListenScroll)
        .Method("ListenEndDrag", &UIScrollRect::ListenEndDrag)
        .Method("UpdateSize", &UIScrollRect::UpdateSize);
}

void UIScrollRect::OnStart() {
    // The view size must be known before the first scroll event, since IsInSight compares against
    // it.
    UpdateSize();
    onValueChanged.Add({this, &UIScrollRect::OnScrolled});
}

void UIScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    onEndDrag_();
}

void UIScrollRect::OnScrolled() {
    // The listener runs first, so items it adds are checked for visibility in the same pass.
    onScroll_();
    if (!optimize || !scrollView) return;
    for (int index = 0; index < scrollView->itemCount(); ++index)
        if (const Ref<Node> item = scrollView->GetItem(index)) item->SetActive(IsInSight(index));
}

bool UIScrollRect::IsInSight(int index) const {
    const Vec2 scrolled = content->AnchoredPosition();
    // An axis that does not scroll never hides an item. itemSize is set from outside, not
    // measured; at 0 on a scrolling axis, no item counts as in sight.
    return (!horizontal || Overlaps(itemSize.x, index, scrolled.x, size_.x)) &&
           (!vertical || Overlaps(itemSize.y, index, scrolled.y, size_.y));
}

void UIGrid::Describe(Class<UIGrid>& c) {
    c.Base<ItemList>().Method("Copy", &UIGrid::Copy).Method("GetItem", &UIGrid::GetItem);
}

Ref<Node> UIGrid::Copy(int index, bool registered) {
    if (!template_ || index == 0) return ShowTemplate();
    const Ref<Node> item = template_->Clone(GetNode());
    // An unregistered copy cannot be found by GetItem, and the list is not resized for it.
    if (registered) Enter(index, item);
    return item;
}

void UIGrid::Place(int, Node&) {
    const GridLayout& grid = *Get<GridLayout>();
    Node& list = *GetNode();
    // The spacing is counted after the last line too. With cells of 100, spacing 10, top padding 5
    // and 4 rows, the height is 110 * 4 + 10 = 450.
    const Vec2 pitch = grid.cellSize + grid.spacing;
    Vec2 size = list.Size();
    if (grid.vertical)
        size.x = pitch.x * LinesFor(list.ChildCount(), size.y, grid.cellSize.y) + 2 * grid.padding.left;
    else
        size.y = pitch.y * LinesFor(list.ChildCount(), size.x, grid.cellSize.x) + 2 * grid.padding.top;
    list.SetSize(size);
}

}  // namespace Fish
