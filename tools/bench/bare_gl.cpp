/*
 * Copies each drawing that the engine reports through its draw observer, then issues the copies
 * again with a minimal shader and times them. Listening fills a list of drawings, and a replay
 * draws that list into framebuffers of its own and empties it. The GL objects are made at the
 * first replay and kept for later ones, so replays and destruction need the GL context current.
 */
#include "tools/bench/bare_gl.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/render/graphics.h"

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 viewProjection;
in vec3 inPosition;
in vec2 inUv;
in vec4 inColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inUv;
    color = inColor;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D mainTexture;
in vec2 uv;
in vec4 color;
out vec4 outColor;
void main() { outColor = texture(mainTexture, uv) * color; })";

// These numbers tie the shader's inputs to the vertex array: Prepare binds the names to them and
// describes the buffer's layout under the same ones.
enum Attribute : GLuint { kPosition, kUv, kColor };

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error("the bare shader does not compile");
    return shader;
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

BareFrame::~BareFrame() {
    // The observer holds a pointer to this object, so it must be gone before the object is.
    StopListening();
    for (const auto& [owner, target] : targets_) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
    }
    if (program_) glDeleteProgram(program_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (buffers_[0]) glDeleteBuffers(2, buffers_);
}

void BareFrame::Listen() {
    engine::drawObserver = [this](const engine::DrawnGeometry& drawn) { Record(drawn); };
}

void BareFrame::StopListening() { engine::drawObserver = nullptr; }

// Counts what has been recorded since the last replay, so it must be asked before Replay, which
// leaves it at 0.
int BareFrame::DrawCalls() const {
    size_t calls = 0;
    for (const Drawing& drawing : Recorded()) calls += drawing.calls.size();
    return static_cast<int>(calls);
}

size_t BareFrame::Vertices() const {
    size_t vertices = 0;
    for (const Drawing& drawing : Recorded()) vertices += drawing.vertices.size();
    return vertices;
}

// The copies keep their capacity from frame to frame, so that recording costs the drawing no allocation.
void BareFrame::Record(const engine::DrawnGeometry& drawn) {
    // Grows only when a frame has more drawings than any before it. After a frame of 5, a frame of
    // 3 reuses the first three slots, and Recorded hides the other two.
    if (recorded_ == drawings_.size()) drawings_.emplace_back();
    Drawing& drawing = drawings_[recorded_++];
    // The address serves only as a key for finding our own framebuffer. The size is copied beside
    // it, so a replay never has to read the engine's target.
    drawing.target = &drawn.target;
    drawing.width = drawn.target.Width();
    drawing.height = drawn.target.Height();
    drawing.viewProjection = drawn.viewProjection;
    drawing.vertices.assign(drawn.vertices.begin(), drawn.vertices.end());
    drawing.indices.assign(drawn.indices.begin(), drawn.indices.end());
    drawing.calls.clear();
    for (const engine::DrawList::Batch& batch : drawn.batches)
        drawing.calls.push_back({batch.texture->Handle(), batch.firstIndex, batch.indexCount});
}

void BareFrame::Prepare() {
    // The program doubles as the mark that everything below has been made.
    if (program_) return;
    program_ = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Attribute locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(program_, kPosition, "inPosition");
    glBindAttribLocation(program_, kUv, "inUv");
    glBindAttribLocation(program_, kColor, "inColor");
    glLinkProgram(program_);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    viewProjection_ = glGetUniformLocation(program_, "viewProjection");

    using Packed = engine::DrawList::PackedVertex;
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // The vertex array remembers this binding, but not that of the array buffer. That is why
    // Replay binds only the array buffer by hand.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Packed), Offset(offsetof(Packed, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Packed), Offset(offsetof(Packed, uv)));
    // Normalised, so that a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Packed), Offset(offsetof(Packed, color)));
    for (const GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
}

void BareFrame::BindTarget(const Drawing& drawing) {
    Target& target = targets_[drawing.target];
    // A new entry has size 0 by 0, so its first use comes through here, and later uses only when
    // the size has changed. The framebuffer is then kept and its texture replaced.
    if (target.width != drawing.width || target.height != drawing.height) {
        if (!target.framebuffer) glGenFramebuffers(1, &target.framebuffer);
        if (target.texture) glDeleteTextures(1, &target.texture);
        glGenTextures(1, &target.texture);
        glBindTexture(GL_TEXTURE_2D, target.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawing.width, drawing.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
        target.width = drawing.width;
        target.height = drawing.height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, drawing.width, drawing.height);
}

// The engine keeps its own vertex array bound between its drawings, so that one is bound again afterwards.
double BareFrame::Replay() {
    // Read before Prepare, which binds a vertex array and buffers of its own on its first run.
    GLint engineArray = 0, engineBuffer = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &engineArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &engineBuffer);
    Prepare();
    // Started after Prepare, so that compiling the shaders is not counted. Textures that
    // BindTarget makes for new or resized targets are.
    const auto start = std::chrono::steady_clock::now();

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    // Only the switch is set here; the blend function is the one that the context already holds.
    glEnable(GL_BLEND);
    for (const Drawing& drawing : Recorded()) {
        BindTarget(drawing);
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, drawing.viewProjection.m.data());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawing.vertices.size() * sizeof(drawing.vertices[0])),
                     drawing.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawing.indices.size() * sizeof(uint32_t)),
                     drawing.indices.data(), GL_STREAM_DRAW);
        for (const Call& call : drawing.calls) {
            glBindTexture(GL_TEXTURE_2D, call.texture);
            // The first index is counted in indices but GL wants bytes: index 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                           Offset(call.firstIndex * sizeof(uint32_t)));
        }
    }
    glDisable(GL_BLEND);
    // GL may queue commands and return early. Without this wait the clock would measure little
    // more than the issuing.
    glFinish();

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    glBindVertexArray(static_cast<GLuint>(engineArray));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(engineBuffer));
    // Forgets the drawings but keeps their memory for the next frame.
    recorded_ = 0;
    return seconds;
}
