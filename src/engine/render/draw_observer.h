#pragma once

#include <functional>
#include <span>

#include "engine/render/draw_list.h"

namespace engine {

class RenderTarget;

/// What one drawing operation hands to GL: for tools that weigh the renderer against GL doing only that.
struct DrawnGeometry {
    const RenderTarget& target;
    const Mat4& viewProjection;
    std::span<const DrawList::PackedVertex> vertices;
    std::span<const uint32_t> indices;
    /// A blit is one batch of two triangles over the whole target, with its source as the texture.
    std::span<const DrawList::Batch> batches;
};

/// Sees every draw and blit as it is issued, when set. Main thread only.
inline std::function<void(const DrawnGeometry&)> drawObserver;

}  // namespace engine
