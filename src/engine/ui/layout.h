#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/alignment.h"

namespace engine {

/// Room inside an edge. Templates write one number, `[x, y]` or `[left, top, right, bottom]`.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
};

template <>
struct Convert<Padding> : ConvertsAs<Padding> {
    static Value To(const Padding& padding);
    static Padding From(const Value& value);
};

/// Something that sizes or places nodes, late in every frame.
class Layout : public Component {
public:
    Layout();

    /// Lays out `node` and all that is below it now, for code that needs the result in this frame.
    static void Rebuild(const Ref<Node>& node);
    static void RebuildAll();

private:
    static void Run(std::span<const Ref<Layout>> layouts);
    virtual void Apply() = 0;
    void Join();
    void Leave();
};

/// Places its node's active children. It moves them only when the arrangement changes, so they can be animated.
class LayoutGroup : public Layout {
public:
    static void Describe(Class<LayoutGroup>& c);
    LayoutGroup() { Always(Hook::Enable, &LayoutGroup::Invalidate); }

    /// Makes the next pass put every child back in its place.
    void Invalidate() { applied_.clear(); }

    /// What the children and the padding take up.
    Vec2 PreferredSize() const;

    Padding padding;
    Alignment alignment = Alignment::TopLeft;

protected:
    /// A child's place; `corner` is the distance of its upper left corner to the right and down.
    struct Cell {
        Ref<Node> node;
        Vec2 corner, size;

        bool operator==(const Cell&) const = default;
    };

    static Vec2 Extent(const std::vector<Cell>& cells);

private:
    /// Gives each cell, which comes with its node's size, its place in a block that starts at zero.
    virtual void Arrange(std::vector<Cell>& cells, Vec2 room) const = 0;
    /// Into `cells`, which keeps its room from one frame to the next.
    void ArrangeCells(std::vector<Cell>& cells) const;
    void Apply() override;

    std::vector<Cell> applied_;
    std::vector<Cell> arranged_;
    mutable std::vector<Cell> measured_;
};

/// Children one after another, each at its own size.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Class<LinearLayout>& c);

    float spacing = 0;
    /// Makes the children of a column as wide as the column, and those of a row as high as the row.
    bool stretch = false;

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

private:
    void Arrange(std::vector<Cell>& cells, Vec2 room) const override;

    bool vertical_;
};

/// Children from left to right.
class RowLayout : public LinearLayout {
public:
    static void Describe(Class<RowLayout>& c) { c.Base<LinearLayout>(); }
    RowLayout() : LinearLayout(false) {}
};

/// Children from top to bottom.
class ColumnLayout : public LinearLayout {
public:
    static void Describe(Class<ColumnLayout>& c) { c.Base<LinearLayout>(); }
    ColumnLayout() : LinearLayout(true) {}
};

/// Children in equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Class<GridLayout>& c);

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// Fills column by column instead.
    bool vertical = false;
    /// The cells in a row (or column); 0 for as many as fit.
    int count = 0;

private:
    void Arrange(std::vector<Cell>& cells, Vec2 room) const override;
};

/// Gives its node the preferred size of the node's layout group or, without one, of its graphic.
class SizeFitter : public Layout {
public:
    static void Describe(Class<SizeFitter>& c);

    Vec2 PreferredSize() const;

    bool horizontal = false;
    bool vertical = false;

private:
    void Apply() override;
};

/// Keeps its node out of the parent's layout group, as for a background or a badge.
class IgnoreLayout : public Component {
public:
    IgnoreLayout() { AddRole(ComponentRole::IgnoreLayout); }
};

/// Keeps its node, a child of the canvas, stretched over the screen's safe area.
class SafeArea : public Layout {
    void Apply() override;
};

}  // namespace engine
