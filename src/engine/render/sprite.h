#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// The edges of a nine-slice sprite that keep their size, in its pixels.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const Border&) const = default;
};

/// A picture with a size, a pivot and a nine-slice border.
class Sprite {
public:
    /// Reads only the attributes of the `svg` element; the picture is rasterised when it is first drawn.
    ///
    ///     <svg width="96" height="48" data-border="16 12 16 12" data-pivot="0.5 0" data-pixels-per-unit="100">
    ///
    /// The border is left, bottom, right, top, or one number for all four. Throws when there is no size.
    static SpritePtr FromSvg(std::string name, std::string source);
    static SpritePtr FromTexture(std::string name, TexturePtr texture);

    /// Where the sprite lies around its pivot, in world units.
    Rect Bounds() const;
    /// For drawing only: the first call rasterises, and so does the first after the window has grown finer.
    const TextureRegion& Region() const;
    /// Starts rasterising the picture for the window as it is, on a thread of the drawing's own, so that its first
    /// drawing need only place it. Pictures waiting for their first drawing hold at most 4 MB: the oldest give way.
    void RasteriseAhead();
    /// The pixels of the pictures rasterised ahead that wait for their first drawing.
    static int64_t PixelsWaiting();
    /// How many pixels a picture gets for each of its own: as many as the window shows it with, from 1 to 2.
    static float RasterScale();

    std::string name;
    Vec2 size;  ///< In pixels, which are UI units.
    Vec2 pivot{0.5f, 0.5f};
    Border border;
    float pixelsPerUnit = 100;

    /// A picture rasterised ahead, until it is drawn.
    struct Ahead;

private:
    mutable std::shared_ptr<Ahead> ahead_;
    mutable std::string svg_;
    mutable TextureRegion region_;
    mutable float rasterScale_ = 0;
    /// What shows the picture until the drawing in which it was placed is over, while its page waits for GL.
    mutable TextureRegion meanwhile_;
    mutable uint64_t placedIn_ = 0;
};

}  // namespace engine
