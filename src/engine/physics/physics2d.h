#pragma once

#include <vector>

#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;

/// What a collider is told of another that it has met or left. It is the receiver's view: `otherCollider` is its
/// own, `collider` the one it met.
struct Collision2D {
    static void Describe(Class<Collision2D>& c);

    Ref<Collider2D> collider, otherCollider;
    /// The other's body; empty when it is a collider without one.
    Ref<Rigidbody2D> rigidbody;
    /// Where they touch, in world units; none when they part.
    std::vector<Vec2> points;
    /// Points from the receiver's collider towards the other.
    Vec2 normal;
};

/// What a component implements to hear of the colliders on its node meeting others. The calls come right after the
/// fixed step that found the change, one pair at a time.
class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    /// One of the two is a trigger, which is met but not pushed.
    virtual void OnTriggerEnter2D(const Ref<Collider2D>& /*other*/) {}
    virtual void OnTriggerExit2D(const Ref<Collider2D>& /*other*/) {}
};

/// The flat world in which 2D bodies move, stepped at the fixed step. World units are metres to it.
class Physics2D {
public:
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
};

/// A body that the 2D world moves. It carries the colliders of its node, and moves the node in x, y and the angle
/// around z; the node may also be moved by hand, which puts the body there.
class Rigidbody2D : public Component {
public:
    enum class BodyType : uint8_t {
        Dynamic,    // Falls, and is pushed.
        Kinematic,  // Moves only at its velocity.
        Static,
    };

    static void Describe(Class<Rigidbody2D>& c);

    /// In world units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;

private:
    friend class World2D;

    void OnEnable() override;
    void OnDisable() override;

    b2Body* body_ = nullptr;
    Vec2 velocity_;  ///< Until there is a body.
};

/// A shape on a node, fixed to the node's `Rigidbody2D`; without one it stands still where its node is. It is
/// sized by the node's scale when it is made.
class Collider2D : public Component {
public:
    static void Describe(Class<Collider2D>& c);

    /// The body it rides on: its node's, or one that it made for itself.
    Ref<Rigidbody2D> AttachedRigidbody() const;

    /// From the node's origin, in its units.
    Vec2 offset;
    /// Others pass through it, and are told that they entered.
    bool isTrigger = false;

private:
    friend class World2D;

    void OnEnable() override;
    void OnDisable() override;
    virtual b2Fixture* AddShape(b2Body& body, Vec2 scale) = 0;

    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  ///< When the node has no body.
};

/// A rectangle along its node's axes.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Class<BoxCollider2D>& c);

    Vec2 size{1, 1};

private:
    b2Fixture* AddShape(b2Body& body, Vec2 scale) override;
};

/// A disc; its radius follows the larger of the node's two scales.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Class<CircleCollider2D>& c);

    float radius = 0.5f;

private:
    b2Fixture* AddShape(b2Body& body, Vec2 scale) override;
};

void RegisterPhysics2D();

}  // namespace engine
