#include "engine/ui/text/text_painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Glyphs are kept in a few sizes, each somewhat finer than the screen, so that moving and scaled text stays smooth.
constexpr int kRasterSizes[] = {16, 23, 32, 45, 64, 90, 128};
constexpr float kOversampling = 1.4f;
constexpr float kItalicSlant = 0.2f;

/// Bit for bit, so that a pose kept for it is exactly what that one would give.
bool SameBits(const Mat4& a, const Mat4& b) {
    using Bits = std::array<uint32_t, 16>;
    return std::bit_cast<Bits>(a.m) == std::bit_cast<Bits>(b.m);
}

int RasterSizeFor(float screenSize) {
    for (int size : kRasterSizes) {
        if (static_cast<float>(size) >= screenSize * kOversampling) return size;
    }
    return *std::rbegin(kRasterSizes);
}

struct Glyph {
    TextureRegion region;  ///< No texture for a blank.
    Rect ems;              ///< From the pen.
    /// What shows the glyph until the drawing in which it was made is over, when it was made while GL read its page.
    TextureRegion meanwhile;
    uint64_t madeIn = 0;

    bool IsProvisional() const { return meanwhile.texture && madeIn == Texture::Drawing(); }
    const TextureRegion& Shown() const { return IsProvisional() ? meanwhile : region; }
};

Glyph MakeGlyph(char32_t code, FontWeight weight, int size, int outline) {
    const GlyphBitmap shape = Typeface::Rasterise(code, weight, size, outline);
    if (shape.coverage.empty()) return {};
    // The clear rim lets the edge fade out instead of being cut at the quad.
    Bitmap bitmap(shape.width + 2, shape.height + 2, {255, 255, 255, 0});
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) bitmap.At(x + 1, y + 1).a = shape.coverage[y * shape.width + x];
    }
    auto ems = [size](int pixels) { return static_cast<float>(pixels) / static_cast<float>(size); };
    const Rect box{ems(shape.left - 1), ems(shape.top - shape.height - 1), ems(bitmap.width), ems(bitmap.height)};
    // A new glyph is mostly met while a canvas is painted, after GL has been handed what lies before the canvas,
    // which is drawn from the same page.
    Atlas::Placed placed = Atlas::AddWithoutWaiting(std::move(bitmap));
    return {std::move(placed.region), box, std::move(placed.meanwhile), Texture::Drawing()};
}

const Glyph& CachedGlyph(char32_t code, FontWeight weight, int size, float outlineWidth) {
    static std::unordered_map<uint64_t, Glyph> glyphs;
    // Those made in an earlier drawing lie on their pages by now, and let their own textures go.
    static std::vector<Glyph*> provisional;
    if (!provisional.empty() && provisional.front()->madeIn != Texture::Drawing()) {
        for (Glyph* glyph : provisional) glyph->meanwhile = {};
        provisional.clear();
    }
    const int outline = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * size))) : 0;
    const uint64_t key = uint64_t{code} << 32 | size << 16 | outline << 1 | (weight == FontWeight::Heavy);
    const auto found = glyphs.find(key);
    if (found != glyphs.end()) return found->second;
    Glyph& glyph = glyphs[key] = MakeGlyph(code, weight, size, outline);
    if (glyph.meanwhile.texture) provisional.push_back(&glyph);
    return glyph;
}

/// One pass over the text.
struct Layer {
    float outlineWidth;
    Vec2 offset;
    Color top, bottom;
    bool takesTagColors;
};

}  // namespace

void TextPainter::Draw(DrawList& list, const TextLayout& layout, const Paint& paint, float pixelsPerUnit) {
    const Font& font = *layout.format.font;
    const Look look{.painted = list.Painted({.color = kWhite.WithAlpha(paint.color.a)}),
                    .additive = paint.additive,
                    .pixelsPerUnit = pixelsPerUnit,
                    .weight = font.weight,
                    .top = font.top * paint.color.WithAlpha(1),
                    .bottom = font.bottom * paint.color.WithAlpha(1),
                    .outline = font.outline,
                    .shadow = font.shadow,
                    .outlineWidth = font.outlineWidth,
                    .slant = font.slant,
                    .shadowOffset = font.shadowOffset};
    const bool provisional = provisionalIn_ != 0 && provisionalIn_ != Texture::Drawing();
    if (layout.serial != layout_ || !(look == look_) || provisional) Remake(layout, look);
    if (worldKept_ && SameBits(worldPose_, list.Transform())) {
        for (const Run& run : runs_) {
            list.AddWorldQuads(std::span(worldCorners_).subspan(run.first, run.end - run.first), *run.texture,
                               paint.material);
        }
        return;
    }
    const size_t start = list.Vertices().size();
    for (const Run& run : runs_) {
        list.AddPackedQuads(std::span(corners_).subspan(run.first, run.end - run.first), *run.texture, paint.material);
    }
    const std::span<const DrawList::PackedVertex> moved = list.Vertices().subspan(start);
    worldCorners_.assign(moved.begin(), moved.end());
    worldPose_ = list.Transform();
    worldKept_ = true;
}

void TextPainter::Remake(const TextLayout& layout, const Look& look) {
    layout_ = layout.serial;
    look_ = look;
    provisionalIn_ = 0;
    worldKept_ = false;
    corners_.clear();
    runs_.clear();
    const auto paintLayer = [&](const Layer& layer) {
        for (const PlacedCharacter& character : layout.characters) {
            if (character.code <= ' ') continue;
            const float size = layout.fontSize * character.scale;
            const Glyph& glyph = CachedGlyph(character.code, layout.WeightOf(character),
                                             RasterSizeFor(size * look.pixelsPerUnit), layer.outlineWidth);
            if (!glyph.region.texture) continue;
            if (glyph.IsProvisional()) provisionalIn_ = glyph.madeIn;
            const TextureRegion& region = glyph.Shown();

            const float slant = character.italic ? kItalicSlant : look.slant;
            for (const Vec2 fraction : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
                const Vec2 ems = glyph.ems.Min() + glyph.ems.Size() * fraction;
                const Vec2 leaning{ems.x + (ems.y - Typeface::kCapHeight / 2) * slant, ems.y};
                const Color color = layer.takesTagColors && character.color
                                        ? *character.color
                                        : Lerp(layer.bottom, layer.top, Clamp01(ems.y / Typeface::kCapHeight));
                const Vertex corner{character.pen + (leaning + layer.offset) * size, region.At(fraction), color};
                corners_.push_back(DrawList::PackVertex(corner, look.painted, look.additive));
            }
            if (runs_.empty() || runs_.back().texture != region.texture)
                runs_.push_back({region.texture, corners_.size() - 4, corners_.size() - 4});
            runs_.back().end = corners_.size();
        }
    };
    if (look.shadow.a > 0) paintLayer({look.outlineWidth, look.shadowOffset, look.shadow, look.shadow, false});
    if (look.outlineWidth > 0) paintLayer({look.outlineWidth, {}, look.outline, look.outline, false});
    paintLayer({0, {}, look.top, look.bottom, true});
}

}  // namespace engine
