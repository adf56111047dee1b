/*
 * Keeps a node's place, size and anchors, and derives its matrix and rectangles from them. Setters
 * write the stored values and end in InvalidatePose, which marks the node and raises a change
 * counter without computing anything. LocalToWorld later rebuilds the cached matrix on demand,
 * going up through the parents first. Positions and sizes are stored relative to the parent's
 * rectangle, so a change to the parent's size or pivot can also move its children.
 */
#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

void Node::InvalidatePose() {
    poseChanged_ = true;
    ++poseChanges_;
}

// A matching counter means that no pose change has been counted since the last check, so the
// parents need no visit. Otherwise the node recomputes only if it was changed itself or its
// parent's matrix carries a new stamp. When an unrelated node moves, just checkedAt_ is updated.
const Mat4& Node::LocalToWorld() const {
    if (checkedAt_ == poseChanges_) return localToWorld_;
    const Node* parent = parent_.Peek();
    const Mat4* outer = parent ? &parent->LocalToWorld() : nullptr;
    // Read after the parent's LocalToWorld, which may have just renewed this stamp.
    const uint64_t outerStamp = parent ? parent->worldStamp_ : 0;
    if (poseChanged_ || outerStamp != parentStampSeen_) {
        const Mat4 local = Mat4::Pose(LocalPosition(), rotation_, scale_);
        localToWorld_ = outer ? *outer * local : local;
        parentStampSeen_ = outerStamp;
        // A fresh stamp tells the children that the matrix they multiplied by is outdated.
        worldStamp_ = ++worldStamps_;
        poseChanged_ = false;
    }
    checkedAt_ = poseChanges_;
    return localToWorld_;
}

// The point that anchored_ is measured from, relative to the parent's pivot. With a parent 100
// wide, its pivot at 0.5 and both anchors at 1, x is 100 * (1 - 0.5) = 50. If the anchors differ,
// pivot_ picks the point between them.
Vec2 Node::AnchorPoint() const {
    const Node* parent = parent_.Peek();
    if (!parent) return {};
    Vec2 size = parent->Size();
    if (size.x == 0 && size.y == 0) return {};
    return size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent->pivot_);
}

Vec3 Node::LocalPosition() const { return anchored_ + AnchorPoint(); }

// Inverse of LocalPosition. Only the distance from the anchor point is kept, so the node follows
// when that point moves later.
void Node::SetLocalPosition(Vec3 position) {
    anchored_ = position - AnchorPoint();
    InvalidatePose();
}

void Node::SetLocalRotation(const Quat& rotation) {
    rotation_ = rotation;
    InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    InvalidatePose();
}

Vec3 Node::WorldPosition() const {
    const float* matrix = LocalToWorld().m.data();
    return {matrix[12], matrix[13], matrix[14]};
}

void Node::SetWorldPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

// Undoes the poses one by one, which is cheaper and more exact than inverting their product.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    Vec3 point = rotation_.Inverse() * ((parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - LocalPosition());
    // An axis scaled to zero has no inverse, so its coordinate becomes 0 instead of a division by
    // zero.
    auto unscaled = [](float value, float scale) { return scale != 0 ? value / scale : 0; };
    return {unscaled(point.x, scale_.x), unscaled(point.y, scale_.y), unscaled(point.z, scale_.z)};
}

Quat Node::WorldRotation() const { return parent_ ? parent_->WorldRotation() * rotation_ : rotation_; }

// Taking the parent's rotation off on the left makes WorldRotation, which multiplies it back on
// the left, return the given rotation.
void Node::SetWorldRotation(const Quat& rotation) {
    SetLocalRotation(parent_ ? parent_->WorldRotation().Inverse() * rotation : rotation);
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

// anchored_ and sizeDelta_ stay as they are, so under a parent with a size the node may move or
// stretch.
void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    InvalidatePose();
}

// The children's AnchorPoint reads this pivot, so their matrices depend on it as well as this
// node's own.
void Node::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    InvalidatePose();
}

void Node::SetAnchoredPosition(Vec2 position) {
    anchored_ = {position, anchored_.z};
    InvalidatePose();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    InvalidatePose();
}

// With differing anchors, sizeDelta_ is added to the span between them: a parent 200 wide, anchors
// 0 and 1 and a delta of -20 give 180. SetSize solves the same sum for the delta, 180 - 200 = -20.
Vec2 Node::Size() const {
    if (anchorMin_ == anchorMax_ || !parent_) return sizeDelta_;
    return parent_->Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void Node::SetSize(Vec2 size) { SetSizeDelta(parent_ ? size - parent_->Size() * (anchorMax_ - anchorMin_) : size); }

Vec2 Node::OffsetMin() const { return anchored_.xy() - sizeDelta_ * pivot_; }

Vec2 Node::OffsetMax() const { return OffsetMin() + sizeDelta_; }

// Inverse of OffsetMin and OffsetMax. sizeDelta_ must be set first, because the anchored position
// is computed from it: min 20, max 0 and pivot 0.5 give a delta of -20 and a position of 10. The
// call also invalidates the pose for both changes.
void Node::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

// The origin is the pivot: a size of 100 by 50 with a pivot of 0.5 on both axes gives {-50, -25,
// 100, 50}.
Rect Node::LocalRect() const {
    Vec2 size = Size();
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

// Upright bounds of the four transformed corners. All four are needed, since after a rotation any
// of them can be the outermost.
Rect Node::WorldRect() const {
    Rect local = LocalRect();
    Vec2 min = ToWorld(local.Min()).xy(), max = min;
    for (Vec2 corner : {Vec2{local.x, local.Max().y}, Vec2{local.Max().x, local.y}, local.Max()}) {
        Vec3 point = ToWorld(corner);
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::Between(min, max);
}

}  // namespace engine
