/*
 * Moves, turns and scales a node by interpolation. `StartWithTarget` reads the node's current pose
 * and derives the difference to cover; `Update` then sets start plus eased difference. The
 * variants with a fixed goal reuse the relative ones or the reverse, calling the base start first
 * because their own difference needs the start value it stores.
 */
#include "plugin/core/actions/pose_actions.h"

namespace Fish {

ActionPtr GActionMoveBy::Clone() const { return std::make_shared<GActionMoveBy>(duration, deltaPosition); }

void GActionMoveBy::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    startPosition = previousPosition = node->LocalPosition();
}

void GActionMoveBy::Update(float t) {
    if (!target) return;
    // Shifts the start by whatever others moved the node since the last update. If this action
    // left it at x = 4 and it now stands at 6, the rest of the path shifts by 2.
    startPosition += target->LocalPosition() - previousPosition;
    previousPosition = startPosition + deltaPosition * Eased(t);
    target->SetLocalPosition(previousPosition);
}

void GActionMoveTo::StartWithTarget(const Ref<Node>& node) {
    GActionMoveBy::StartWithTarget(node);
    deltaPosition = endPosition - startPosition;
}

void GActionMoveTo::Update(float t) {
    GActionMoveBy::Update(t);
    // Shifts by others and rounding would otherwise leave the node beside the point.
    if (t == 1 && target) target->SetLocalPosition(endPosition);
}

Vec3 GActionBezierTo::Bezier(float e) const {
    const auto between = [e](Vec3 a, Vec3 b) { return a * (1 - e) + b * e; };
    const Vec3 middle = between(control1, control2);
    // Repeated halving of the cubic into linear blends: for 0, 0, 8, 8 on one axis and e = 0.5,
    // the blends are 0, 4, 8, then 2 and 6, then 4.
    return between(between(between(startPosition, control1), middle), between(middle, between(control2, endPosition)));
}

void GActionBezierTo::Update(float t) {
    if (target) target->SetLocalPosition(Bezier(Eased(t)));
}

void GActionRotateBy::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    startAngle = node->LocalEuler().z;
}

void GActionRotateBy::Update(float t) {
    if (target) target->SetLocalEuler({0, 0, startAngle + Eased(t) * deltaAngle});
}

void GActionRotateTo::StartWithTarget(const Ref<Node>& node) {
    GActionRotateBy::StartWithTarget(node);
    deltaAngle = endAngle - startAngle;
    // From 10 to 350 the difference is 340, which becomes -20. At most one full turn is corrected.
    if (deltaAngle > 180) deltaAngle -= 360;
    if (deltaAngle < -180) deltaAngle += 360;
}

void GActionScaleTo::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    startScale = node->LocalScale();
    delta = endScale - startScale;
}

void GActionScaleTo::Update(float t) {
    if (target) target->SetLocalScale(startScale + delta * Eased(t));
}

void GActionScaleBy::StartWithTarget(const Ref<Node>& node) {
    GActionScaleTo::StartWithTarget(node);
    // Replaces the difference that the base computed: scale 2 with factor 3 must end at 6, so the
    // difference is 4, not 1.
    delta = startScale * endScale - startScale;
}

}  // namespace Fish
