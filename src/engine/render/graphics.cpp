/*
 * Carries out clears, draw lists, blits and the final copy to the window, and keeps a pool of
 * temporary render targets. `Draw` and `Blit` take the same path: bind the target, upload to the
 * one shared pair of buffers, tell the observer, then set program and scissor and issue the
 * triangles. Binding comes first because it runs `gl::Prepare`, which the later GL calls depend
 * on. GL state outlives each call, so both switch off what they switched on; clears and blits
 * count on finding scissor, stencil and blending off.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_observer.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// A target is dropped at the 61st trim in a row that finds it idle.
constexpr int kIdleFramesBeforeFree = 60;

struct Pooled {
    RenderTargetPtr target;
    int idleFrames = 0;

    // The pool holds one reference itself, so any more belong to users. Letting go of the pointer
    // is all it takes to give a target back.
    bool InUse() const { return target.use_count() > 1; }
};

std::vector<Pooled> pool;

using PackedVertex = DrawList::PackedVertex;

// With a buffer bound, GL reads this pointer argument as a byte offset into it.
const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void CreateBuffers() {
    GLuint vertexArray = 0, buffers[2] = {};
    glGenVertexArrays(1, &vertexArray);
    // Bound before the index buffer, because the vertex array is what remembers that binding and
    // the attribute layout.
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    constexpr GLsizei kStride = sizeof(PackedVertex);
    glVertexAttribPointer(gl::kPosition, 3, GL_FLOAT, GL_FALSE, kStride,
                          BufferOffset(offsetof(PackedVertex, position)));
    glVertexAttribPointer(gl::kUv, 2, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(PackedVertex, uv)));
    // Normalised, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          BufferOffset(offsetof(PackedVertex, color)));
    for (const GLuint attribute : {gl::kPosition, gl::kUv, gl::kColor}) glEnableVertexAttribArray(attribute);
    // Suits premultiplied colour: the source is added whole, and the target is dimmed by the
    // source's alpha. An additive pixel has alpha 0, so it dims nothing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// One pair of buffers stays bound, and serves all drawing.
void Upload(std::span<const PackedVertex> vertices, std::span<const uint32_t> indices) {
    static bool created = false;
    // Created at the first upload, since a context is needed.
    if (!std::exchange(created, true)) CreateBuffers();
    // Replaces the whole storage, so GL need not wait for earlier draws that still read the old
    // contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void DrawIndexed(size_t first, size_t count) {
    // `first` counts indices, and GL wants bytes: index 6 is offset 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, BufferOffset(first * sizeof(uint32_t)));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetClip(const std::optional<Rect>& clip, const Mat4& viewProjection, Vec2 targetSize) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // A projected x of -0.5 is a quarter of the way across, so pixel 200 of 800. Clamping keeps
    // the box inside the target.
    const auto toPixel = [&](Vec2 world) {
        const Vec4 p = viewProjection * Vec4{world.x, world.y, 0, 1};
        // A point with no positive w has no place on the screen and falls to the lower left
        // corner.
        const Vec2 fraction = p.w > 0 ? Vec2{p.x / p.w + 1, p.y / p.w + 1} / 2 : Vec2{};
        return std::pair(std::lround(Clamp01(fraction.x) * targetSize.x),
                         std::lround(Clamp01(fraction.y) * targetSize.y));
    };
    const auto [x0, y0] = toPixel(clip->Min());
    const auto [x1, y1] = toPixel(clip->Max());
    // A projection may swap the corners, and GL rejects a negative width or height.
    glScissor(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
}

/// The stencil counts the masks that cover each pixel.
void SetMask(int depth, DrawList::MaskStep step) {
    const bool shows = step == DrawList::MaskStep::None;
    // A shape at depth 0 needs the test as well, because the stencil is not written while the test
    // is off.
    Switch(GL_STENCIL_TEST, depth > 0 || !shows);
    glStencilFunc(GL_EQUAL, depth, ~0u);
    // A pixel changes only where its count equals `depth`. Where triangles of one shape overlap at
    // depth 0, the first raises the pixel to 1 and the second no longer matches, so it is counted
    // once.
    glStencilOp(GL_KEEP, GL_KEEP, shows ? GL_KEEP : step == DrawList::MaskStep::Add ? GL_INCR : GL_DECR);
    glColorMask(shows, shows, shows, shows);
}

/// Falls back to the default shader when the material's does not compile.
void UseMaterial(const Material* material, int pass, bool forMask, const Mat4& viewProjection, const Texture& texture) {
    Shader::Program* program = material ? material->GetShader()->ProgramFor(pass, forMask) : nullptr;
    if (program) return program->Use(viewProjection, *material, texture);
    // Gets no values of the material, so its uniforms come from the globals or are zero.
    if ((program = Shader::Default()->ProgramFor(0, forMask))) program->Use(viewProjection, {}, texture);
}

// A texture that the material sets as `_MainTex` wins over the batch's own.
const Texture& MainTexture(const Material* material, const Texture& own) {
    const ShaderValues::Entry* replaced = material ? material->Find("_MainTex") : nullptr;
    return replaced && replaced->texture ? *replaced->texture : own;
}

}  // namespace

RenderTarget::~RenderTarget() {
    gl::DeleteLater(gl::Kind::Framebuffer, framebuffer_);
    gl::DeleteLater(gl::Kind::Renderbuffer, stencil_);
}

RenderTargetPtr RenderTarget::Temporary(int width, int height) {
    // An empty size, as a minimised window might give, still yields a valid target of at least one
    // pixel.
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (Pooled& pooled : pool) {
        if (pooled.InUse() || pooled.target->Width() != width || pooled.target->Height() != height) continue;
        pooled.idleFrames = 0;
        // Still holds whatever its last user drew, so the caller must clear it or cover it.
        return pooled.target;
    }
    return pool.emplace_back(Pooled{std::make_shared<RenderTarget>(width, height)}).target;
}

int RenderTarget::TemporariesInUse() { return static_cast<int>(std::ranges::count_if(pool, &Pooled::InUse)); }

void RenderTarget::TrimPool() {
    // Being in use at a trim starts the count again.
    for (Pooled& pooled : pool) pooled.idleFrames = pooled.InUse() ? 0 : pooled.idleFrames + 1;
    std::erase_if(pool, [](const Pooled& pooled) { return pooled.idleFrames > kIdleFramesBeforeFree; });
}

void RenderTarget::Bind(bool withStencil) {
    gl::Prepare();
    const GLuint texture = Handle();
    const bool isNew = !framebuffer_;
    if (isNew) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The attachment belongs to the framebuffer and is made once; later calls only bind.
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Created when masks first need it, then kept for the life of the target.
    if (withStencil && !stencil_) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    glViewport(0, 0, Width(), Height());
}

Mat4 Graphics::PixelProjection(Vec2 size) {
    constexpr float kDepthRange = 100'000;
    // For 800 by 600, pixel (0, 0) goes to (-1, -1) and (800, 600) to (1, 1).
    return Mat4::Pose({-1, -1, 0}, {}, {2 / size.x, 2 / size.y, 1 / kDepthRange});
}

void Graphics::Clear(RenderTarget& target, Color color) {
    target.Bind();
    // Premultiplied like all other colour here: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Graphics::Draw(const DrawList& list, const Mat4& viewProjection, RenderTarget& target,
                    const Material* replacement) {
    if (list.Batches().empty()) return;
    const auto shapesMask = [](const DrawList::Batch& batch) { return batch.maskStep != DrawList::MaskStep::None; };
    const bool masks =
        std::ranges::any_of(list.Batches(), [&](const auto& b) { return b.maskDepth > 0 || shapesMask(b); });
    target.Bind(masks);
    // The counts must start at zero, and a reused target may hold old ones.
    if (masks) glClear(GL_STENCIL_BUFFER_BIT);
    Upload(list.Vertices(), list.Indices());
    if (drawObserver) drawObserver({target, viewProjection, list.Vertices(), list.Indices(), list.Batches()});

    glEnable(GL_BLEND);
    for (const DrawList::Batch& batch : list.Batches()) {
        const Material* material = replacement ? replacement : batch.material;
        UseMaterial(material, 0, shapesMask(batch), viewProjection, MainTexture(material, *batch.texture));
        SetClip(batch.clip, viewProjection, target.Size());
        if (masks) SetMask(batch.maskDepth, batch.maskStep);
        DrawIndexed(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // Restores the colour mask too. A list that ends by removing a mask leaves colour writes off,
    // and the next clear would then have no effect.
    SetMask(0, DrawList::MaskStep::None);
}

void Graphics::Blit(const Texture& source, RenderTarget& destination, const Material* material, int pass,
                    const std::optional<Rect>& pixels) {
    static constexpr Pixel kOpaque{255, 255, 255, 255};
    // Corners are in clip space already, so no projection is applied, and they cover the whole
    // target.
    static constexpr PackedVertex kCorners[] = {{{-1, -1, 0}, {0, 0}, kOpaque},
                                                {{1, -1, 0}, {1, 0}, kOpaque},
                                                {{1, 1, 0}, {1, 1}, kOpaque},
                                                {{-1, 1, 0}, {0, 1}, kOpaque}};
    static constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};

    destination.Bind();
    Upload(kCorners, kIndices);
    if (drawObserver) {
        static const Mat4 kUntransformed;
        const DrawList::Batch whole{&source, material, pixels, 0, DrawList::MaskStep::None, 0, std::size(kIndices)};
        drawObserver({destination, kUntransformed, kCorners, kIndices, std::span(&whole, 1)});
    }
    // The source stays the main texture even if the material sets `_MainTex`. With blending off,
    // the result replaces the destination, alpha included.
    UseMaterial(material, pass, false, {}, source);
    // `pixels` is in pixels of the destination, hence this projection; without it the whole target
    // is drawn.
    SetClip(pixels, PixelProjection(destination.Size()), destination.Size());
    DrawIndexed(0, std::size(kIndices));
    glDisable(GL_SCISSOR_TEST);
}

void Graphics::Flush() { glFlush(); }

void Graphics::Present(RenderTarget& image) {
    image.Bind();
    // `Bind` set the image for both reading and drawing; only drawing moves to the window, so the
    // image stays the source.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // Clears the whole window, so what lies outside the viewport is black.
    glClear(GL_COLOR_BUFFER_BIT);
    const auto x = static_cast<GLint>(Window::Viewport().x), y = static_cast<GLint>(Window::Viewport().y);
    // Both rectangles have the same size, so pixels are copied one to one.
    glBlitFramebuffer(0, 0, image.Width(), image.Height(), x, y, x + image.Width(), y + image.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Window::Present();
}

}  // namespace engine
