/*
 * Joins a fish's parts into one object for the rest of the game: movement goes on to the
 * controller, strokes and effects to the view, hit tests to the colliders and marks to the
 * controller's anchors. Init has to come first, since it fills in the ids and raises isAlive. Die
 * lowers isAlive, so that no hit test passes while the node lingers for its death to play. The hit
 * tests also depend on isInScreen, which the controller keeps.
 */
#include "plugin/battle/field/fish/fish_node.h"

#include "engine/scene/registry.h"
#include "plugin/battle/field/fish/fish_anchor.h"
#include "plugin/battle/field/fish/fish_collider.h"
#include "plugin/battle/field/fish/fish_controller.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/table/die_reason.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/messages/items.h"

// A skill may take a fish's view away and destroy it while the node still lives.
namespace Fish {
namespace {

// A kill with the view's default wriggleTime takes 0.8 + 0.4 = 1.2 seconds to wriggle and fade,
// well within this. A wriggleTime above 2.6 would lose the end of its fade when the node goes.
constexpr float kDeathSeconds = 3;

// Args is deduced from the method and from the values alike, so the two must match exactly, as the
// bool of SetLockMark does. Empty places in the anchor list are skipped.
template <class... Args>
void ForEachAnchor(const Ref<FishController>& controller, void (FishAnchor::*method)(Args...), Args... args) {
    if (!controller) return;
    for (const Ref<FishAnchor>& anchor : controller->anchors)
        if (anchor) (*anchor.*method)(args...);
}

}  // namespace

// The ids and isAlive are read-only here because Init and Die are what set them.
void FishNode::Describe(Class<FishNode>& c) {
    c.Field("zDepth", &FishNode::zDepth)
        .Field("controller", &FishNode::controller)
        .Field("fishView", &FishNode::fishView)
        .Field("colliders", &FishNode::colliders)
        .ReadOnlyField("fishResId", &FishNode::fishResId)
        .ReadOnlyField("fishId", &FishNode::fishId)
        .ReadOnlyField("isAlive", &FishNode::isAlive)
        .Method("GetAnchor", &FishNode::GetAnchor)
        .Method("CalcNextPosition", &FishNode::CalcNextPosition);
}

// The controller goes first: it may throw, and then isAlive is not raised. Its isInScreen is also
// read right after, to tell the view whether to pose its bones. Both parts must be set by now, as
// neither is checked.
void FishNode::Init(const FishWave& wave) {
    fishResId = wave.fishResId;
    fishId = wave.fishId;
    controller->Init(wave, colliders);
    fishView->Init(fishResId, fishId, wave.enterTime, wave.frozenTime, wave.pathId);
    fishView->SetSeen(controller->isInScreen);
    isAlive = true;
}

// The whole sea is restacked whenever a fish joins it, and most fish keep their slice: moving a view to where it
// stands would only make its subtree's poses stale.
void FishNode::SetZ(float z) {
    if (!fishView) return;
    const Ref<Node>& view = fishView->GetNode();
    const Vec3 stacked{0, 0, z};
    // A view that hangs under another parent is left alone, since its local position no longer
    // counts from this fish's root.
    if (view->Parent() == GetNode() && view->LocalPosition() != stacked) view->SetLocalPosition(stacked);
}

bool FishNode::IsInScreen() const { return controller && controller->isInScreen; }

// Asks the colliders in list order and stops at the first hit. Empty places are skipped, and a
// fish without colliders is never hit.
template <class Test>
bool FishNode::AnyCollider(Test test) const {
    if (!isAlive || !IsInScreen()) return false;
    for (const Ref<FishCollider>& collider : colliders)
        if (collider && test(*collider)) return true;
    return false;
}

bool FishNode::CheckCollision(Vec3 ptView) const {
    return AnyCollider([&](const FishCollider& collider) { return collider.CheckCollision(ptView); });
}

bool FishNode::CheckCollision(Vec2 ptA, Vec2 ptB, float width) const {
    return AnyCollider([&](const FishCollider& collider) { return collider.CheckCollision(ptA, ptB, width); });
}

// Each collider tries the perspective ray first and the orthographic one only if that misses, so a
// hit by either is enough.
bool FishNode::CheckCollision(const Ray& rayOrthographic, const Ray& rayPerspective) const {
    return AnyCollider([&](const FishCollider& collider) {
        return collider.CheckCollisionRayPerspective(rayPerspective) ||
               collider.CheckCollisionRayOrthographic(rayOrthographic);
    });
}

// Measures from the root's position in x and y, not from the colliders. Both sides are squared,
// which saves a root: for a radius of 5 pass 25, and a fish at an offset of (3, 4) is just out of
// range, as 25 < 25 fails.
bool FishNode::CheckInRange(Vec2 ptWorld, float radiusSquared) const {
    return isAlive && IsInScreen() && (GetNode()->WorldPosition().xy() - ptWorld).SqrLength() < radiusSquared;
}

Vec2 FishNode::GetAnchor() const { return controller ? controller->GetAnchor() : Vec2(); }

Vec2 FishNode::CalcNextPosition(float time) const { return controller ? controller->CalcNextPosition(time) : Vec2(); }

void FishNode::SetLockMark(bool isAnim) { ForEachAnchor(controller, &FishAnchor::SetLockMark, isAnim); }
void FishNode::ClearLockMark() { ForEachAnchor(controller, &FishAnchor::ClearLockMark); }
void FishNode::SetMatchMark() { ForEachAnchor(controller, &FishAnchor::SetMatchMark); }
void FishNode::ClearMatchMark() { ForEachAnchor(controller, &FishAnchor::ClearMatchMark); }
void FishNode::SetTargetMark() { ForEachAnchor(controller, &FishAnchor::SetTargetMark); }
void FishNode::ClearTargetMark() { ForEachAnchor(controller, &FishAnchor::ClearTargetMark); }

// The event goes out even when the view is gone, only the tint is left out.
void FishNode::OnBulletHit() {
    if (fishView) fishView->PlayHit();
    EventCenter::Trigger(Events::EVT_FISH_NODE_BULLET_HIT, fishId);
}

void FishNode::Freeze() {
    StopMove();
    if (fishView) fishView->SetFrozen(true);
}

// Stops the path alone. The view's pace stays as it is, so the strokes go on, whereas Freeze halts
// them too.
void FishNode::StopMove() { controller->Freeze(); }

// Ends both Freeze and StopMove. After a mere StopMove the view is already at its normal pace, so
// setting it again changes nothing.
void FishNode::Unfreeze(double frozenTime, double unfrozenTime) {
    GetNode()->SetActive(true);
    controller->Unfreeze(frozenTime, unfrozenTime);
    if (fishView) fishView->SetFrozen(false);
}

// isAlive falls before the controller and the view play the death, so the fish can't be hit during
// it. The event is triggered ahead of Destroy, and an EXIT, which has no death to show, gets no
// delay.
void FishNode::Die(int reason, int seatId, const CommonItems& items, float dirx, float diry) {
    ClearLockMark();
    ClearMatchMark();
    ClearTargetMark();
    isAlive = false;
    controller->Die(reason, dirx, diry);
    if (fishView) fishView->PlayDeath(reason);
    EventCenter::Trigger(Events::EVT_FISH_NODE_DESTROY, fishId, reason, seatId, items);
    Destroy(GetNode(), reason == DieReason::EXIT ? 0 : kDeathSeconds);
}

}  // namespace Fish
