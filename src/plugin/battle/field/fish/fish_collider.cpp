/*
 * Answers whether points, thick lines and rays hit a fish. The box and the circle work out their
 * world sizes in `OnCreate` and later read just the node's position and rotation, so a change of
 * size, radius or scale after that has no effect. Their point tests compare squared distances
 * across the screen. The two ray shapes pass the ray to an engine collider and miss when they have
 * none.
 */
#include "plugin/battle/field/fish/fish_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "plugin/core/util/utils.h"

namespace Fish {

void FishColliderBox::Describe(Class<FishColliderBox>& c) {
    c.Base<FishCollider>().Field("size", &FishColliderBox::size);
}

// Half sizes of 2, 1 and 1 give an outer square of 4 + 1 + 1 = 6, a flat one of 5 and an inner one
// of 2. An offset of (0, 1.2) then hits by the inner circle, as 1.44 is below 2, though the face
// is at 1.
void FishColliderBox::OnCreate() {
    half_ = GetNode()->WorldScale() * size / 2;
    const float shortest = std::min({half_.x, half_.y, half_.z});
    sqrDistMax_ = half_.SqrLength();
    sqrDistMaxXY_ = half_.xy().SqrLength();
    sqrDistMin_ = 2 * shortest * shortest;
}

// The inner circle reaches a little beyond the box's nearest faces, which errs on the player's side.
bool FishColliderBox::CheckCollision(Vec3 ptWorld) const {
    const Vec2 offset = ptWorld.xy() - GetNode()->WorldPosition().xy();
    if (offset.SqrLength() > sqrDistMax_) return false;
    if (offset.SqrLength() <= sqrDistMin_) return true;
    // Turning the offset back brings it into the box's own axes. A box tilted out of the screen
    // gives it a depth too, which is not tested when the box has none.
    const Vec3 local = GetNode()->WorldRotation().Inverse() * Vec3(offset);
    return std::abs(local.x) < half_.x && std::abs(local.y) < half_.y && (half_.z <= 0 || std::abs(local.z) < half_.z);
}

float FishColliderBox::PointReach() const { return std::sqrt(sqrDistMax_); }

bool FishColliderBox::CheckCollision(Vec2 ptA, Vec2 ptB, float width) const {
    const Vec2 center = GetNode()->WorldPosition().xy();
    const Vec2 along = (ptB - ptA).Normalized();
    const float pastA = (center - ptA).Dot(along), pastB = (center - ptB).Dot(along);
    // By Pythagoras: the squared way to the centre less the part along the line. The signs below
    // differ when the point of the line nearest the centre lies between A and B. The box's
    // rotation plays no part here.
    const float sqrDistToLine = (center - ptA).SqrLength() - pastA * pastA;
    return sqrDistToLine < width * width + sqrDistMaxXY_ && (pastA >= 0) != (pastB >= 0);
}

void FishColliderCircle::Describe(Class<FishColliderCircle>& c) {
    c.Base<FishCollider>().Field("radius", &FishColliderCircle::radius);
}

// The x scale alone counts, so the shape stays a circle on an unevenly scaled node.
void FishColliderCircle::OnCreate() { worldRadius_ = radius * GetNode()->WorldScale().x; }

bool FishColliderCircle::CheckCollision(Vec3 ptWorld) const {
    return (ptWorld.xy() - GetNode()->WorldPosition().xy()).SqrLength() <= worldRadius_ * worldRadius_;
}

// The segment must cross the diameter that stands square to it.
bool FishColliderCircle::CheckCollision(Vec2 ptA, Vec2 ptB, float) const {
    const Vec2 center = GetNode()->WorldPosition().xy();
    const Vec2 along = (ptB - ptA).Normalized();
    // For a segment along (1, 0) and a radius of 2, the diameter runs from 2 below the centre to 2
    // above it.
    const Vec2 across = Vec2{along.y, -along.x} * worldRadius_;
    return Utils::GetIntersectPoint(ptA, ptB, center + across, center - across).has_value();
}

void FishColliderOrthographic::Describe(Class<FishColliderOrthographic>& type) {
    type.Base<FishCollider>().Field("c", &FishColliderOrthographic::c);
}

bool FishColliderOrthographic::CheckCollisionRayOrthographic(const Ray& ray) const { return c && c->Raycast(ray); }

void FishColliderPerspective::Describe(Class<FishColliderPerspective>& type) {
    type.Base<FishCollider>().Field("c", &FishColliderPerspective::c);
}

bool FishColliderPerspective::CheckCollisionRayPerspective(const Ray& ray) const { return c && c->Raycast(ray); }

}  // namespace Fish
