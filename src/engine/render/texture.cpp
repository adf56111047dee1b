/*
 * Keeps pictures in memory as patches and hands them to GL when the texture's handle is asked for.
 * Write queues a patch; Handle runs Upload, which creates the GL texture on first use, writes the
 * patches in order and drops them. Bitmaps have their top row first and straight alpha, while GL
 * gets the bottom row first and premultiplied alpha, so uploads convert one way and Read converts
 * back. The shared drawing counter decides which patches must wait, and Upload, Handle and Read
 * need a current GL context.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr int kOpaque = 255;

/// GL counts rows from the bottom.
void FlipRows(Bitmap& bitmap) {
    // Stops at half the height: each swap settles two rows, and the middle row of an odd height
    // stays in place.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
}

void Premultiply(Bitmap& bitmap) {
    for (Pixel& p : bitmap.pixels) {
        if (p.a == kOpaque) continue;
        // Adding half of 255 rounds to the nearest value: 150 at alpha 200 gives 118, where plain
        // division would give 117.
        for (uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = (*channel * p.a + kOpaque / 2) / kOpaque;
    }
}

void Unpremultiply(Bitmap& bitmap) {
    for (Pixel& p : bitmap.pixels) {
        // Alpha 0 would divide by zero, and its colour is lost anyway.
        if (p.a == kOpaque || p.a == 0) continue;
        // The limit matters where a channel exceeds its alpha: 118 at alpha 100 comes to 300,
        // which would wrap in a byte.
        for (uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = std::min(*channel * kOpaque / p.a, kOpaque);
    }
}

void SetFiltering() {
    // GL's default minifying filter reads mipmaps. Only level 0 is ever filled here, so with that
    // default the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

/// Clears the texture to transparent on GL's side, leaving the drawing state as it was: a blank picture of the
/// texture's size need not be made and copied, which for an atlas page is many megabytes.
void ClearToTransparent(GLuint handle) {
    static GLuint framebuffer = 0;
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    GLint drawing = 0;
    GLfloat clearColor[4] = {};
    GLboolean colorMask[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
    // The scissor box and the colour mask both limit glClear, so either could leave part of the
    // texture undefined.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The framebuffer is kept for the next call. Detaching the texture keeps it from holding on to
    // one that is deleted later.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
}

void FlipAndPremultiply(Bitmap& bitmap) {
    FlipRows(bitmap);
    Premultiply(bitmap);
}

}  // namespace

Texture::Texture(int width, int height, bool cleared) : width_(width), height_(height), cleared_(cleared) {
    if (width < 1 || height < 1) throw Error("a texture cannot be {0} x {1}", width, height);
}

Texture::Texture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height) { Write(0, 0, std::move(bitmap)); }

Texture::~Texture() { gl::DeleteLater(gl::Kind::Texture, handle_); }

void Texture::Write(int x, int y, Bitmap bitmap) {
    // Subtracting on the right avoids the overflow that x + width could run into; x and y are
    // known not to be negative by then.
    if (x < 0 || y < 0 || bitmap.width > width_ - x || bitmap.height > height_ - y)
        throw Error("{0} x {1} pixels at ({2}, {3}) lie outside the texture", bitmap.width, bitmap.height, x, y);
    if (bitmap.pixels.empty()) return;
    // A picture of the full size hides whatever was queued before it, so the older patches need no
    // upload.
    if (bitmap.width == width_ && bitmap.height == height_) pending_.clear();
    pending_.push_back({x, y, std::move(bitmap)});
}

bool Texture::WriteWithoutWaiting(int x, int y, Bitmap bitmap) {
    Write(x, y, std::move(bitmap));
    const bool waits = IsBeingDrawn() && !pending_.empty();
    // Stamps the patch just queued with the current drawing. Upload passes over it until
    // BeginDrawing has moved the counter on.
    if (waits) pending_.back().after = drawing;
    return waits;
}

void Texture::SetRepeating(bool repeating) {
    wrapChanged_ |= repeating != repeating_;
    repeating_ = repeating;
}

unsigned Texture::Handle() const {
    Upload(false);
    // Asking for the handle counts as drawing with it: from here until the next BeginDrawing,
    // WriteWithoutWaiting holds its patches back.
    drawnIn_ = drawing;
    return handle_;
}

// A texture starts as its first picture when that covers all of it, and as transparent otherwise. With `waiting`, the
// patches that wait for the drawing under way to be over are written too.
void Texture::Upload(bool waiting) const {
    if (!handle_) {
        gl::Prepare();
        glGenTextures(1, &handle_);
        glBindTexture(GL_TEXTURE_2D, handle_);
        SetFiltering();
        // Only the first patch can become the initial storage. None can be waiting at this point,
        // since a patch waits only on a texture whose handle was already given out.
        Bitmap* whole = pending_.empty() ? nullptr : &pending_.front().bitmap;
        if (whole && (whole->width != width_ || whole->height != height_)) whole = nullptr;
        if (whole) FlipAndPremultiply(*whole);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     whole ? whole->pixels.data() : nullptr);
        if (whole) {
            pending_.erase(pending_.begin());
        } else if (cleared_) {
            ClearToTransparent(handle_);
        }
    }
    // A patch stamped 7 is held while the counter is 7 and goes out at 8. The counter starts at 1,
    // so a stamp of 0 never holds.
    const auto held = [&](const Patch& patch) { return !waiting && patch.after == drawing; };
    // Spares the bind when there is nothing to send. The wrap flag starts out true, so a new
    // texture always gets past this and has its wrap modes set.
    if (!wrapChanged_ && std::ranges::all_of(pending_, held)) return;

    glBindTexture(GL_TEXTURE_2D, handle_);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeating_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    wrapChanged_ = false;
    for (Patch& patch : pending_) {
        if (held(patch)) continue;
        Bitmap& bitmap = patch.bitmap;
        // Converts the patch in place, so it must be uploaded and dropped exactly once; a second
        // pass would flip it back.
        FlipAndPremultiply(bitmap);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
    std::erase_if(pending_, [&](const Patch& patch) { return !held(patch); });
}

// Reading waits for GL anyway, so what waits for the drawing's end is written too.
Bitmap Texture::Read() const {
    // Must come before Handle, whose own upload would leave the waiting patches out of the result.
    Upload(true);
    const GLuint texture = Handle();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Bitmap bitmap(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // Deleting a bound framebuffer also sets the read binding back to 0.
    glDeleteFramebuffers(1, &framebuffer);
    // Premultiplying rounds, so translucent colours come back only approximately, and fully
    // transparent pixels come back black.
    FlipRows(bitmap);
    Unpremultiply(bitmap);
    return bitmap;
}

}  // namespace engine
