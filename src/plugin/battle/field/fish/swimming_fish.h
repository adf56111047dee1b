#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "plugin/battle/paths/fish_type.h"
#include "plugin/core/prelude.h"

namespace engine {
class Node;
}

namespace Fish {

class FishController;
class Path;

/// One of a fish's hit shapes, as the hit test's grid sees it: a centre and how far from it a point may hit.
struct SwimHit {
    Vec3 local;   ///< The centre on the fish's node, where the collider stands.
    Vec3 placed;  ///< The same centre in the space of the fish's parent, as the pass that moved the fish left it.
    float reach = 0;
};

/// Where a fish stands on its path, in plain numbers.
struct SwimState {
    static constexpr size_t kMostHits = 2;
    /// The fish's colliders are read from their own nodes.
    static constexpr uint8_t kHitsOnNodes = 0xff;

    FishController* owner = nullptr;  ///< Null once the fish has gone, until the pass that is under way is over.
    engine::Node* node = nullptr;     ///< The owner's node, which lives as long as the owner.
    const Path* path = nullptr;       ///< Held by the owner.
    int64_t beginMovingTick = 0;      ///< When the fish was, or will be, at the start of its path.
    int64_t beginFastTick = 0;        ///< When it began to flee; 0 while it doesn't.
    Vec2 head, tail;                  ///< Its last two positions.
    float prevRotation = 0;
    /// The last sample that it passed: the next search for its place on the path starts there.
    uint32_t sample = 1;
    /// Where its edge points stand on its node, while they hang from it and are no more than these: the screen check
    /// then places them by the node's world pose alone. 0 when they are read from their own nodes.
    uint8_t edgeCount = 0;
    std::array<Vec3, 5> edges;
    /// Its colliders that a point can hit, while they hang from its node and are no more than these; else
    /// `kHitsOnNodes`.
    uint8_t hitCount = 0;
    std::array<SwimHit, kMostHits> hits;
    /// The parent in whose space the pass last placed the hits, and the pass that did: they hold while the fish
    /// moves, since nothing else moves its node then.
    const engine::Node* placedIn = nullptr;
    uint32_t placedAt = 0;
    int fishId = 0;
    FishType::MoveType moveType = FishType::MoveType::TurnAndRotate;
    bool turnsArt = false;  ///< It isn't an ordinary fish: its art is turned upright when it faces the other way.
    bool moving = false;    ///< As its owner's `isMoving`.
    bool running = false;   ///< Its owner is enabled and active, so that it would be updated.
    bool started = false;   ///< Its owner has started, as a component does before its first update.
    bool seen = false;      ///< As its owner's `isInScreen`.
    bool inSea = false;     ///< It is alive in a table's sea, where bullets can hit it.
};

/// The path state of every fish that swims, side by side in one array, and the pass that moves them all once a frame:
/// after the components' updates, in the order in which the fish came.
class SwimmingFish {
public:
    /// A place for a new fish; the index stays its own until `Leave`, or until `Compact` tells the owner otherwise.
    static uint32_t Join(FishController* owner);
    static void Leave(uint32_t index);
    static SwimState& At(uint32_t index) { return States()[index]; }
    /// Every place, in the order in which the fish came; a place whose `owner` is null is empty.
    static std::span<const SwimState> All() { return States(); }
    /// Counts the passes: hits placed by the latest pass carry its number.
    static uint32_t Passes() { return passes_; }

private:
    static std::vector<SwimState>& States();
    static void StepAll();
    static void Compact();
    /// Asks the processor for what moving the fish at that place reads and writes, in two steps: what the place
    /// points to, and then what that points to.
    static void Prefetch(const SwimState& swim);
    static void PrefetchPath(const SwimState& swim);

    static inline bool hasGaps_ = false;
    static inline uint32_t passes_ = 0;
};

}  // namespace Fish
