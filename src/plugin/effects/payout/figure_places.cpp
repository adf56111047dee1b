#include "plugin/effects/payout/figure_places.h"

#include <algorithm>
#include <cmath>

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

bool IsInside(const Rect& box, const Rect& area) {
    return box.x >= area.x && box.y >= area.y && box.Max().x <= area.Max().x && box.Max().y <= area.Max().y;
}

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
        std::vector<Rect> near;
        for (const Figure& figure : figures_)
            if (const Rect apart = Apart(figure.box); apart.Overlaps(reach)) near.push_back(apart);
        for (const Rect& other : avoid)
            if (other.Overlaps(reach)) near.push_back(other);
        const auto isFree = [&near](const Rect& at) {
            return std::ranges::none_of(near, [&at](const Rect& other) { return other.Overlaps(at); });
        };
        for (int ring = 0; ring <= kRings; ++ring) {
            std::optional<Vec2> nearest;
            for (int i = -ring; i <= ring; ++i)
                for (int j = -ring; j <= ring; ++j) {
                    if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                    const Vec2 offset{i * step.x, j * step.y};
                    const Rect at{scaled.x + offset.x, scaled.y + offset.y, scaled.width, scaled.height};
                    if (IsInside(at, area) && isFree(at) && (!nearest || offset.Length() < nearest->Length()))
                        nearest = offset;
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
