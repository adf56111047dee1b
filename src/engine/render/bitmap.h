#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A colour in four bytes.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: straight alpha, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// From the bytes of a PNG or JPEG file. Throws when they are neither.
    static Bitmap Decode(std::string_view bytes);
    /// Draws an SVG document at this size. Shapes, strokes and gradients are understood; text, filters, clip paths and
    /// `use` are not.
    static Bitmap FromSvg(std::string_view source, int width, int height);

    /// `y` counts from the top.
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// The part inside `area`, which is measured from the lower left corner like the screen.
    Bitmap Cropped(Rect area) const;

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality) const;
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
