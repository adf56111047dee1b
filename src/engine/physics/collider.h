#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// A solid shape that rays can be cast against. It moves, turns and scales with its node.
class Collider : public Component {
public:
    static void Describe(Class<Collider>& c);

    /// How far along the ray it is first hit, in lengths of the ray's direction. A ray that starts inside hits at 0; a
    /// disabled collider is never hit.
    std::optional<float> Raycast(const Ray& ray) const;

    Vec3 center;

private:
    /// `ray` is in the node's space, moved so that the shape is centred.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
};

/// A box along its node's axes.
class BoxCollider : public Collider {
public:
    static void Describe(Class<BoxCollider>& c);

    Vec3 size{1, 1, 1};

private:
    std::optional<float> Intersect(const Ray& ray) const override;
};

/// A ball; on an unevenly scaled node, an egg.
class SphereCollider : public Collider {
public:
    static void Describe(Class<SphereCollider>& c);

    float radius = 0.5f;

private:
    std::optional<float> Intersect(const Ray& ray) const override;
};

void RegisterPhysics();

}  // namespace engine
