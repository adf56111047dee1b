#include "plugin/battle/field/fish/fish_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plugin/battle/field/fish/fish_collider.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/fish/swimming_fish.h"

namespace Fish {
namespace {

constexpr int kMostCellsAcross = 64;
constexpr uint32_t kNoFish = std::numeric_limits<uint32_t>::max();
/// Widens each reach a little, so that rounding never leaves out a point on its very edge.
constexpr float kMargin = 1e-3f;

}  // namespace

void FishGrid::Add(uint32_t fish, Vec2 center, float reach) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) return;  // Nothing hits it there.
    const Vec2 extent = Vec2{reach, reach} * (1 + kMargin) + Vec2{kMargin, kMargin};
    reaches_.push_back({fish, center - extent, center + extent});
}

// Fish in one sea share a parent, whose world pose is looked up once.
void FishGrid::Fill(std::span<const SwimState> fish) {
    reaches_.clear();
    const Node* parent = nullptr;
    const Mat4* parentToWorld = nullptr;
    const uint32_t pass = SwimmingFish::Passes();
    for (uint32_t place = 0; place < fish.size(); ++place) {
        const SwimState& swim = fish[place];
        if (!swim.owner || !swim.inSea || !swim.seen || swim.hitCount == 0) continue;
        if (swim.moving && swim.placedIn && swim.placedAt == pass) {
            if (swim.placedIn != parent) parentToWorld = &(parent = swim.placedIn)->LocalToWorld();
            for (uint8_t hit = 0; hit < swim.hitCount; ++hit)
                Add(place, parentToWorld->Point(swim.hits[hit].placed).xy(), swim.hits[hit].reach);
        } else if (swim.hitCount != SwimState::kHitsOnNodes) {
            const Mat4& toWorld = swim.node->LocalToWorld();
            for (uint8_t hit = 0; hit < swim.hitCount; ++hit)
                Add(place, toWorld.Point(swim.hits[hit].local).xy(), swim.hits[hit].reach);
        } else if (const Ref<FishNode> node = swim.node->Get<FishNode>()) {
            for (const Ref<FishCollider>& collider : node->colliders) {
                const float reach = collider ? collider->PointReach() : -1;
                if (reach >= 0) Add(place, collider->GetNode()->WorldPosition().xy(), reach);
            }
        }
    }
    columns_ = rows_ = 0;
    if (reaches_.empty()) return;

    Vec2 min = reaches_.front().min, max = reaches_.front().max;
    float sides = 0;
    for (const Reach& reach : reaches_) {
        min = {std::min(min.x, reach.min.x), std::min(min.y, reach.min.y)};
        max = {std::max(max.x, reach.max.x), std::max(max.y, reach.max.y)};
        sides += reach.max.x - reach.min.x + reach.max.y - reach.min.y;
    }
    // About one reach to a cell, and cells no smaller than a reach is on average: fish that crowd together would
    // otherwise each be listed in a great many cells.
    const Vec2 size = max - min;
    const float count = static_cast<float>(reaches_.size());
    const float even = std::sqrt(size.x * size.y / count), side = sides / (2 * count);
    cellSize_ = std::max({even, side, size.x / kMostCellsAcross, size.y / kMostCellsAcross, kMargin});
    origin_ = min;
    columns_ = std::clamp(static_cast<int>(size.x / cellSize_) + 1, 1, kMostCellsAcross);
    rows_ = std::clamp(static_cast<int>(size.y / cellSize_) + 1, 1, kMostCellsAcross);
    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);

    // Counted, summed into starts, then placed: each cell's run keeps the list's order. The grid's size changes as the
    // sea spreads and gathers, so room is made for the largest at once.
    constexpr size_t kMostCells = static_cast<size_t>(kMostCellsAcross) * kMostCellsAcross;
    starts_.reserve(kMostCells + 1);
    lastFish_.reserve(kMostCells);
    starts_.assign(cells + 1, 0);
    lastFish_.assign(cells, kNoFish);
    for (Reach& reach : reaches_) {
        FindCells(reach);
        ForEachCell(reach, [&](size_t cell) {
            if (std::exchange(lastFish_[cell], reach.fish) != reach.fish) ++starts_[cell + 1];
        });
    }
    for (size_t cell = 0; cell < cells; ++cell) starts_[cell + 1] += starts_[cell];
    const size_t total = starts_.back();
    if (total > entries_.capacity()) entries_.reserve(2 * total);  // Room to spare for a sea that spreads.
    entries_.resize(total);
    lastFish_.assign(cells, kNoFish);
    for (const Reach& reach : reaches_) {
        ForEachCell(reach, [&](size_t cell) {
            if (std::exchange(lastFish_[cell], reach.fish) == reach.fish) return;
            entries_[starts_[cell]++] = reach.fish;
        });
    }
    // Placing has moved each start on to the next cell's: shift them back.
    for (size_t cell = cells; cell > 0; --cell) starts_[cell] = starts_[cell - 1];
    starts_[0] = 0;
}

std::span<const uint32_t> FishGrid::Near(Vec2 point) const {
    const int column = CellOf(point.x, origin_.x, columns_), row = CellOf(point.y, origin_.y, rows_);
    if (column < 0 || row < 0) return {};
    const size_t cell = static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    return std::span(entries_).subspan(starts_[cell], starts_[cell + 1] - starts_[cell]);
}

int FishGrid::CellOf(float position, float origin, int cells) const {
    const float place = std::floor((position - origin) / cellSize_);
    if (!(place >= 0) || place >= static_cast<float>(cells)) return -1;
    return static_cast<int>(place);
}

void FishGrid::FindCells(Reach& reach) const {
    const auto clamped = [&](float position, float origin, int cells) {
        const float place = std::floor((position - origin) / cellSize_);
        return static_cast<int>(std::clamp(place, 0.f, static_cast<float>(cells - 1)));
    };
    reach.left = clamped(reach.min.x, origin_.x, columns_);
    reach.right = clamped(reach.max.x, origin_.x, columns_);
    reach.bottom = clamped(reach.min.y, origin_.y, rows_);
    reach.top = clamped(reach.max.y, origin_.y, rows_);
}

template <class Visit>
void FishGrid::ForEachCell(const Reach& reach, Visit visit) const {
    for (int row = reach.bottom; row <= reach.top; ++row)
        for (int column = reach.left; column <= reach.right; ++column)
            visit(static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column));
}

}  // namespace Fish
