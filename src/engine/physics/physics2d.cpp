/*
 * Runs a Box2D world and keeps its bodies and the scene's nodes in step. Components create or drop
 * bodies as they are enabled and disabled, while fixtures wait for the next fixed step. That step
 * builds missing fixtures, takes over poses changed by hand, simulates, writes poses back to the
 * nodes and then tells the contact handlers. Contacts are queued while Box2D is at work, because
 * its world may not be changed from inside its callbacks.
 */
#include "engine/physics/physics2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// A node that has moved by less than this since the world put it there has not been moved by hand.
constexpr float kMovedBy = 1e-5f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The nodes' angles are in degrees, Box2D's in radians.
float AngleOf(const Node& node) { return node.WorldEuler().z * kDegToRad; }

Vec2 PlanarScale(const Node& node) {
    const Vec3 scale = node.WorldScale();
    // Without the signs, a node mirrored by a negative scale still gives its shapes a positive
    // size.
    return {std::abs(scale.x), std::abs(scale.y)};
}

template <class T>
std::vector<Ref<T>> AllOn(const Node& node) {
    // The result is a list of its own, so callers can change the components' physics state while
    // they walk it.
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : node.ComponentsView())
        if (auto* one = dynamic_cast<T*>(component.Peek())) found.push_back(one);
    return found;
}

/// A meeting or parting of two fixtures, kept until the world's step is over.
struct ContactEvent {
    bool begins;
    Ref<Collider2D> a, b;
    // Filled, like the normal, only when two solid fixtures meet.
    std::vector<Vec2> points;
    Vec2 normal;  ///< From a towards b.
};

}  // namespace

/// The one Box2D world, and what ties its bodies to nodes.
class World2D final : public b2ContactListener {
public:
    static World2D& Get() {
        static auto* world = new World2D;  // Never destroyed: bodies may outlive the program's statics.
        return *world;
    }

    b2Body* MakeBody(const Ref<Node>& node, b2BodyType type, float gravityScale, Vec2 velocity) {
        Wire();
        b2BodyDef definition;
        definition.type = type;
        definition.position = ToB2(node->WorldPosition().xy());
        definition.angle = AngleOf(*node);
        definition.gravityScale = gravityScale;
        definition.linearVelocity = ToB2(velocity);
        b2Body* body = world_.CreateBody(&definition);
        // Starting from the node's present pose keeps FollowNodes from taking a new body for one
        // that was moved by hand.
        placed_[body] = {node, node->WorldPosition().xy(), definition.angle};
        return body;
    }

    // Parting contacts are reported from in here, while the fixtures' colliders still live.
    void DestroyBody(b2Body*& body) {
        if (!body) return;
        // The entry goes first, so that `placed_` never holds a freed body. The caller's pointer
        // is cleared before Box2D runs, and a null one is let through above.
        placed_.erase(body);
        world_.DestroyBody(std::exchange(body, nullptr));
    }

    /// The node's colliders go with it, to come back at the next step on bodies of their own.
    void DropBody(Rigidbody2D& rigidbody) {
        // Box2D frees a body's fixtures along with it, so the pointers to them must be cleared. A
        // null fixture_ is also what makes Build take the collider up again. Colliders on a body
        // of their own are left as they are.
        for (const Ref<Collider2D>& collider : AllOn<Collider2D>(*rigidbody.GetNode()))
            if (!collider->ownBody_) collider->fixture_ = nullptr;
        DestroyBody(rigidbody.body_);
    }

    void Unbuild(Collider2D& collider) {
        // A shared body stays, so just the fixture is taken off it. A collider's own body takes
        // its fixture along when it is destroyed below.
        if (collider.fixture_ && !collider.ownBody_) collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
        collider.fixture_ = nullptr;
        DestroyBody(collider.ownBody_);
    }

    void Track(Collider2D& collider, bool on) {
        Wire();
        // Erasing first keeps a collider from being listed twice when it is tracked again.
        std::erase(colliders_, Ref<Collider2D>(&collider));
        if (on) colliders_.push_back(&collider);
    }

    void Step() {
        // The order matters: new fixtures and poses set by hand must be in the world before it
        // steps, and the nodes must have their new poses before handlers look at them.
        Build();
        FollowNodes();
        world_.Step(FrameClock::kFixedStep, kVelocityIterations, kPositionIterations);
        MoveNodes();
        Deliver();
    }

    void BeginContact(b2Contact* contact) override { Note(*contact, true); }
    void EndContact(b2Contact* contact) override { Note(*contact, false); }

    b2World world_{{0, -9.81f}};

private:
    /// Where the world last left a body's node.
    struct Pose {
        Ref<Node> node;
        Vec2 position;
        float angle;
    };

    // Contacts are reported to this object, through BeginContact and EndContact.
    World2D() { world_.SetContactListener(this); }

    static void StepWorld() { Get().Step(); }
    static void Wire() { Frame::On(Frame::Stage::FixedStep, &World2D::StepWorld); }

    static Collider2D& ColliderOf(b2Fixture& fixture) {
        // Build puts this pointer on each fixture it makes, before a step can bring the fixture
        // into contact.
        return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
    }

    // A collider goes onto its node's body, or onto one of its own, once it is known which.
    void Build() {
        std::erase_if(colliders_, [](const Ref<Collider2D>& collider) { return !collider; });
        // Walks a copy, because a collider that fails is taken off `colliders_` inside the loop.
        for (const Ref<Collider2D>& collider : std::vector(colliders_)) {
            if (collider->fixture_) continue;
            const Ref<Node>& node = collider->GetNode();
            const Ref<Rigidbody2D> rigidbody = node->Get<Rigidbody2D>();
            // A Rigidbody2D that is disabled has no body, so the collider then gets a static one
            // at its node's place.
            b2Body* body = rigidbody && rigidbody->body_ ? rigidbody->body_ : nullptr;
            if (!body) body = collider->ownBody_ = MakeBody(node, b2_staticBody, 0, {});
            b2Fixture* fixture = nullptr;
            if (!Guarded("2D collider", [&] { fixture = collider->AddShape(*body, PlanarScale(*node)); })) {
                // Does nothing when the collider was to ride on the rigidbody's body, since
                // ownBody_ is then null. Being enabled again puts the collider back on the list.
                DestroyBody(collider->ownBody_);
                Track(*collider, false);  // It would fail again at every step.
                continue;
            }
            fixture->SetSensor(collider->isTrigger);
            fixture->GetUserData().pointer = reinterpret_cast<uintptr_t>(collider.Peek());
            collider->fixture_ = fixture;
        }
    }

    // What the program has moved since the last step, the world moves there.
    void FollowNodes() {
        for (auto& [body, pose] : placed_) {
            const Ref<Node>& node = pose.node;
            if (!node) continue;
            const Vec2 position = node->WorldPosition().xy();
            const float angle = AngleOf(*node);
            // A difference of 0.000005 counts as rounding and leaves the body alone; one of 0.01
            // moves it. A moved body keeps its velocity.
            if ((position - pose.position).Length() <= kMovedBy && std::abs(angle - pose.angle) <= kMovedBy) continue;
            body->SetTransform(ToB2(position), angle);
            body->SetAwake(true);  // A sleeping body would keep the contacts of where it was.
        }
    }

    void MoveNodes() {
        for (auto& [body, pose] : placed_) {
            const Ref<Node>& node = pose.node;
            if (!node) continue;
            // A static body follows its node but never moves it.
            if (body->GetType() != b2_staticBody) {
                // The flat world knows nothing of depth or tilt, so the node's z and its angles
                // around x and y are kept.
                node->SetWorldPosition({FromB2(body->GetPosition()), node->WorldPosition().z});
                const Vec3 euler = node->WorldEuler();
                node->SetWorldEuler({euler.x, euler.y, body->GetAngle() * kRadToDeg});
            }
            // Read back, so that rounding in the node's transform does not count as a move by hand.
            pose.position = node->WorldPosition().xy();
            pose.angle = AngleOf(*node);
        }
    }

    // Runs inside Box2D's step or while a body or fixture is being destroyed, so it just records
    // what happened.
    void Note(b2Contact& contact, bool begins) {
        ContactEvent event{begins, &ColliderOf(*contact.GetFixtureA()), &ColliderOf(*contact.GetFixtureB()), {}, {}};
        if (begins && !contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor()) {
            b2WorldManifold manifold;
            contact.GetWorldManifold(&manifold);
            // The manifold's array has a fixed length, and only the first pointCount entries are
            // valid.
            for (int i = 0; i < contact.GetManifold()->pointCount; ++i)
                event.points.push_back(FromB2(manifold.points[i]));
            // Box2D's normal runs from fixture A to fixture B, which matches the order of `a` and
            // `b` in the event.
            event.normal = FromB2(manifold.normal);
        }
        events_.push_back(std::move(event));
    }

    static void Tell(const Ref<Collider2D>& own, const Ref<Collider2D>& other, const ContactEvent& event, bool flip) {
        // An earlier handler may have destroyed one of the two.
        if (!own || !other) return;
        const bool trigger = own->isTrigger || other->isTrigger;
        // Seen from the receiver: the other collider comes first, and the normal is turned round
        // for b, so that it points away from the receiver both times.
        Collision2D collision{other, own, other->GetNode()->Get<Rigidbody2D>(), event.points,
                              flip ? -event.normal : event.normal};
        for (const Ref<Component>& component :
             std::vector(own->GetNode()->ComponentsView().begin(), own->GetNode()->ComponentsView().end())) {
            auto* handler = dynamic_cast<ContactHandler2D*>(component.Peek());
            if (!handler || !component->IsActiveAndEnabled()) continue;
            // Guarded for each handler, so that one that throws does not keep the rest from being
            // told.
            Guarded("Contact handler", [&] {
                if (trigger)
                    event.begins ? handler->OnTriggerEnter2D(other) : handler->OnTriggerExit2D(other);
                else
                    event.begins ? handler->OnCollisionEnter2D(collision) : handler->OnCollisionExit2D(collision);
            });
        }
    }

    // Handlers may move, switch off or destroy what they are told of; what that ends is told after the next step.
    void Deliver() {
        // The queue is emptied before the first call. Contacts that end because of a handler go
        // into the fresh queue and don't disturb this loop.
        for (const ContactEvent& event : std::exchange(events_, {})) {
            Tell(event.a, event.b, event, false);
            Tell(event.b, event.a, event, true);
        }
    }

    // The colliders that are switched on, whether or not they have a fixture yet.
    std::vector<Ref<Collider2D>> colliders_;
    // One entry for each living body: MakeBody adds it and DestroyBody removes it.
    std::map<b2Body*, Pose> placed_;
    std::vector<ContactEvent> events_;
};

Vec2 Physics2D::Gravity() { return FromB2(World2D::Get().world_.GetGravity()); }
void Physics2D::SetGravity(Vec2 gravity) { World2D::Get().world_.SetGravity(ToB2(gravity)); }

void Collision2D::Describe(Class<Collision2D>& c) {
    c.RuntimeField("collider", &Collision2D::collider)
        .RuntimeField("otherCollider", &Collision2D::otherCollider)
        .RuntimeField("rigidbody", &Collision2D::rigidbody)
        .RuntimeField("points", &Collision2D::points)
        .RuntimeField("normal", &Collision2D::normal);
}

void Rigidbody2D::Describe(Class<Rigidbody2D>& c) {
    c.OptionalField("bodyType", &Rigidbody2D::bodyType)
        .OptionalField("gravityScale", &Rigidbody2D::gravityScale)
        .Property("velocity", &Rigidbody2D::Velocity, &Rigidbody2D::SetVelocity);
}

// While there is a body its velocity counts, since the simulation changes it; velocity_ is then
// out of date.
Vec2 Rigidbody2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Kept even without a body, for OnEnable to hand to the next one.
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

// The node's colliders move over to the new body at the next step.
void Rigidbody2D::OnEnable() {
    // Indexed by BodyType, so the order must match the enum's, and a new enumerator needs an entry
    // here.
    static constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    World2D& world = World2D::Get();
    // The type and gravity scale are read here only; a later change to either field takes effect
    // when the component is next enabled.
    body_ = world.MakeBody(GetNode(), kTypes[static_cast<int>(bodyType)], gravityScale, velocity_);
    // Clears each collider's fixture and own body, without which Build would pass it over and
    // leave it behind on the static one.
    for (const Ref<Collider2D>& collider : AllOn<Collider2D>(*GetNode())) world.Unbuild(*collider);
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    // Saved before the body is gone, so that the motion resumes when the component is enabled
    // again.
    velocity_ = FromB2(body_->GetLinearVelocity());
    World2D::Get().DropBody(*this);
}

void Collider2D::Describe(Class<Collider2D>& c) {
    c.OptionalField("offset", &Collider2D::offset).OptionalField("isTrigger", &Collider2D::isTrigger);
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    const Ref<Rigidbody2D> rigidbody = GetNode()->Get<Rigidbody2D>();
    // Empty while the collider stands on its own static body, and also between being enabled and
    // the next step, when it has no fixture yet.
    return fixture_ && !ownBody_ ? rigidbody : nullptr;
}

void Collider2D::OnEnable() { World2D::Get().Track(*this, true); }

void Collider2D::OnDisable() {
    // Ends its present contacts, which puts their partings in the queue for the next delivery.
    World2D::Get().Unbuild(*this);
    World2D::Get().Track(*this, false);
}

void BoxCollider2D::Describe(Class<BoxCollider2D>& c) {
    c.Base<Collider2D>().OptionalField("size", &BoxCollider2D::size);
}

b2Fixture* BoxCollider2D::AddShape(b2Body& body, Vec2 scale) {
    // Size {2, 1} at scale {3, 1} gives half extents {3, 0.5}; an offset of {1, 0} puts the centre
    // at {3, 0}.
    const Vec2 half = size * scale / 2;
    // A size of zero or less on either axis ends here. Build catches the error and stops tracking
    // the collider.
    if (half.x <= 0 || half.y <= 0) throw Error("A 2D box on {0} has no area", GetNode()->Path());
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, ToB2(offset * scale), 0);
    // At density 1 a body's mass equals its area: a box of 2 by 1 weighs 2.
    return body.CreateFixture(&shape, 1);
}

void CircleCollider2D::Describe(Class<CircleCollider2D>& c) {
    c.Base<Collider2D>().OptionalField("radius", &CircleCollider2D::radius);
}

b2Fixture* CircleCollider2D::AddShape(b2Body& body, Vec2 scale) {
    b2CircleShape shape;
    // A disc can't be stretched: radius 0.5 at scale {2, 3} becomes 1.5. The offset still scales
    // by each axis.
    shape.m_radius = radius * std::max(scale.x, scale.y);
    if (shape.m_radius <= 0) throw Error("A 2D circle on {0} has no area", GetNode()->Path());
    shape.m_p = ToB2(offset * scale);
    return body.CreateFixture(&shape, 1);
}

void RegisterPhysics2D() {
    // A new BodyType needs its name here as well as its entry in kTypes.
    RegisterEnum<Rigidbody2D::BodyType>({{"Dynamic", Rigidbody2D::BodyType::Dynamic},
                                         {"Kinematic", Rigidbody2D::BodyType::Kinematic},
                                         {"Static", Rigidbody2D::BodyType::Static}});
    Register<Collision2D, Rigidbody2D, Collider2D, BoxCollider2D, CircleCollider2D>();
}

}  // namespace engine
