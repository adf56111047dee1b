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
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
}

void Premultiply(Bitmap& bitmap) {
    for (Pixel& p : bitmap.pixels) {
        if (p.a == kOpaque) continue;
        for (uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = (*channel * p.a + kOpaque / 2) / kOpaque;
    }
}

void Unpremultiply(Bitmap& bitmap) {
    for (Pixel& p : bitmap.pixels) {
        if (p.a == kOpaque || p.a == 0) continue;
        for (uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = std::min(*channel * kOpaque / p.a, kOpaque);
    }
}

/// The blank that a new texture is cleared with, a band of rows at a time, so that a large texture costs no picture
/// of its own size on the way to the GPU.
constexpr size_t kBlankBytes = 256 * 1024;

/// Bound, and transparent unless `filled` covers it whole.
GLuint Create(int width, int height, const Pixel* filled) {
    gl::Prepare();
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, filled);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (filled) return handle;
    const int rows = std::clamp(static_cast<int>(kBlankBytes / sizeof(Pixel)) / width, 1, height);
    const std::vector<Pixel> blank(static_cast<size_t>(width) * rows);
    for (int y = 0; y < height; y += rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(rows, height - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        blank.data());
    return handle;
}

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1) throw Error("a texture cannot be {0} x {1}", width, height);
}

Texture::Texture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height) { Write(0, 0, std::move(bitmap)); }

Texture::~Texture() { gl::DeleteLater(gl::Kind::Texture, handle_); }

void Texture::Write(int x, int y, Bitmap bitmap) {
    if (x < 0 || y < 0 || bitmap.width > width_ - x || bitmap.height > height_ - y)
        throw Error("{0} x {1} pixels at ({2}, {3}) lie outside the texture", bitmap.width, bitmap.height, x, y);
    if (bitmap.pixels.empty()) return;
    if (bitmap.width == width_ && bitmap.height == height_) pending_.clear();
    pending_.push_back({x, y, std::move(bitmap)});
}

void Texture::SetRepeating(bool repeating) {
    wrapChanged_ |= repeating != repeating_;
    repeating_ = repeating;
}

unsigned Texture::Handle() const {
    if (pending_.empty() && !wrapChanged_ && handle_) return handle_;

    for (auto& [x, y, bitmap] : pending_) {
        FlipRows(bitmap);
        Premultiply(bitmap);
    }
    // A picture that covers the whole of a new texture is its first content; anything else is drawn over blank.
    const bool whole = !handle_ && !pending_.empty() && pending_.front().bitmap.width == width_ &&
                       pending_.front().bitmap.height == height_;
    if (!handle_) {
        handle_ = Create(width_, height_, whole ? pending_.front().bitmap.pixels.data() : nullptr);
    } else {
        glBindTexture(GL_TEXTURE_2D, handle_);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeating_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    wrapChanged_ = false;
    for (auto patch = pending_.begin() + (whole ? 1 : 0); patch != pending_.end(); ++patch) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch->x, patch->y, patch->bitmap.width, patch->bitmap.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch->bitmap.pixels.data());
    }
    pending_.clear();
    return handle_;
}

Bitmap Texture::Read() const {
    const GLuint texture = Handle();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Bitmap bitmap(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glDeleteFramebuffers(1, &framebuffer);
    FlipRows(bitmap);
    Unpremultiply(bitmap);
    return bitmap;
}

}  // namespace engine
