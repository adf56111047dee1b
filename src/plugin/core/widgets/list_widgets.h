#pragma once

#include <map>
#include <string_view>

#include "engine/ui/scroll_view.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// A node whose children are numbered items. Its first child, if it has one when it is created, is the template that
/// `Copy` duplicates, and is item 0 itself.
class ItemList : public Component {
public:
    static constexpr int kLastIndex = -1;

    static void Describe(Class<ItemList>& c);
    ItemList();

    /// Adds a copy of another template as the item `index`.
    Ref<Node> Load(std::string_view bundleName, std::string_view prefabName, int index = kLastIndex);
    /// Destroys the items at once. Unless `clearAll`, the template stays, hidden.
    void Clear(bool clearAll = false);

protected:
    void Enter(int index, const Ref<Node>& item);
    Ref<Node> Registered(int index) const;
    /// Empty when the list has no template.
    Ref<Node> ShowTemplate() const;

    Ref<Node> template_;
    std::map<int, Ref<Node>> items_;  // An index that was skipped holds nothing.

private:
    void TakeTemplate();
    /// Gives a new item its place, and the list the room for it.
    virtual void Place(int index, Node& item) = 0;
};

class UIScrollRect;

/// The content of a scroll view: a row or a column of items as large as the template. Anchor it `fill-top` (or
/// `fill-left`), and its items at the top left.
class UIScrollView : public ItemList {
public:
    static void Describe(Class<UIScrollView>& c);

    /// Item 0 is the template; so is any other item while the template is hidden.
    Ref<Node> Copy(int index);
    Ref<Node> GetItem(int index) const { return index == 0 ? template_ : Registered(index); }
    int itemCount() const { return static_cast<int>(items_.size()); }

    void ListenScroll(Callback<> callback) const;
    void ListenEndDrag(Callback<> callback) const;
    /// Slides the items in from `distance` to the right, one after another.
    void AnimListX(float distance) const;

    bool horizontal = false;
    Ref<UIScrollRect> scrollRect;
    /// Room after the last item.
    float contentAddSize = 0;

private:
    void OnCreate() override;
    void Place(int index, Node& item) override;

    Vec2 origin_;  // The template's top left corner.
    Vec2 itemSize_;
};

/// A scroll view that hides the items of its list that are out of sight.
class UIScrollRect : public ScrollView {
public:
    static void Describe(Class<UIScrollRect>& c);

    void ListenScroll(Callback<> callback) { onScroll_ = std::move(callback); }
    void ListenEndDrag(Callback<> callback) { onEndDrag_ = std::move(callback); }
    /// Call it after resizing the viewport.
    void UpdateSize() { size_ = GetNode()->Size(); }

    void OnEndDrag(const PointerEvent& event) override;

    Ref<UIScrollView> scrollView;
    Vec2 itemSize;
    bool optimize = true;

private:
    void OnStart() override;
    void OnScrolled();
    bool IsInSight(int index) const;

    Callback<> onScroll_, onEndDrag_;
    Vec2 size_;
};

/// Items in the cells of its node's GridLayout. It grows downwards, or to the right when the grid fills by columns.
class UIGrid : public ItemList {
public:
    static void Describe(Class<UIGrid>& c);

    /// Item 0 is the template.
    Ref<Node> Copy(int index, bool registered = true);
    Ref<Node> GetItem(int index) const { return Registered(index); }

private:
    void Place(int index, Node& item) override;
};

}  // namespace Fish
