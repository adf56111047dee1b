#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

class Shader;
using ShaderPtr = std::shared_ptr<Shader>;

/// Named values for shaders. A float is kept in x, and a colour as (r, g, b, a). A name that was never set reads as
/// zero.
class ShaderValues {
public:
    struct Entry {
        std::string name;
        Vec4 vector;
        TexturePtr texture;

        bool operator==(const Entry&) const = default;
    };

    void SetFloat(std::string_view name, float value) { SetVector(name, {value}); }
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, TexturePtr texture);
    void SetAll(const ShaderValues& values);

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    bool operator==(const ShaderValues&) const = default;

private:
    Entry& Slot(std::string_view name);

    std::vector<Entry> entries_;
};

/// A named GPU program of one or more passes. docs/rendering.md describes the source format. It is compiled when it is
/// first drawn with.
class Shader {
public:
    /// Null when there is none. "UI/Gray" is the asset kit/shaders/ui_gray.
    static ShaderPtr Find(std::string_view name);
    /// Texture times vertex colour.
    static const ShaderPtr& Default();
    /// What a uniform takes when the material has no value of its name.
    static ShaderValues& Globals();

    /// Throws when a directive is malformed.
    explicit Shader(std::string_view source);
    ~Shader();

    const std::string& Name() const { return name_; }
    int PassCount() const { return passCount_; }
    /// The properties that it declares, with their defaults.
    const ShaderValues& Properties() const { return properties_; }
    /// False once a pass has failed to compile.
    bool IsSupported() const { return supported_; }

    class Program;
    /// Null when the pass doesn't exist or doesn't compile. `forMask` drops the nearly transparent pixels.
    Program* ProgramFor(int pass, bool forMask);

private:
    void Parse(std::string_view source, int includeDepth);
    void DeclareProperty(const std::vector<std::string>& words);

    std::string name_;
    int passCount_ = 1;
    ShaderValues properties_;
    std::string sharedCode_, vertexCode_, fragmentCode_;
    bool supported_ = true;
    std::vector<std::unique_ptr<Program>> programs_;
};

}  // namespace engine
