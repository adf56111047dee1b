/*
 * Compiles and links shader programs, feeds their uniforms, and deletes GL objects once a context
 * is certain to exist. Handles passed to `DeleteLater` wait in one shared list until the next
 * `Prepare`. A program lists its active uniforms once, when it is built; each `Use` then fills
 * them from the given values, else from the globals, else with zero or a placeholder texture.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

constexpr int kLongestMessage = 1024;

/// Never destroyed, because static textures add to it while the program exits.
std::vector<std::pair<gl::Kind, GLuint>>& Doomed() {
    static auto& doomed = *new std::vector<std::pair<gl::Kind, GLuint>>;
    return doomed;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[kLongestMessage] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // The constructor of `Program` is still running when this throws, so its destructor will not,
    // and the handle has to be released here.
    glDeleteProgram(program);
    throw Error("{0}", Trim(message));
}

void Link(GLuint program) {
    // Locations take effect only at linking, so they are bound first. Fixing them lets one vertex
    // layout serve all programs.
    glBindAttribLocation(program, gl::kPosition, "inPosition");
    glBindAttribLocation(program, gl::kUv, "inUv");
    glBindAttribLocation(program, gl::kColor, "inColor");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[kLongestMessage] = {};
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    glDeleteProgram(program);
    throw Error("{0}", Trim(message));
}

/// Uploading binds the texture, so the unit is chosen first.
void BindTexture(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Handle());
}

void SetUniform(GLint location, GLenum type, Vec4 v) {
    switch (type) {
        case GL_FLOAT: glUniform1f(location, v.x); break;
        case GL_FLOAT_VEC2: glUniform2f(location, v.x, v.y); break;
        case GL_FLOAT_VEC3: glUniform3f(location, v.x, v.y, v.z); break;
        case GL_FLOAT_VEC4: glUniform4f(location, v.x, v.y, v.z, v.w); break;
        // Uniforms of other types, such as matrices and integers, are not set.
        default: break;
    }
}

}  // namespace

void gl::DeleteLater(Kind kind, unsigned handle) {
    // Zero means that the object was never created.
    if (handle) Doomed().emplace_back(kind, handle);
}

void gl::Prepare() {
    Window::RequireContext();
    for (const auto& [kind, handle] : Doomed()) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &handle); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &handle); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &handle); break;
            case Kind::Program: glDeleteProgram(handle); break;
        }
    }
    // Emptied at once, since GL may hand out the same numbers again and a second deletion would
    // hit a new object.
    Doomed().clear();
}

Shader::Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    gl::Prepare();
    handle_ = glCreateProgram();
    Attach(handle_, GL_VERTEX_SHADER, vertexSource);
    Attach(handle_, GL_FRAGMENT_SHADER, fragmentSource);
    Link(handle_);
    ListUniforms();
}

Shader::Program::~Program() { gl::DeleteLater(gl::Kind::Program, handle_); }

void Shader::Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(handle_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kLongestMessage] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle_, i, sizeof name, nullptr, &size, &type, name);
        Uniform uniform{name, glGetUniformLocation(handle_, name), type};
        // The built-in uniforms are kept out of `uniforms_`, because `Use` supplies them itself.
        // One that the shader lacks keeps location -1, which GL ignores when it is set.
        if (uniform.name == "_ViewProjection") {
            viewProjection_ = uniform.location;
        } else if (uniform.name == "_MainTex_TexelSize") {
            texelSize_ = uniform.location;
        } else if (uniform.name != "_MainTex") {  // That one keeps texture unit 0.
            uniforms_.push_back(std::move(uniform));
        }
    }
}

void Shader::Program::Use(const Mat4& viewProjection, const ShaderValues& values, const Texture& mainTexture) {
    // Bound for samplers that have no texture. It is made on first use.
    static const Texture kUnset(1, 1);

    glUseProgram(handle_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m.data());
    const Vec2 size = mainTexture.Size();
    // A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
    SetUniform(texelSize_, GL_FLOAT_VEC4, {1 / size.x, 1 / size.y, size.x, size.y});

    int unit = 0;
    for (const Uniform& uniform : uniforms_) {
        const ShaderValues::Entry* value = values.Find(uniform.name);
        // The globals are asked only when the name is missing from `values`; an entry there
        // without a texture gets the placeholder.
        if (!value) value = Globals().Find(uniform.name);
        if (uniform.type == GL_SAMPLER_2D) {
            // Counts up before binding, so these samplers take units from 1 and leave 0 to the
            // main texture.
            BindTexture(++unit, value && value->texture ? *value->texture : kUnset);
            glUniform1i(uniform.location, unit);
        } else {
            // Zero is written explicitly, because a program keeps its uniforms between uses and
            // would otherwise show the value of an earlier material.
            SetUniform(uniform.location, uniform.type, value ? value->vector : Vec4{});
        }
    }
    // Bound last, which also leaves unit 0 as the active one.
    BindTexture(0, mainTexture);
}

}  // namespace engine
