/*
 * Gathers shapes into one vertex array, one index array and a list of batches, with positions
 * already in the world and colours premultiplied. Each shape notes the current vertex count, calls
 * `Extend` to open or lengthen a batch at the current end of the indices, and then writes as many
 * indices as it announced there. That order must hold, or a batch would point at the wrong range.
 * Transform, tint, clips and masks are read while a shape is being added, so changing them later
 * leaves earlier shapes as they were.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/error.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// Rounds half away from zero. A float below 256 plus a half is exact in a double, so truncating that sum rounds as
/// `std::lround` does, without its call.
uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return channel > 0 ? static_cast<uint8_t>(static_cast<double>(std::min(channel, 1.f) * 255) + 0.5) : 0;
}

/// With premultiplied alpha, light is a colour that covers nothing.
Pixel Pack(Color c, bool additive) {
    // Clamped before it multiplies, so an alpha above 1 cannot brighten the colour. The colour (1,
    // 0.5, 0, 0.5) packs to 128, 64, 0, 128, and to 128, 64, 0, 0 when additive.
    const float alpha = Clamp01(c.a);
    return {ToByte(c.r * alpha), ToByte(c.g * alpha), ToByte(c.b * alpha), additive ? uint8_t{0} : ToByte(alpha)};
}

/// The corners of the upright rectangle from `min` to `max` at z = 0, taken to the world as `Mat4::Point` takes each
/// point, with the same operations in the same order, in the order in which a quad goes round: the products that two
/// corners share are worked out once.
std::array<Vec3, 4> CornersInWorld(const Mat4& pose, Vec2 min, Vec2 max) {
    // The matrix is stored column by column, so the terms of one row lie four apart, and the
    // translation starts at element 12.
    const float* a = pose.m.data();
    constexpr float z = 0;
    const auto axis = [&](int row) {
        const float left = a[row] * min.x, right = a[row] * max.x, bottom = a[4 + row] * min.y,
                    top = a[4 + row] * max.y, depth = a[8 + row] * z, offset = a[12 + row];
        return std::array{left + bottom + depth + offset, right + bottom + depth + offset, right + top + depth + offset,
                          left + top + depth + offset};
    };
    const std::array<float, 4> x = axis(0), y = axis(1), depth = axis(2);
    return {Vec3{x[0], y[0], depth[0]}, Vec3{x[1], y[1], depth[1]}, Vec3{x[2], y[2], depth[2]},
            Vec3{x[3], y[3], depth[3]}};
}

// Distinct materials with equal contents share a batch too. Null matches only null.
bool SameMaterial(const Material* a, const Material* b) { return a == b || (a && b && *a == *b); }

Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

/// The four lines that cut one axis of a nine-slice sprite.
struct Slices {
    // Positions are in local units along the rectangle; fractions run from 0 to 1 across the
    // sprite.
    std::array<float, 4> position, fraction;
};

// With start 0, length 100, 32 pixels, borders of 8 and scale 1, the positions are 0, 8, 92, 100
// and the fractions 0, 0.25, 0.75, 1. At length 10 the borders need 16, so the scale drops to
// 0.625 and the positions become 0, 5, 5, 10: the middle vanishes.
Slices Slice(float start, float length, float pixels, float before, float after, float scale) {
    // Two zero borders do not get here for a non-negative length, since 0 is not greater than it,
    // so there is no division by zero.
    if ((before + after) * scale > std::abs(length)) scale = std::abs(length) / (before + after);
    // A negative length makes the borders step backwards as well: -100 gives 0, -8, -92, -100,
    // which mirrors the sprite.
    scale = std::copysign(scale, length);
    return {{start, start + before * scale, start + length - after * scale, start + length},
            {0, before / pixels, 1 - after / pixels, 1}};
}

}  // namespace

// The most common shape: four white corners, all painted alike.
void DrawList::AddQuad(Rect rect, const Texture& texture, Rect uv, const Paint& paint) {
    const Vec2 min = rect.Min(), max = rect.Max(), uvMin = uv.Min(), uvMax = uv.Max();
    // Read before `MoreVertices` moves the count on, as the indices count from this shape's first
    // vertex.
    const auto first = static_cast<uint32_t>(vertexCount_);
    Extend(texture, paint.material, std::size(kQuadIndices));
    const Pixel color = Pack(paint.color * tint_, paint.additive);
    const std::array<Vec3, 4> corners = CornersInWorld(transform_, min, max);
    PackedVertex* out = MoreVertices(4);
    out[0] = {corners[0], uvMin, color};
    out[1] = {corners[1], {uvMax.x, uvMin.y}, color};
    out[2] = {corners[2], uvMax, color};
    out[3] = {corners[3], {uvMin.x, uvMax.y}, color};
    AppendQuadIndices(first, 1);
}

// Takes its white from the atlas, so a plain rectangle can join the batch of a neighbour that uses
// the same texture.
void DrawList::AddRect(Rect rect, const Paint& paint) {
    AddQuad(rect, *Atlas::White().texture, Atlas::White().uv, paint);
}

void DrawList::AddSprite(Rect rect, const Sprite& sprite, const Paint& paint) {
    const TextureRegion& region = sprite.Region();
    AddQuad(rect, *region.texture, region.uv, paint);
}

void DrawList::AddSlicedSprite(Rect rect, const Sprite& sprite, const Paint& paint, float borderScale,
                               bool fillCenter) {
    const TextureRegion& region = sprite.Region();
    const Border& border = sprite.border;
    const Slices xs = Slice(rect.x, rect.width, sprite.size.x, border.left, border.right, borderScale);
    const Slices ys = Slice(rect.y, rect.height, sprite.size.y, border.bottom, border.top, borderScale);
    const auto point = [&](int x, int y) { return Vec2{xs.position[x], ys.position[y]}; };
    const auto uv = [&](int x, int y) { return region.At({xs.fraction[x], ys.fraction[y]}); };

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell = Rect::Between(point(x, y), point(x + 1, y + 1));
            // A border of zero, or a centre squeezed out by `Slice`, leaves cells without area,
            // which would only add useless vertices.
            if (cell.width == 0 || cell.height == 0 || (x == 1 && y == 1 && !fillCenter)) continue;
            AddQuad(cell, *region.texture, Rect::Between(uv(x, y), uv(x + 1, y + 1)), paint);
        }
    }
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Texture& texture,
                            const Paint& paint) {
    if (indices.empty()) return;
    // Checked before anything is written, so a throw leaves the list unchanged. The empty case has
    // to return earlier, because `max` needs at least one element.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) throw Error("broken triangle indices");
    const auto first = static_cast<uint32_t>(vertexCount_);
    Extend(texture, paint.material, indices.size());
    AppendVertices(vertices, paint);
    uint32_t* out = MoreIndices(indices.size());
    // Indices count from the caller's own first vertex: with 10 vertices already in the list,
    // index 2 becomes 12.
    for (const uint16_t index : indices) *out++ = first + index;
}

void DrawList::AddQuads(std::span<const Vertex> corners, const Texture& texture, const Paint& paint) {
    const auto first = static_cast<uint32_t>(vertexCount_);
    // Rounds down: corners left over after the last whole quad get no indices and so are not
    // drawn.
    const auto count = static_cast<uint32_t>(corners.size() / 4);
    if (count == 0) return;
    Extend(texture, paint.material, count * std::size(kQuadIndices));
    AppendVertices(corners, paint);
    AppendQuadIndices(first, count);
}

DrawList::PackedVertex DrawList::PackVertex(const Vertex& vertex, Color painted, bool additive) {
    return {vertex.position, vertex.uv, Pack(vertex.color == kWhite ? painted : vertex.color * painted, additive)};
}

// The tint is not applied here, because the colours were settled when the corners were packed. A
// changed tint or paint needs them packed again.
void DrawList::AddPackedQuads(std::span<const PackedVertex> corners, const Texture& texture, const Material* material) {
    const auto first = static_cast<uint32_t>(vertexCount_);
    const auto count = static_cast<uint32_t>(corners.size() / 4);
    if (count == 0) return;
    Extend(texture, material, count * std::size(kQuadIndices));
    PackedVertex* out = MoreVertices(count * 4);
    for (const PackedVertex& corner : corners.first(count * 4))
        *out++ = {transform_.Point(corner.position), corner.uv, corner.color};
    AppendQuadIndices(first, count);
}

// Reads neither transform nor tint, so corners kept by the caller go stale once their transform
// changes. Clips and masks still apply, through `Extend`.
void DrawList::AddWorldQuads(std::span<const PackedVertex> corners, const Texture& texture, const Material* material) {
    const auto first = static_cast<uint32_t>(vertexCount_);
    const auto count = static_cast<uint32_t>(corners.size() / 4);
    if (count == 0) return;
    Extend(texture, material, count * std::size(kQuadIndices));
    std::ranges::copy(corners.first(count * 4), MoreVertices(count * 4));
    AppendQuadIndices(first, count);
}

void DrawList::Extend(const Texture& texture, const Material* material, size_t indexCount) {
    const Batch next{.texture = &texture,
                     .material = material,
                     .clip = clips_.empty() ? std::nullopt : std::optional(clips_.back()),
                     .maskDepth = static_cast<int>(masks_.size()) - (shapingMask_ ? 1 : 0),
                     .maskStep = shapingMask_ ? MaskStep::Add : MaskStep::None,
                     .firstIndex = static_cast<uint32_t>(indexCount_),
                     .indexCount = static_cast<uint32_t>(indexCount)};
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // Only the last batch may grow, since joining an earlier one would change the drawing
        // order. A batch that `PopMask` appended refers to older indices, but its step is Remove,
        // which `next` never has, so the two cannot merge.
        if (last.texture == next.texture && last.clip == next.clip && last.maskDepth == next.maskDepth &&
            last.maskStep == next.maskStep && SameMaterial(last.material, material)) {
            last.indexCount += next.indexCount;
            return;
        }
    }
    batches_.push_back(next);
}

void DrawList::AppendVertices(std::span<const Vertex> vertices, const Paint& paint) {
    const Color painted = paint.color * tint_;
    // Packed once for all white vertices, which saves a multiplication and a packing for each.
    const Pixel plain = Pack(painted, paint.additive);
    PackedVertex* out = MoreVertices(vertices.size());
    for (const Vertex& vertex : vertices) {
        const Pixel color = vertex.color == kWhite ? plain : Pack(vertex.color * painted, paint.additive);
        *out++ = {transform_.Point(vertex.position), vertex.uv, color};
    }
}

// One quad from vertex 8 gives 8, 9, 10, 8, 10, 11.
void DrawList::AppendQuadIndices(uint32_t firstVertex, uint32_t quads) {
    uint32_t* out = MoreIndices(quads * std::size(kQuadIndices));
    for (uint32_t quad = 0; quad < quads; ++quad, firstVertex += 4)
        for (const uint32_t corner : kQuadIndices) *out++ = firstVertex + corner;
}

// The vector's size is the room and `vertexCount_` the part in use. With room for 100 and 99 in
// use, asking for 4 resizes to 200. The pointer holds only until the next growth, and what it
// points to may be left from an earlier frame, so the caller must write all `count` elements.
DrawList::PackedVertex* DrawList::MoreVertices(size_t count) {
    const size_t first = std::exchange(vertexCount_, vertexCount_ + count);
    if (vertices_.size() < vertexCount_) vertices_.resize(std::max(vertexCount_, vertices_.size() * 2));
    return vertices_.data() + first;
}

uint32_t* DrawList::MoreIndices(size_t count) {
    const size_t first = std::exchange(indexCount_, indexCount_ + count);
    if (indices_.size() < indexCount_) indices_.resize(std::max(indexCount_, indices_.size() * 2));
    return indices_.data() + first;
}

void DrawList::PushClip(Rect rect) {
    Vec2 min = transform_.Point(rect.Min()).xy(), max = min;
    // All four corners are taken to the world, because under a rotation any of them may be the
    // outermost.
    for (const Vec2 corner : {Vec2{rect.Max().x, rect.y}, rect.Max(), Vec2{rect.x, rect.Max().y}}) {
        min = Min(min, transform_.Point(corner).xy());
        max = Max(max, transform_.Point(corner).xy());
    }
    if (!clips_.empty()) {
        min = Max(min, clips_.back().Min());
        // Held at or above `min`, so clips that do not overlap give an empty box and not a
        // reversed one: 20 to 30 inside 0 to 10 becomes 20 to 20.
        max = Max(min, Min(max, clips_.back().Max()));
    }
    clips_.push_back(Rect::Between(min, max));
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::BeginMask() {
    // The range of the shape's batches starts empty. If nothing is added before `EndMask`, no
    // pixel is counted as inside, and what follows is hidden until `PopMask`.
    masks_.push_back({batches_.size(), batches_.size()});
    shapingMask_ = true;
}

void DrawList::EndMask() {
    // The flag makes a second call harmless: the range must not stretch over the masked content.
    if (std::exchange(shapingMask_, false)) masks_.back().endBatch = batches_.size();
}

// The shape is drawn a second time to take it out of the stencil.
void DrawList::PopMask() {
    if (masks_.empty()) return;
    EndMask();
    for (size_t i = masks_.back().firstBatch; i < masks_.back().endBatch; ++i) {
        // A copy, because `push_back` may move the batches. It keeps its index range, so the shape
        // needs no new indices.
        Batch shape = batches_[i];
        shape.maskStep = MaskStep::Remove;
        // Drawing the shape raised its pixels by one, so they are now found one deeper: a shape
        // added at depth 0 is removed where the stencil holds 1.
        ++shape.maskDepth;
        batches_.push_back(shape);
    }
    masks_.pop_back();
}

// Only the counts of vertices and indices go back to zero; their vectors keep their size, so the
// next filling reuses the room.
void DrawList::Clear() {
    transform_ = {};
    tint_ = kWhite;
    vertexCount_ = 0;
    indexCount_ = 0;
    batches_.clear();
    clips_.clear();
    masks_.clear();
    shapingMask_ = false;
}

}  // namespace engine
