/*
 * Measures, kerns and rasterises single glyphs with SDL_ttf. For each character, Measure picks the
 * Latin face of the asked weight or, where that lacks it, the Chinese one, and the three public
 * methods start from that choice, so they agree on the face. Measures are taken at one large size
 * and divided into ems, while rasterising opens the face at the requested size. Faces and measures
 * are cached in function-local statics, filled on first use.
 */
#include "engine/ui/text/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/base/error.h"

namespace engine {
namespace {

enum class Face { Latin, LatinHeavy, Chinese };

// Indexed by Face, so the order must match the enum's.
constexpr const char* kFaceFiles[] = {
    "/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
    "/usr/share/fonts/truetype/lato/Lato-Black.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

// Large enough that rounding to whole pixels doesn't show in the measures.
constexpr int kMeasureSize = 512;
// The Chinese face has one light weight, so its strokes are thickened by this many ems to match the Latin ones.
constexpr float kChineseThickening[] = {0.008f, 0.022f};

/// The opened faces, each at one size and outline, since changing either empties a face's own cache.
class FaceCache {
public:
    FaceCache() {
        if (TTF_Init() != 0) throw Error("cannot start the font library: {0}", TTF_GetError());
    }
    ~FaceCache() {
        // Faces must be closed while the library is still running, so TTF_Quit comes last.
        for (auto& entry : faces_) TTF_CloseFont(entry.second);
        TTF_Quit();
    }

    TTF_Font* Get(Face face, int size, int outline = 0) {
        const std::tuple key{face, size, outline};
        if (auto found = faces_.find(key); found != faces_.end()) return found->second;
        const char* file = kFaceFiles[static_cast<int>(face)];
        TTF_Font* font = TTF_OpenFont(file, size);
        // A failed opening leaves nothing in the cache, so the next call tries again.
        if (!font) throw Error("cannot open the font {0}: {1}", file, TTF_GetError());
        // Hinting would fit the shapes to each size's pixel grid, and glyphs drawn at one size
        // would no longer match advances measured at another.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        TTF_SetFontOutline(font, outline);
        return faces_[key] = font;
    }

private:
    std::map<std::tuple<Face, int, int>, TTF_Font*> faces_;
};

FaceCache& Faces() {
    static FaceCache faces;
    return faces;
}

struct GlyphMeasure {
    Face face;
    float advance;
};

// The lowest bit holds the weight, the next 32 the second character, and the rest the first, which
// fits because Unicode needs 21 bits. For a heavy pair ending in V (86), the low part is 86 * 2 +
// 1 = 173.
uint64_t PairKey(char32_t first, char32_t second, FontWeight weight) {
    return uint64_t{first} << 33 | uint64_t{second} << 1 | (weight == FontWeight::Heavy);
}

// The reference stays valid as the cache grows, since an unordered_map doesn't move its elements.
const GlyphMeasure& Measure(char32_t code, FontWeight weight) {
    static std::unordered_map<uint64_t, GlyphMeasure> measures;
    const uint64_t key = PairKey(0, code, weight);
    if (auto found = measures.find(key); found != measures.end()) return found->second;

    Face face = weight == FontWeight::Heavy ? Face::LatinHeavy : Face::Latin;
    // The Chinese face is the last resort and isn't asked whether it has the character.
    if (!TTF_GlyphIsProvided32(Faces().Get(face, kMeasureSize), code)) face = Face::Chinese;
    int advance = 0;
    TTF_GlyphMetrics32(Faces().Get(face, kMeasureSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 256 pixels at size 512 is 0.5 em, which makes 11 units in a text of size 22.
    return measures[key] = {face, static_cast<float>(advance) / kMeasureSize};
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The text is white, so the alpha of each 32-bit pixel is the coverage. The result is null when
// rendering fails, which callers must check.
Surface Render(TTF_Font* font, char32_t code) {
    return {TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface};
}

// Adds a surface's coverage to the bitmap, moved right and down by `inset` and clipped to the
// bitmap's edges.
void Overlay(GlyphBitmap& bitmap, const SDL_Surface& surface, int inset) {
    for (int y = 0; y < std::min(surface.h, bitmap.height - inset); ++y) {
        const auto* row = static_cast<const uint32_t*>(surface.pixels) + y * surface.pitch / sizeof(uint32_t);
        for (int x = 0; x < std::min(surface.w, bitmap.width - inset); ++x) {
            uint8_t& coverage = bitmap.coverage[(y + inset) * bitmap.width + x + inset];
            // The sum stops at 255, so 200 and 100 don't wrap round where body and stroke overlap.
            coverage = std::min(255u, coverage + (row[x] >> 24));
        }
    }
}

// The library renders whole lines, so there are blank rows above and below most glyphs.
void TrimBlankRows(GlyphBitmap& bitmap) {
    auto& pixels = bitmap.coverage;
    auto inked = [](uint8_t coverage) { return coverage != 0; };
    const auto first = std::ranges::find_if(pixels, inked);
    // A glyph without ink, such as a space, becomes an empty bitmap, which the painter takes as
    // nothing to draw.
    if (first == pixels.end()) {
        bitmap = {};
        return;
    }
    // Whole rows come from dividing the pixel index: first ink at index 37 in a width of 10 means
    // three blank rows.
    const int firstRow = static_cast<int>(first - pixels.begin()) / bitmap.width;
    const int blankBelow =
        static_cast<int>(std::find_if(pixels.rbegin(), pixels.rend(), inked) - pixels.rbegin()) / bitmap.width;
    pixels.erase(pixels.begin(), pixels.begin() + firstRow * bitmap.width);
    // Only rows removed above lower the top edge; those below just shorten the bitmap, and the
    // resize cuts them off.
    bitmap.top -= firstRow;
    bitmap.height -= firstRow + blankBelow;
    pixels.resize(static_cast<size_t>(bitmap.height) * bitmap.width);
}

}  // namespace

float Typeface::Advance(char32_t code, FontWeight weight) { return Measure(code, weight).advance; }

float Typeface::Kerning(char32_t previous, char32_t code, FontWeight weight) {
    const Face face = Measure(code, weight).face;
    // Glyphs from different faces have no common kerning table, and Chinese ones are set without
    // kerning.
    if (face == Face::Chinese || Measure(previous, weight).face != face) return 0;

    static std::unordered_map<uint64_t, float> pairs;
    auto [pair, isNew] = pairs.try_emplace(PairKey(previous, code, weight));
    if (isNew) {
        const int pixels = TTF_GetFontKerningSizeGlyphs32(Faces().Get(face, kMeasureSize), previous, code);
        pair->second = static_cast<float>(pixels) / kMeasureSize;
    }
    return pair->second;
}

GlyphBitmap Typeface::Rasterise(char32_t code, FontWeight weight, int size, int outline) {
    const Face face = Measure(code, weight).face;
    // The thickening adds to the requested outline and is rounded to pixels: at size 128, normal
    // text gets 1.024, so 1, and heavy 2.816, so 3.
    if (face == Face::Chinese)
        outline += static_cast<int>(std::lround(kChineseThickening[static_cast<int>(weight)] * size));

    TTF_Font* font = Faces().Get(face, size);
    const Surface body = Render(font, code);
    if (!body) return {};
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);

    // The outline widens the bitmap on all sides and moves its corner out as far: a glyph reaching
    // 2 pixels left of the pen, with an outline of 3, starts at -5.
    GlyphBitmap bitmap{.width = body->w + 2 * outline,
                       .height = body->h + 2 * outline,
                       .left = std::min(minX, 0) - outline,
                       .top = std::max(maxY, TTF_FontAscent(font)) + outline};
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    Overlay(bitmap, *body, outline);
    // An outlined glyph is only the stroke along its edge; together with the body it is the grown shape.
    if (outline > 0) {
        // The stroke's surface already has room for the outline, so it goes in without an inset,
        // while the body was inset to lie in its middle. If the stroke can't be rendered, the body
        // stays alone.
        if (const Surface stroke = Render(Faces().Get(face, size, outline), code)) Overlay(bitmap, *stroke, 0);
    }
    TrimBlankRows(bitmap);
    return bitmap;
}

}  // namespace engine
