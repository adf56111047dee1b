/*
 * Draws a sprite or a raw texture over a node's rectangle. Image::Draw works out the rectangle to
 * cover and the filled part of it, as fractions from 0 to 1, then picks one of three ways: a pie
 * for a radial fill, nine slices for a sprite with a border, or else a single quad. RawImage has
 * no fill and draws one quad with its own texture coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Serves positions and texture coordinates alike, so that both are cut at the same place: the
// fractions 0.25 to 0.75 of a span from 100 to 300 are 150 to 250.
Rect PartOf(Rect whole, Rect fractions) {
    return Rect::Between(whole.Min() + whole.Size() * fractions.Min(), whole.Min() + whole.Size() * fractions.Max());
}

/// A fan of up to eight wedges, each of which ends at a corner or at the middle of a side.
void DrawPie(DrawList& list, const Paint& paint, Rect rect, const TextureRegion& region, float amount, bool reversed) {
    constexpr float kWedge = 45;
    auto vertex = [&](Vec2 fraction) { return Vertex{rect.Min() + rect.Size() * fraction, region.At(fraction)}; };
    auto rim = [&](float degrees) {
        const Vec2 direction = Vec2{0, 1}.Rotated(reversed ? degrees : -degrees);
        // Stretches the direction until its longer part is 0.5, which puts the point on the edge
        // of the unit square: at 45 degrees, 0.707 and 0.707 become 0.5 and 0.5, a corner.
        return vertex(Vec2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    const float end = amount * 360;
    // An amount of 0.3 gives 108 degrees, in wedges that end at 45, 90 and 108; 0 gives no wedge.
    for (float from = 0; from < end; from += kWedge) {
        const Vertex wedge[] = {vertex({0.5f, 0.5f}), rim(from), rim(std::min(from + kWedge, end))};
        constexpr uint16_t kIndices[] = {0, 1, 2};
        list.AddTriangles(wedge, kIndices, *region.texture, paint);
    }
}

}  // namespace

void Image::Describe(Class<Image>& c) {
    RegisterEnum<Fill>({{"none", Fill::None},
                        {"horizontal", Fill::Horizontal},
                        {"vertical", Fill::Vertical},
                        {"radial", Fill::Radial}});
    c.Base<Graphic>()
        .OptionalField("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillReversed", &Image::fillReversed)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

Image::Image() { Always(Hook::Create, &Image::TakeNativeSizeIfEmpty); }

void Image::TakeNativeSizeIfEmpty() {
    const Node& node = *GetNode();
    // A stretched node may also have a zero size delta, yet it gets a size from its parent, so the
    // anchors have to coincide too.
    if (node.AnchorMin() == node.AnchorMax() && node.SizeDelta() == Vec2{}) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) GetNode()->SetSize(sprite->size);
}

void Image::Draw(DrawList& list, const Paint& paint, float) {
    // DrawnRect reads the sprite when the aspect is kept.
    if (preserveAspect && !sprite) return;
    const Rect rect = DrawnRect();
    const Rect part = FilledPart();
    if (!(part.width > 0 && part.height > 0)) return;

    const TextureRegion& region = sprite ? sprite->Region() : Atlas::White();
    if (fill == Fill::Radial) {
        DrawPie(list, paint, rect, region, Clamp01(fillAmount), fillReversed);
    } else if (sprite && sprite->border != Border{} && !preserveAspect) {
        DrawSliced(list, paint, rect, part);
    } else {
        list.AddQuad(PartOf(rect, part), *region.texture, PartOf(region.uv, part), paint);
    }
}

// On a node smaller than the art the border shrinks evenly, so that round corners stay round. A filled bar is
// shortened rather than cut, and so keeps both of its ends.
void Image::DrawSliced(DrawList& list, const Paint& paint, Rect rect, Rect part) const {
    // A node 30 wide with borders of 20 and 20 gets 30 / 41, about 0.73. The 1 leaves room for the
    // middle and avoids a division by zero when an axis has no border.
    const float scale = std::min({1.f, rect.width / (sprite->border.left + sprite->border.right + 1),
                                  rect.height / (sprite->border.bottom + sprite->border.top + 1)});
    if (scale > 0) list.AddSlicedSprite(PartOf(rect, part), *sprite, paint, scale);
}

Rect Image::DrawnRect() const {
    const Rect rect = GetNode()->LocalRect();
    if (!preserveAspect) return rect;
    // A sprite of 200 by 100 in a node of 100 by 100 is scaled by 0.5 and drawn centred, 100 by
    // 50.
    const Vec2 half = sprite->size * (std::min(rect.width / sprite->size.x, rect.height / sprite->size.y) / 2);
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart() const {
    const float amount = Clamp01(fillAmount);
    // Reversed, an amount of 0.3 covers 0.7 to 1.
    const float start = fillReversed ? 1 - amount : 0;
    if (fill == Fill::Horizontal) return {start, 0, amount, 1};
    if (fill == Fill::Vertical) return {0, start, 1, amount};
    return {0, 0, 1, 1};
}

void RawImage::Describe(Class<RawImage>& c) {
    c.Base<Graphic>()
        .OptionalField("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetNativeSize() {
    if (texture) GetNode()->SetSize(PreferredSize());
}

void RawImage::Draw(DrawList& list, const Paint& paint, float) {
    if (texture) list.AddQuad(GetNode()->LocalRect(), *texture, uvRect, paint);
}

}  // namespace engine
