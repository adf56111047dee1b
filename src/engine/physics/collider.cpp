/*
 * Casts rays against boxes and balls. Raycast carries the ray into the node's space, and the
 * shape's Intersect then solves it around the origin.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics2d.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterPhysics() {
    Register<Collider, BoxCollider, SphereCollider>();
    RegisterPhysics2D();
}

void Collider::Describe(Class<Collider>& c) { c.Field("center", &Collider::center); }

std::optional<float> Collider::Raycast(const Ray& ray) const {
    const Vec3 scale = GetNode()->WorldScale();
    // A scale of 0 on one axis would leave the matrix without an inverse.
    if (!IsActiveAndEnabled() || scale.x * scale.y * scale.z == 0) return std::nullopt;
    const Mat4 toLocal = GetNode()->LocalToWorld().Inverse();
    // The direction is not normalised, so a distance found in the node's space also holds along
    // the world ray.
    return Intersect({toLocal.Point(ray.origin) - center, toLocal.Vector(ray.direction)});
}

void BoxCollider::Describe(Class<BoxCollider>& c) { c.Base<Collider>().Field("size", &BoxCollider::size); }

// The ray is inside the box while it is between all three pairs of faces.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        const float half = std::abs(size.*axis) / 2, origin = ray.origin.*axis, direction = ray.direction.*axis;
        if (direction == 0) {
            // A ray parallel to these faces never crosses them: it misses, or this axis sets no
            // limit.
            if (std::abs(origin) > half) return std::nullopt;
            continue;
        }
        const float a = (-half - origin) / direction, b = (half - origin) / direction;
        // With size 2, origin -5 and direction 1 on an axis, a is 4 and b is 6, so the ray is
        // between these faces from 4 to 6.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void SphereCollider::Describe(Class<SphereCollider>& c) { c.Base<Collider>().Field("radius", &SphereCollider::radius); }

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const float outside = ray.origin.SqrLength() - radius * radius;
    if (outside <= 0) return 0;
    const float approach = -ray.origin.Dot(ray.direction), squared = ray.direction.SqrLength();
    const float discriminant = approach * approach - squared * outside;
    // A ray that heads away or has no direction stops here, before the division by `squared`.
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    // The smaller root is the near side. Radius 1, origin x -3 and direction x 2 give (6 - 2) / 4
    // = 1, which is the point x = -1.
    return (approach - std::sqrt(discriminant)) / squared;
}

}  // namespace engine
