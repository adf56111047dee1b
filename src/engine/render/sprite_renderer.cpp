/*
 * Draws a sprite at its own size, as a nine-slice when a size is set, or as a strip of columns
 * that swings like a swimming fish. Flips are applied to the bounds, which all three ways of
 * drawing share. OnUpdate advances the swimming phase, and Draw only reads it.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr int kSwimSegments = 8;

// Vertices come in pairs, bottom then top, so segment 1 joins vertices 2 to 5 as triangles 2, 4, 5
// and 2, 5, 3.
constexpr auto kStripIndices = [] {
    std::array<uint16_t, kSwimSegments * 6> indices{};
    size_t next = 0;
    for (int segment = 0; segment < kSwimSegments; ++segment)
        for (const int corner : {0, 2, 3, 0, 3, 1}) indices[next++] = static_cast<uint16_t>(segment * 2 + corner);
    return indices;
}();

}  // namespace

void SpriteRenderer::Describe(Class<SpriteRenderer>& c) {
    c.Base<Renderer>()
        .OptionalField("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("additive", &SpriteRenderer::additive)
        .Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    if (size == Vec2{}) return sprite->Bounds();
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::FlippedBounds() const {
    const Rect bounds = LocalBounds();
    // The pivot is the origin, so a sign mirrors the corners around it: x of -1 and 3 become 1 and
    // -3.
    const Vec2 sign{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
    return Rect::Between(bounds.Min() * sign, bounds.Max() * sign);
}

Paint SpriteRenderer::GetPaint() const { return {color, SharedMaterial().get(), additive}; }

void SpriteRenderer::Draw(DrawList& list) {
    if (!IsVisible()) return;
    if (size == Vec2{}) {
        list.AddSprite(FlippedBounds(), *sprite, GetPaint());
    } else {
        // Borders are in pixels: at 100 pixels per unit, 16 pixels take 0.16 units.
        list.AddSlicedSprite(FlippedBounds(), *sprite, GetPaint(), 1 / sprite->pixelsPerUnit);
    }
}

void SwimmingSprite::Describe(Class<SwimmingSprite>& c) {
    c.Base<SpriteRenderer>()
        .Field("head", &SwimmingSprite::head)
        .Field("amplitude", &SwimmingSprite::amplitude)
        .Field("waves", &SwimmingSprite::waves)
        .Field("frequency", &SwimmingSprite::frequency)
        .Field("speed", &SwimmingSprite::speed);
}

// A school never beats in step.
SwimmingSprite::SwimmingSprite()
    : phase_(static_cast<float>(std::fmod(static_cast<double>(InstanceId()) * kGoldenFraction, 1))) {}

void SwimmingSprite::OnUpdate() {
    phase_ += FrameClock::Delta() * frequency * speed;
    // The sine repeats after each whole beat, so dropping those shows no jump and keeps the float
    // precise. Going backwards works too: -0.25 becomes 0.75.
    phase_ -= std::floor(phase_);
}

void SwimmingSprite::Draw(DrawList& list) {
    if (!IsVisible()) return;
    const Rect bounds = FlippedBounds();
    const TextureRegion& region = sprite->Region();
    // The longer side from the head, at least 0.5, so the division below never meets zero. With
    // the head at 0.25 it is 0.75, and the far end gets an along of 1.
    const float bodyLength = std::max(head, 1 - head);

    std::array<Vertex, (kSwimSegments + 1) * 2> strip;
    for (size_t column = 0; column <= kSwimSegments; ++column) {
        const float u = static_cast<float>(column) / kSwimSegments;
        const float along = std::abs(u - head) / bodyLength;
        // Squaring keeps the head still and bends the tail most: halfway along, the swing reaches
        // a quarter of its full width.
        const float swing = amplitude * bounds.width * along * along * std::sin(2 * kPi * (phase_ - waves * along));
        const float x = bounds.x + bounds.width * u;
        strip[column * 2] = {Vec2{x, bounds.y + swing}, region.At({u, 0})};
        strip[column * 2 + 1] = {Vec2{x, bounds.Max().y + swing}, region.At({u, 1})};
    }
    list.AddTriangles(strip, kStripIndices, *region.texture, GetPaint());
}

}  // namespace engine
