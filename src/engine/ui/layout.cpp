/*
 * Sizes and places UI nodes by running the enabled layouts over the tree, down, up and down again.
 * Enabled layouts keep themselves in a shared list, which `RebuildAll` hands to `Run`; `Rebuild`
 * hands it those of one subtree. Groups turn their children into cells, let `Arrange` place these
 * in a block from zero, then align the block and write it to the nodes. Fitters take their size
 * from a group or graphic on the same node, so they depend on the children having been sized
 * first.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Keeps rounding from costing a grid the last cell of a row that fits exactly.
constexpr float kTolerance = 0.01f;

std::vector<Ref<Layout>> activeLayouts;

int Depth(const Layout& layout) {
    int depth = 0;
    for (const Node* node = layout.GetNode().Peek(); node; node = node->Parent().Peek()) ++depth;
    return depth;
}

}  // namespace

Value Convert<Padding>::To(const Padding& padding) {
    return ValueList{padding.left, padding.top, padding.right, padding.bottom};
}

Padding Convert<Padding>::From(const Value& value) {
    // One number becomes a pair and comes back through here: 8 turns into [8, 8] and then into 8
    // on each side. [10, 4] gives 10 left and right, 4 top and bottom.
    if (value.GetKind() != Value::Kind::List) return From(ValueList{value, value});
    const auto sides = value.As<std::vector<float>>();
    if (sides.size() == 2) return {sides[0], sides[1], sides[0], sides[1]};
    if (sides.size() != 4) value.ThrowMismatch("a number, [x, y] or [left, top, right, bottom]");
    return {sides[0], sides[1], sides[2], sides[3]};
}

Layout::Layout() {
    Always(Hook::Enable, &Layout::Join);
    Always(Hook::Disable, &Layout::Leave);
}

void Layout::Join() { activeLayouts.push_back(this); }

void Layout::Leave() { std::erase(activeLayouts, Ref(this)); }

void Layout::Rebuild(const Ref<Node>& node) { Run(node->GetAllInChildren<Layout>(Search::All)); }

void Layout::RebuildAll() { Run(activeLayouts); }

// Widths are handed down, heights (of wrapped text, of rows) are handed up, and then everything is placed. The pass
// runs every frame, so it keeps its list from one frame to the next rather than making one; a pass that a layout
// starts from within another makes its own.
void Layout::Run(std::span<const Ref<Layout>> given) {
    static std::vector<std::pair<int, Ref<Layout>>> kept;
    static bool running = false;
    std::vector<std::pair<int, Ref<Layout>>> own;
    std::vector<std::pair<int, Ref<Layout>>>& layouts = running ? own : kept;
    // Only the pass that found `running` false resets it, and the destructor does so even if an
    // `Apply` throws. A nested pass that cleared `kept` would pull the list from under the outer
    // loops.
    struct Outermost {
        bool is = !std::exchange(running, true);
        ~Outermost() {
            if (is) running = false;
        }
    } outermost;
    // `given` may be `activeLayouts` itself, which changes when an `Apply` enables or disables a
    // layout, so it is read to its end before the first one runs.
    layouts.clear();
    for (const Ref<Layout>& layout : given)
        if (layout->IsEnabled()) layouts.emplace_back(Depth(*layout), layout);
    // From the root down, in their order where the depth is the same. Nearly in order already, as the list of the
    // last frame was.
    for (size_t i = 1; i < layouts.size(); ++i) {
        for (size_t j = i; j > 0 && layouts[j - 1].first > layouts[j].first; --j) std::swap(layouts[j - 1], layouts[j]);
    }
    for (const auto& [depth, layout] : layouts) layout->Apply();
    // Deepest first, so that a fitter measures children that already have their new sizes. The
    // last pass then places children again in parents that grew or shrank here.
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) layout->second->Apply();
    for (const auto& [depth, layout] : layouts) layout->Apply();
}

void LayoutGroup::Describe(Class<LayoutGroup>& c) {
    c.Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

void LayoutGroup::ArrangeCells(std::vector<Cell>& cells) const {
    cells.clear();
    for (const Ref<Node>& child : GetNode()->ChildrenView()) {
        if (!child->IsActiveSelf() || (child->MayHaveRole(ComponentRole::IgnoreLayout) && child->Get<IgnoreLayout>()))
            continue;
        cells.push_back({child, {}, child->Size()});
    }
    Arrange(cells, GetNode()->Size() - padding.Total());
}

// Measured from zero to the farthest right and lower edges, so no cells give a zero extent.
Vec2 LayoutGroup::Extent(const std::vector<Cell>& cells) {
    Vec2 extent;
    for (const Cell& cell : cells) {
        extent = {std::max(extent.x, cell.corner.x + cell.size.x), std::max(extent.y, cell.corner.y + cell.size.y)};
    }
    return extent;
}

// Works in its own list, leaving alone the two that `Apply` compares. Where `stretch` sets the
// cells' size across, the result on that axis is the node's present size.
Vec2 LayoutGroup::PreferredSize() const {
    ArrangeCells(measured_);
    return Extent(measured_) + padding.Total();
}

void LayoutGroup::Apply() {
    std::vector<Cell>& cells = arranged_;
    ArrangeCells(cells);
    // In a node 200 wide with padding 10 on both sides and cells 140 wide, 40 is spare; at a share
    // of 0.5 the block starts at 10 + 20 = 30. Cells that overflow make the spare room negative.
    const Vec2 spare = GetNode()->Size() - padding.Total() - Extent(cells);
    for (Cell& cell : cells) cell.corner += Vec2{padding.left, padding.top} + spare * SpareRoomBefore(alignment);
    // Compares with what was last applied, not with where the nodes are now, so a child that an
    // animation has moved is left there.
    if (cells == applied_) return;

    for (const Cell& cell : cells) {
        const Vec2 pivot = cell.node->Pivot();
        // Both anchors lie on the parent's upper left corner, which makes the size delta the size
        // itself. Corners count down but positions count up: corner (30, 10), size (100, 40) and a
        // centred pivot give (80, -30).
        cell.node->SetAnchors({0, 1}, {0, 1});
        cell.node->SetSizeDelta(cell.size);
        cell.node->SetAnchoredPosition(
            {cell.corner.x + cell.size.x * pivot.x, -cell.corner.y - cell.size.y * (1 - pivot.y)});
    }
    // The old list becomes the next pass's scratch space, so both keep their memory.
    std::swap(applied_, cells);
}

void LinearLayout::Describe(Class<LinearLayout>& c) {
    c.Base<LayoutGroup>().Field("spacing", &LinearLayout::spacing).Field("stretch", &LinearLayout::stretch);
}

void LinearLayout::Arrange(std::vector<Cell>& cells, Vec2 room) const {
    float Vec2::*along = vertical_ ? &Vec2::y : &Vec2::x;
    float Vec2::*across = vertical_ ? &Vec2::x : &Vec2::y;
    // Without `stretch`, children are aligned within the thickest of them, not within the room;
    // `Apply` then aligns the whole block.
    const float thickness = Extent(cells).*across;
    float next = 0;
    for (Cell& cell : cells) {
        if (stretch)
            cell.size.*across = room.*across;
        else
            cell.corner.*across = (thickness - cell.size.*across) * SpareRoomBefore(alignment).*across;
        cell.corner.*along = next;
        // Sizes 50 and 30 with spacing 10 start at 0 and 60. The spacing after the last child
        // moves no corner, so the extent is 90.
        next += cell.size.*along + spacing;
    }
}

void GridLayout::Describe(Class<GridLayout>& c) {
    c.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("vertical", &GridLayout::vertical)
        .Field("count", &GridLayout::count);
}

void GridLayout::Arrange(std::vector<Cell>& cells, Vec2 room) const {
    float Vec2::*along = vertical ? &Vec2::y : &Vec2::x;
    float Vec2::*across = vertical ? &Vec2::x : &Vec2::y;
    const Vec2 step = cellSize + spacing;
    // A line has one gap fewer than cells, hence the added spacing: room 320, cells of 100 and
    // gaps of 10 give 330 / 110 = 3. A step of zero or less counts as one cell, and so does too
    // little room, so `perLine` is not zero below.
    const float fitting = step.*along > 0 ? (room.*along + spacing.*along + kTolerance) / step.*along : 1;
    const size_t perLine = count > 0 ? count : static_cast<size_t>(std::max(1.f, fitting));
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i].size = cellSize;
        cells[i].corner.*along = static_cast<float>(i % perLine) * step.*along;
        // The line that the cell falls in.
        cells[i].corner.*across = static_cast<float>(i / perLine) * step.*across;  // NOLINT(bugprone-integer-division)
    }
}

void SizeFitter::Describe(Class<SizeFitter>& c) {
    c.Field("horizontal", &SizeFitter::horizontal)
        .Field("vertical", &SizeFitter::vertical)
        .ReadOnlyProperty("preferredSize", &SizeFitter::PreferredSize);
}

Vec2 SizeFitter::PreferredSize() const {
    // The group comes first, so a panel with both a background graphic and a group fits its
    // children.
    if (const auto group = Get<LayoutGroup>()) return group->PreferredSize();
    if (const auto graphic = Get<Graphic>()) return graphic->PreferredSize();
    return GetNode()->Size();
}

void SizeFitter::Apply() {
    const Vec2 size = GetNode()->Size(), preferred = PreferredSize();
    const Vec2 fitted{horizontal ? preferred.x : size.x, vertical ? preferred.y : size.y};
    if (fitted != size) GetNode()->SetSize(fitted);
}

void SafeArea::Apply() {
    // Turns pixels into anchor fractions: on a screen 2000 high, a safe area from 100 to 1900
    // gives 0.05 and 0.95.
    const Vec2 perPixel{1 / Screen::Size().x, 1 / Screen::Size().y};
    const Vec2 min = Screen::SafeArea().Min() * perPixel, max = Screen::SafeArea().Max() * perPixel;
    if (min != GetNode()->AnchorMin() || max != GetNode()->AnchorMax()) GetNode()->SetAnchors(min, max);
}

}  // namespace engine
