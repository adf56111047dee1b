#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class FontWeight { Normal, Heavy };

/// One glyph's coverage, top row first. `left` and `top` lead from the pen on the baseline to its corner (y up).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

/// The letter shapes: a Latin face in two weights, and a Chinese face for every character that it lacks.
/// Measures are in ems, the same at every resolution, and need no graphics context.
class Typeface {
public:
    static constexpr float kLineHeight = 1.2f;
    /// From a line's top to its baseline; chosen so that capitals and digits stand in the middle of the line.
    static constexpr float kAscent = 0.96f;
    static constexpr float kCapHeight = 0.72f;

    static float Advance(char32_t code, FontWeight weight);
    static float Kerning(char32_t previous, char32_t code, FontWeight weight);
    /// The glyph at `size` pixels to the em, grown on all sides by `outline` pixels.
    static GlyphBitmap Rasterise(char32_t code, FontWeight weight, int size, int outline);
};

}  // namespace engine
