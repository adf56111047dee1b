#include "plugin/effects/payout/figure_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/base/frame_clock.h"

namespace Fish {
namespace {

/// Figures keep this far apart: one above another a little, side by side as far as a figure is high, so that two of
/// them in a row never read as one number ("54 54", "1,350 900").
constexpr float kGap = 8, kSideGap = 34;
/// A figure is looked for this many rings of a quarter of its size around where it would stand.
constexpr int kRings = 16;
/// Where it has no room at its own size, it tries these.
constexpr float kScales[] = {1, 0.8f, 0.6f};

Rect Apart(const Rect& box) {
    return {box.x - kSideGap, box.y - kGap, box.width + 2 * kSideGap, box.height + 2 * kGap};
}

/// The places of the rings around a figure, `i` steps across and `j` up from where it would stand. A place is free
/// when it lies inside the area and overlaps nothing blocked; as a rectangle overlaps a place only where it overlaps
/// both its column and its row, each column and row is measured once, not each place.
class Grid {
public:
    static constexpr int kSide = 2 * kRings + 1;
    static_assert(kSide <= 64, "a row of places is one mask");

    Grid(const Rect& figure, Vec2 step, const Rect& area) {
        for (int k = 0; k < kSide; ++k) {
            const Vec2 offset{static_cast<float>(k - kRings) * step.x, static_cast<float>(k - kRings) * step.y};
            const Rect at{figure.x + offset.x, figure.y + offset.y, figure.width, figure.height};
            offsets_[k] = offset;
            places_[k] = at;
            if (at.x >= area.x && at.Max().x <= area.Max().x) insideColumns_ |= uint64_t{1} << k;
            if (at.y >= area.y && at.Max().y <= area.Max().y) insideRows_ |= uint64_t{1} << k;
        }
    }

    void Block(const Rect& other) {
        uint64_t columns = 0, rows = 0;
        for (int k = 0; k < kSide; ++k) {
            const Rect& at = places_[k];
            if (at.x < other.x + other.width && other.x < at.x + at.width) columns |= uint64_t{1} << k;
            if (at.y < other.y + other.height && other.y < at.y + at.height) rows |= uint64_t{1} << k;
        }
        if (rows == 0) return;
        for (int k = 0; k < kSide; ++k)
            if (columns & (uint64_t{1} << k)) blockedRows_[k] |= rows;
    }

    bool IsFree(int i, int j) const {
        const int column = i + kRings, row = j + kRings;
        return (insideColumns_ >> column & 1) && (insideRows_ >> row & 1) && !(blockedRows_[column] >> row & 1);
    }

    Vec2 Offset(int i, int j) const { return {offsets_[i + kRings].x, offsets_[j + kRings].y}; }

private:
    std::array<Vec2, kSide> offsets_;
    std::array<Rect, kSide> places_;  // Column k's x and width, row k's y and height.
    uint64_t insideColumns_ = 0, insideRows_ = 0;
    std::array<uint64_t, kSide> blockedRows_{};  // By column.
};

}  // namespace

void FigurePlaces::DropGone() const {
    std::erase_if(figures_, [](const Figure& figure) { return !figure.label || FrameClock::Now() > figure.until; });
}

std::vector<Rect> FigurePlaces::Taken() const {
    DropGone();
    std::vector<Rect> boxes;
    for (const Figure& figure : figures_) boxes.push_back(figure.box);
    return boxes;
}

std::optional<FigurePlaces::Place> FigurePlaces::Find(const Rect& box, Vec2 anchor, const Rect& area,
                                                      const std::vector<Rect>& avoid) const {
    DropGone();
    for (const float scale : kScales) {
        const Vec2 min = anchor + (box.Min() - anchor) * scale, max = anchor + (box.Max() - anchor) * scale;
        const Rect scaled = Rect::Between(min, max);
        const Vec2 step{scaled.width / 4, scaled.height / 4};
        // Only what lies within the rings can be in the way.
        const Rect reach = Rect::Between(scaled.Min() - step * kRings, scaled.Max() + step * kRings);
        Grid grid(scaled, step, area);
        for (const Figure& figure : figures_)
            if (const Rect apart = Apart(figure.box); apart.Overlaps(reach)) grid.Block(apart);
        for (const Rect& other : avoid)
            if (other.Overlaps(reach)) grid.Block(other);
        // The nearest free place of the innermost ring that has one; of two as near, the one of the lower column,
        // then of the lower row.
        for (int ring = 0; ring <= kRings; ++ring) {
            std::optional<Vec2> nearest;
            const auto consider = [&](int i, int j) {
                if (!grid.IsFree(i, j)) return;
                const Vec2 offset = grid.Offset(i, j);
                if (!nearest || offset.Length() < nearest->Length()) nearest = offset;
            };
            for (int i = -ring; i <= ring; ++i) {
                if (i == -ring || i == ring) {
                    for (int j = -ring; j <= ring; ++j) consider(i, j);
                } else {
                    consider(i, -ring);
                    consider(i, ring);
                }
            }
            if (nearest) return Place{*nearest, scale};
        }
    }
    return std::nullopt;
}

void FigurePlaces::Take(const Ref<Node>& label, const Rect& box, float seconds) {
    DropGone();
    figures_.push_back({label, box, FrameClock::Now() + seconds});
}

}  // namespace Fish
