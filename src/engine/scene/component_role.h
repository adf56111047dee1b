#pragma once

#include <cstdint>

namespace engine {

/// The kinds of component that the drawing and the layout look for among all components of the scene on every frame.
/// Their base classes set the bit in their constructors, so that a walk can pick them out without a cast.
enum class ComponentRole : uint8_t {
    Renderer = 1 << 0,
    Graphic = 1 << 1,
    Selectable = 1 << 2,
    Mask = 1 << 3,
    CanvasGroup = 1 << 4,
    Canvas = 1 << 5,
    IgnoreLayout = 1 << 6,
};

/// A set of roles.
using ComponentRoles = uint8_t;

constexpr ComponentRoles RoleBit(ComponentRole role) { return static_cast<ComponentRoles>(role); }

}  // namespace engine
