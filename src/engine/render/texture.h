#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Texture coordinates run from the lower left corner.
inline constexpr Rect kWholeTexture{0, 0, 1, 1};

/// A picture for the GPU, sampled bilinearly. It reaches the GPU when it is first drawn, so making and writing one
/// needs no GL context.
class Texture {
public:
    /// Transparent.
    Texture(int width, int height);
    explicit Texture(Bitmap bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Replaces the pixels from (x, y), the lower left corner of `bitmap`, on.
    void Write(int x, int y, Bitmap bitmap);
    /// Whether coordinates outside 0..1 tile the picture; otherwise they take its edge.
    void SetRepeating(bool repeating);
    /// What the GPU holds.
    Bitmap Read() const;

    /// The GL texture, with everything written so far. Its alpha is premultiplied.
    unsigned Handle() const;

private:
    struct Patch {
        int x, y;
        Bitmap bitmap;
    };

    int width_, height_;
    bool repeating_ = false;
    mutable bool wrapChanged_ = true;
    mutable unsigned handle_ = 0;
    mutable std::vector<Patch> pending_;
};

/// A rectangle of a texture.
struct TextureRegion {
    TexturePtr texture;
    Rect uv = kWholeTexture;

    /// The coordinates of a point given as fractions of the region.
    Vec2 At(Vec2 fraction) const { return uv.Min() + uv.Size() * fraction; }
};

/// The large textures that sprites and glyphs share, so that whole windows are drawn in one batch.
class Atlas {
public:
    /// A picture too large to share a page gets a texture of its own. Room on a page is never given back.
    static TextureRegion Add(Bitmap bitmap);
    static bool SharesPage(int width, int height);
    /// Plain white, for shapes with no picture.
    static const TextureRegion& White();
};

}  // namespace engine
