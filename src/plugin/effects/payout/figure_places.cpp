#include "plugin/effects/payout/figure_places.h"

#include <algorithm>
#include <array>
#include <bit>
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
/// when it lies inside the area and overlaps nothing blocked. A rectangle overlaps a place only where it overlaps
/// both its column and its row, so each column and row is measured on its own; and as the columns, like the rows,
/// follow one another, those that a rectangle overlaps are one run of them, found from where it lies.
class Grid {
public:
    static constexpr int kSide = 2 * kRings + 1;
    static_assert(kSide <= 64, "a column of places is one mask");

    Grid(const Rect& figure, Vec2 step, const Rect& area) : step_(step) {
        uint64_t insideRows = 0;
        for (int k = 0; k < kSide; ++k) {
            const Vec2 offset{static_cast<float>(k - kRings) * step.x, static_cast<float>(k - kRings) * step.y};
            const Rect at{figure.x + offset.x, figure.y + offset.y, figure.width, figure.height};
            offsets_[k] = offset;
            low_.x[k] = at.x;
            low_.y[k] = at.y;
            high_.x[k] = at.Max().x;
            high_.y[k] = at.Max().y;
            if (at.y >= area.y && at.Max().y <= area.Max().y) insideRows |= uint64_t{1} << k;
        }
        for (int k = 0; k < kSide; ++k) free_[k] = low_.x[k] >= area.x && high_.x[k] <= area.Max().x ? insideRows : 0;
        ordered_ = FollowOneAnother(low_.x) && FollowOneAnother(high_.x) && FollowOneAnother(low_.y) &&
                   FollowOneAnother(high_.y);
    }

    void Block(const Rect& other) {
        const uint64_t rows = Overlapped(low_.y, high_.y, other.y, other.y + other.height, low_.y[0], step_.y);
        if (rows == 0) return;
        for (uint64_t columns = Overlapped(low_.x, high_.x, other.x, other.x + other.width, low_.x[0], step_.x);
             columns != 0; columns &= columns - 1)
            free_[std::countr_zero(columns)] &= ~rows;
    }

    /// Whether any place of the rings is free.
    bool HasFree() const {
        return std::ranges::any_of(free_, [](uint64_t rows) { return rows != 0; });
    }

    /// Whether any place of the ring is free.
    bool HasFree(int ring) const {
        const int first = kRings - ring, last = kRings + ring;
        const uint64_t across = (~uint64_t{0} >> (64 - (2 * ring + 1))) << first,
                       ends = uint64_t{1} << first | uint64_t{1} << last;
        uint64_t found = (free_[first] | free_[last]) & across;
        for (int k = first + 1; k < last; ++k) found |= free_[k] & ends;
        return found != 0;
    }

    bool IsFree(int i, int j) const { return free_[i + kRings] >> (j + kRings) & 1; }

    Vec2 Offset(int i, int j) const { return {offsets_[i + kRings].x, offsets_[j + kRings].y}; }

private:
    using Edges = std::array<float, kSide>;

    static bool FollowOneAnother(const Edges& edges) {
        for (int k = 1; k < kSide; ++k)
            if (!(edges[k - 1] <= edges[k])) return false;
        return true;
    }

    /// The places, of those from `low` to `high`, that overlap what lies from `from` to `to`; `start` and `across`
    /// are where the first place begins and how far apart they are, which tell about where to look.
    uint64_t Overlapped(const Edges& low, const Edges& high, float from, float to, float start, float across) const {
        uint64_t mask = 0;
        if (!ordered_) {
            for (int k = 0; k < kSide; ++k)
                if (low[k] < to && from < high[k]) mask |= uint64_t{1} << k;
            return mask;
        }
        const float perPlace = across > 0 ? 1 / across : 0;
        const int first = EndOfRun(high, (from - (high[0] - low[0]) - start) * perPlace,
                                   [from](float h) { return !(from < h); }),
                  end = EndOfRun(low, (to - start) * perPlace, [to](float l) { return l < to; });
        return first < end ? (~uint64_t{0} >> (64 - (end - first))) << first : 0;
    }

    /// Where the run of edges for which `holds` at the start ends, looked for from about `guess`.
    template <class Holds>
    static int EndOfRun(const Edges& edges, float guess, const Holds& holds) {
        int at = guess >= 0 ? static_cast<int>(std::min(guess, static_cast<float>(kSide))) : 0;
        while (at > 0 && !holds(edges[at - 1])) --at;
        while (at < kSide && holds(edges[at])) ++at;
        return at;
    }

    struct Axes {
        Edges x, y;
    };
    Vec2 step_;
    bool ordered_ = false;  // The columns and the rows follow one another, and so do their ends.
    std::array<Vec2, kSide> offsets_;
    Axes low_, high_;
    std::array<uint64_t, kSide> free_{};  // By column, a bit for each row.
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
        if (!grid.HasFree()) continue;
        // The nearest free place of the innermost ring that has one; of two as near, the one of the lower column,
        // then of the lower row.
        for (int ring = 0; ring <= kRings; ++ring) {
            if (!grid.HasFree(ring)) continue;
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
