#pragma once

#include <cstdint>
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
    /// Transparent, unless `cleared` is false: then GL leaves what was not written undefined.
    Texture(int width, int height, bool cleared = true);
    explicit Texture(Bitmap bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Replaces the pixels from (x, y), the lower left corner of `bitmap`, on.
    void Write(int x, int y, Bitmap bitmap);
    /// The same, except while the drawing under way reads the texture: replacing pixels then would wait until GL has
    /// finished with them, so GL gets these only with the next drawing. Answers whether they wait so.
    bool WriteWithoutWaiting(int x, int y, Bitmap bitmap);
    /// Whether GL has been given work in the drawing under way that reads it.
    bool IsBeingDrawn() const { return drawnIn_ == drawing; }
    /// Starts a drawing of the screen. Once the next one starts, GL is taken to have finished with this one.
    static void BeginDrawing() { ++drawing; }
    /// Counts the drawings begun.
    static uint64_t Drawing() { return drawing; }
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
        /// The drawing that the patch waits to be over; 0 for none.
        uint64_t after = 0;
    };

    void Upload(bool waiting) const;

    static inline uint64_t drawing = 1;

    int width_, height_;
    bool cleared_;
    bool repeating_ = false;
    mutable bool wrapChanged_ = true;
    mutable unsigned handle_ = 0;
    mutable uint64_t drawnIn_ = 0;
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
    /// Where a picture lies. While the drawing under way reads its page, the picture reaches the page only with the
    /// next drawing, and `meanwhile`, on a small page that GL is not reading, shows it until then.
    struct Placed {
        TextureRegion region, meanwhile;
    };

    /// A picture too large to share a page gets a texture of its own. Room on a page is never given back.
    static TextureRegion Add(Bitmap bitmap);
    /// The same for a picture that is drawn at once, when GL may still be reading its page: waiting for GL to finish
    /// with the page would cost the frame more than drawing the picture from elsewhere for one drawing. When the
    /// small pages are full, `meanwhile` is empty and the page takes the picture at once.
    static Placed AddWithoutWaiting(Bitmap bitmap);
    static bool SharesPage(int width, int height);
    /// Plain white, for shapes with no picture.
    static const TextureRegion& White();

private:
    static Placed Place(Bitmap bitmap, bool withoutWaiting);
};

}  // namespace engine
