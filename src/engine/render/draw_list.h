#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Material;
class Sprite;
class Texture;

/// How geometry is coloured. What it points to must live until the list has been drawn.
struct Paint {
    Color color = kWhite;
    const Material* material = nullptr;  ///< Null for the default shader.
    bool additive = false;               ///< Adds light. This does not start a new batch.
};

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color = kWhite;  ///< Multiplied by the paint's.
};

/// Triangles in drawing order. Neighbours with the same texture, material, clip and mask become one batch. Filling a
/// list makes no GL call, and a list that is reused allocates nothing.
class DrawList {
public:
    /// Takes the positions of everything added from now on to the world.
    void SetTransform(const Mat4& localToWorld) { transform_ = localToWorld; }
    const Mat4& Transform() const { return transform_; }
    /// Multiplies the colour of everything added from now on.
    void SetTint(Color tint) { tint_ = tint; }
    /// The colour that the paint gives the vertices added now.
    Color Painted(const Paint& paint) const { return paint.color * tint_; }

    void AddQuad(Rect rect, const Texture& texture, Rect uv, const Paint& paint);
    /// A rectangle of plain colour.
    void AddRect(Rect rect, const Paint& paint);
    /// Stretched over `rect`; a negative width or height mirrors it.
    void AddSprite(Rect rect, const Sprite& sprite, const Paint& paint);
    /// The border is `borderScale` local units to a pixel, and shrinks when `rect` is too small for it.
    void AddSlicedSprite(Rect rect, const Sprite& sprite, const Paint& paint, float borderScale = 1,
                         bool fillCenter = true);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Texture& texture,
                      const Paint& paint);
    /// Four vertices to a quad, in order around it.
    void AddQuads(std::span<const Vertex> corners, const Texture& texture, const Paint& paint);

    /// Until PopClip, draws only inside the upright world box around the local `rect`. Clips nest, and cost nothing.
    void PushClip(Rect rect);
    void PopClip();

    /// What is added between BeginMask and EndMask is not shown. From then until PopMask, things show only where that
    /// shape is not transparent. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();

    void Clear();

    /// A vertex as the GPU takes it: in the world, its colour premultiplied.
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };

    enum class MaskStep : uint8_t { None, Add, Remove };

    /// One draw call.
    struct Batch {
        const Texture* texture;
        const Material* material;
        std::optional<Rect> clip;
        int maskDepth;  ///< Only pixels inside exactly this many masks are touched.
        MaskStep maskStep;
        uint32_t firstIndex, indexCount;
    };

    /// What `AddQuads` and the others make of a vertex whose paint gives it `painted`, before they take it to the
    /// world.
    static PackedVertex PackVertex(const Vertex& vertex, Color painted, bool additive);
    /// Four corners to a quad, as `PackVertex` made them: only their positions are taken to the world. For geometry
    /// that is kept from frame to frame.
    void AddPackedQuads(std::span<const PackedVertex> corners, const Texture& texture, const Material* material);
    /// The same for corners that are in the world already, such as those that `AddPackedQuads` added before under
    /// the same transform.
    void AddWorldQuads(std::span<const PackedVertex> corners, const Texture& texture, const Material* material);

    std::span<const PackedVertex> Vertices() const { return {vertices_.data(), vertexCount_}; }
    std::span<const uint32_t> Indices() const { return {indices_.data(), indexCount_}; }
    std::span<const Batch> Batches() const { return batches_; }

private:
    struct Mask {
        size_t firstBatch, endBatch;
    };

    void Extend(const Texture& texture, const Material* material, size_t indexCount);
    void AppendVertices(std::span<const Vertex> vertices, const Paint& paint);
    void AppendQuadIndices(uint32_t firstVertex, uint32_t quads);
    /// Room for `count` more after those in use.
    PackedVertex* MoreVertices(size_t count);
    uint32_t* MoreIndices(size_t count);

    Mat4 transform_;
    Color tint_ = kWhite;
    // These only grow, and a list that is cleared starts again at their beginning: what is added is written in place,
    // with one check of the room for each shape.
    std::vector<PackedVertex> vertices_;
    std::vector<uint32_t> indices_;
    size_t vertexCount_ = 0, indexCount_ = 0;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
    std::vector<Mask> masks_;
    bool shapingMask_ = false;
};

}  // namespace engine
