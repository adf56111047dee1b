#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// The square of modules that encodes a text as a QR code, row by row from the top, without the quiet zone.
struct QrModules {
    int size = 0;
    std::vector<bool> dark;

    bool IsDark(int x, int y) const { return dark[static_cast<size_t>(y) * size + x]; }
};

/// With medium error correction, in the smallest version that holds the text. Throws for a text too long to encode.
QrModules EncodeQr(std::string_view text);

/// The code of a text drawn into width x height pixels (0xAARRGGBB, row by row from the top): dark modules black on
/// white, with a quiet zone of `marginModules` around them.
std::vector<uint32_t> DrawQr(std::string_view text, int width, int height, int marginModules);

}  // namespace engine
