#pragma once

#include <cmath>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Collider;
}

namespace Fish {

/// One of a fish's hit shapes, in world units. Each kind answers some of the tests, and misses in the others.
class FishCollider : public Component {
public:
    virtual bool CheckCollision(Vec3 /*ptWorld*/) const { return false; }
    virtual bool CheckCollisionRayOrthographic(const Ray& /*ray*/) const { return false; }
    virtual bool CheckCollisionRayPerspective(const Ray& /*ray*/) const { return false; }
    virtual bool CheckCollision(Vec2 /*ptA*/, Vec2 /*ptB*/, float /*width*/) const { return false; }
    /// How far from its node's world position, across the screen, a point may hit it; below 0 when none does.
    virtual float PointReach() const { return -1; }
};

/// A box that turns with its node. It takes the node's scale once, when it is created.
class FishColliderBox : public FishCollider {
public:
    static void Describe(Class<FishColliderBox>& c);

    bool CheckCollision(Vec3 ptWorld) const override;
    bool CheckCollision(Vec2 ptA, Vec2 ptB, float width) const override;
    float PointReach() const override;

    Vec3 size;

private:
    void OnCreate() override;

    Vec3 half_;
    float sqrDistMax_ = 0, sqrDistMaxXY_ = 0, sqrDistMin_ = 0;
};

/// A circle around its node. It takes the node's scale once, when it is created.
class FishColliderCircle : public FishCollider {
public:
    static void Describe(Class<FishColliderCircle>& c);

    bool CheckCollision(Vec3 ptWorld) const override;
    /// Ignores the width.
    bool CheckCollision(Vec2 ptA, Vec2 ptB, float width) const override;
    float PointReach() const override { return std::abs(worldRadius_); }

    float radius = 0;

private:
    void OnCreate() override;

    float worldRadius_ = 0;
};

/// A solid that the main camera's rays hit.
class FishColliderOrthographic : public FishCollider {
public:
    static void Describe(Class<FishColliderOrthographic>& type);

    bool CheckCollisionRayOrthographic(const Ray& ray) const override;

    Ref<Collider> c;
};

/// A solid that the perspective camera's rays hit.
class FishColliderPerspective : public FishCollider {
public:
    static void Describe(Class<FishColliderPerspective>& type);

    bool CheckCollisionRayPerspective(const Ray& ray) const override;

    Ref<Collider> c;
};

}  // namespace Fish
