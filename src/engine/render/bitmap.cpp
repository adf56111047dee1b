/*
 * Turns PNG, JPEG and SVG data into pixel grids and grids back into file bytes, with SDL surfaces
 * in between. Reading goes from a stream over the bytes to a loader's surface, which is converted
 * to one pixel format and copied row by row. Writing lends the pixels to a surface and collects
 * what the encoder emits. A failed step ends in an Error.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/render/svg.h"

namespace engine {
namespace {

// Even the largest picture, 16384 x 16384 at four bytes a pixel, is 1 GiB, so its byte count still
// fits an int.
constexpr int kLargestSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Checked(SDL_Surface* surface) {
    if (!surface) throw Error("cannot read the picture: {0}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// The stream reads `bytes` in place, so they must outlive it.
Stream Reading(std::string_view bytes) {
    if (bytes.empty()) throw Error("cannot read the picture: it is empty");
    return {SDL_RWFromConstMem(bytes.data(), Narrow<int>(bytes.size())), SDL_RWclose};
}

Bitmap ToBitmap(const Surface& surface) {
    // RGBA32 means the byte order r, g, b, a on every platform, which is how Pixel lies in memory.
    const Surface rgba = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // A surface's rows may be padded, so the step between them is `pitch` and not the width
        // times four.
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

/// Runs `save(surface, stream)` with a stream that collects the bytes.
template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    // The surface borrows the bitmap's pixels and does not free them; the cast is only there
    // because SDL takes a mutable pointer.
    const Surface surface = Checked(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // Bytes can only be appended, so every seek reports failure.
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (bitmap.pixels.empty() || save(surface.get(), &stream) != 0)
        throw Error("cannot encode a picture of {0} x {1}: {2}", bitmap.width, bitmap.height, SDL_GetError());
    return bytes;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide)
        throw Error("a picture cannot be {0} x {1}", width, height);
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Stream stream = Reading(bytes);
    // The test puts the stream back where it was, so the loader starts at the first byte.
    if (IMG_isPNG(stream.get())) return ToBitmap(Checked(IMG_LoadPNG_RW(stream.get())));
    if (IMG_isJPG(stream.get())) return ToBitmap(Checked(IMG_LoadJPG_RW(stream.get())));
    throw Error("cannot read the picture: expected PNG or JPEG");
}

Bitmap Bitmap::FromSvg(std::string_view source, int width, int height) {
    const std::string document = svg::WithPercentGradients(source);
    return ToBitmap(Checked(IMG_LoadSizedSVG_RW(Reading(document).get(), width, height)));
}

Bitmap Bitmap::Cropped(Rect area) const {
    const auto within = [](float value, int limit) { return std::clamp(RoundToInt(value), 0, limit); };
    const int left = within(area.x, width), right = within(area.Max().x, width);
    // Rows count from the top but `area` from the bottom: in a picture 100 high, an area from y 10
    // to 30 takes rows 70 to 89.
    const int top = height - within(area.Max().y, height), bottom = height - within(area.y, height);
    Bitmap part(right - left, bottom - top);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) part.At(x, y) = At(left + x, top + y);
    return part;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

void Bitmap::SavePng(const std::filesystem::path& file) const { Files::Write(file, EncodePng()); }

}  // namespace engine
