#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct SwimState;

/// The broad phase of the bullets' hit test: where each fish can be hit, sorted into the cells of a grid laid over
/// them, so that a point is tested only against the fish that may hold it. It keeps its storage from one filling to
/// the next, so that a sea of a steady size costs no allocation.
class FishGrid {
public:
    /// Takes the fish that can be hit now: those alive in the sea and on the screen, by the reach of their colliders.
    /// Where the pass that moved a fish has placed its colliders, their nodes are left unread.
    void Fill(std::span<const SwimState> fish);
    /// The places in the list last filled of the fish that a point there may hit, in ascending order.
    std::span<const uint32_t> Near(Vec2 point) const;

private:
    struct Reach {
        uint32_t fish;
        Vec2 min, max;
        int left = 0, right = 0, bottom = 0, top = 0;  // The cells that it covers, once the grid is laid.
    };

    void Add(uint32_t fish, Vec2 center, float reach);
    int CellOf(float position, float origin, int cells) const;
    void FindCells(Reach& reach) const;
    template <class Visit>
    void ForEachCell(const Reach& reach, Visit visit) const;

    std::vector<Reach> reaches_;
    std::vector<uint32_t> starts_;    // Of each cell's run in `entries_`, and the end of the last.
    std::vector<uint32_t> entries_;   // Places in the list, cell by cell.
    std::vector<uint32_t> lastFish_;  // The fish last counted in each cell, so that one with several colliders
                                      // is listed there once.
    Vec2 origin_;
    float cellSize_ = 1;
    int columns_ = 0, rows_ = 0;
};

}  // namespace Fish
