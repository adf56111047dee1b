#pragma once

#include <string>
#include <vector>

#include "engine/render/shader.h"

// What the renderer's own files share about GL.
namespace engine {

class Material;

namespace gl {

enum class Kind { Texture, Framebuffer, Renderbuffer, Program };

/// Deletes an object before the next drawing. Destructors use this, since they may run after the context has gone.
void DeleteLater(Kind kind, unsigned handle);
/// Makes sure that there is a context, and carries out the deletions.
void Prepare();

enum Attribute { kPosition, kUv, kColor };

}  // namespace gl

/// One compiled pass of a shader.
class Shader::Program {
public:
    /// Throws with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Makes it current, with each uniform taken from `values` or else from the globals.
    void Use(const Mat4& viewProjection, const ShaderValues& values, const Texture& mainTexture);

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    void ListUniforms();

    unsigned handle_ = 0;
    int viewProjection_ = -1, texelSize_ = -1;
    std::vector<Uniform> uniforms_;
};

}  // namespace engine
