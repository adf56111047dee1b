#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "plugin/core/prelude.h"

// What the big skills' effects share: aiming from a muzzle, runs from edge to edge of the view, and the panels that
// name a seat's skill and show its win.
namespace engine {
class Node;
}

namespace Fish::SkillEffects {

/// The gold that a win display credits, and the seat's other displays.
inline constexpr int kGoldItem = 101;
/// How far a seat's title panel stands from its muzzle, towards the middle.

/// A shot from a seat's muzzle towards a UI point.
struct Aim {
    Vec2 firePoint;
    Vec2 direction;      ///< Of unit length.
    float angle = 0;     ///< From the cannon's axis to the aim, counter-clockwise, in degrees.
    float rotation = 0;  ///< Of a sprite that points along +y, as the seat is drawn.
};
Aim AimAt(int seatId, Vec2 point);

/// One straight run across the view at a constant speed, from a point to where the ray leaves the view.
struct EdgeRun {
    Vec2 prevPoint, nextPoint;  // UI points.
    Vec2 moveDir;
    int64_t prevCollideTick = 0, nextCollideTick = 0;  // Milliseconds of `Utils::Tick`.

    /// Starts the next run at `from`, where the last one ended. `speed` is in design units a millisecond.
    void Plan(Vec2 from, float speed);
    /// 0 at the start, 1 at the edge.
    float Progress(int64_t now) const;
    bool HasArrived(int64_t now) const { return now >= nextCollideTick; }
    /// The UI length of the run.
    float Length() const { return (nextPoint - prevPoint).Length(); }
};

/// Which sides of the view a point lies on: the direction flips along those axes.
struct EdgeContact {
    bool side = false;  ///< Left or right.
    bool topBottom = false;
};
EdgeContact TouchesEdge(Vec2 uiPoint);

/// The client that aims and reports for a seat: the local player's, or the host of its robot.
bool IsOwner(int seatId);

/// A seat's title panel: at its muzzle, moved towards the middle of the table.
Ref<Node> LoadTitlePanel(const Ref<Node>& parent, std::string_view prefabName, int seatId);
/// A win display where `panel` stood, showing the gain; it also becomes the facade's latest display.
Ref<Node> LoadTurntable(const Ref<Node>& parent, std::string_view prefabName, Vec2 at, int64_t gain);

/// The fish ids in a square of sample points around a UI point; nothing without a networked table.
std::vector<int> FishesAround(Vec2 uiPoint, float radius, float interval);

/// Moves a fish's model under `parent`, where it stays drawn as it was, and gives its node.
Ref<Node> TakeFishModel(int fishId, const Ref<Node>& parent);

}  // namespace Fish::SkillEffects
