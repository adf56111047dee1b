#pragma once

namespace engine {

inline constexpr int kLayerCount = 32;

/// The layers that have names. Templates write them without the prefix: `layer: UI`.
enum Layer : int {
    kLayerDefault = 0,
    kLayerUI = 5,
    kLayerOutUI = 6,        ///< Windows that are covered; no camera should see it.
    kLayerPerspective = 7,  ///< What only a perspective camera should see.
    kLayerEffect = 8,
};

}  // namespace engine
