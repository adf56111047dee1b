/*
 * Turns annotated GLSL into GPU programs and keeps the named values that feed them. The
 * constructor parses the source into shared, vertex and fragment code. ProgramFor later joins
 * these with the fixed text below, building the program for a pass on first request and caching
 * it. A shader thus supplies only Shade, and optionally Displace, which the main functions here
 * call. Parsing must finish before the cache is sized, since any line may still change the pass
 * count.
 */
#include "engine/render/shader.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "kit/shaders/";
// The source itself is at depth 0, so includes may nest eight deep; a file that includes itself
// ends in an error rather than endless recursion.
constexpr int kDeepestInclude = 8;
constexpr int kMostPasses = 16;

constexpr std::string_view kDefaultSource = R"(
#pragma name Sprites/Default
#pragma fragment
vec4 Shade() { return texture(_MainTex, uv) * tint; }
)";

constexpr std::string_view kPrelude = R"(
precision highp float;
uniform mat4 _ViewProjection;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Time;
VARYING vec2 uv;
VARYING vec4 tint;
VARYING vec3 world;
)";

constexpr std::string_view kNoDisplacement = "vec3 Displace(vec3 position) { return position; }";

// Only _ViewProjection is applied, so positions must leave Displace in world space.
constexpr std::string_view kVertexMain = R"(
in vec3 inPosition;
in vec2 inUv;
in vec4 inColor;
void main() {
    uv = inUv;
    tint = inColor;
    world = Displace(inPosition);
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
)";

constexpr std::string_view kFragmentMain = R"(
out vec4 outColor;
void main() {
    outColor = Shade();
#if FOR_MASK
    if (outColor.a < 0.002) discard;
#endif
}
)";

/// "Mobile/Particles/Additive Mask" is "mobile_particles_additive_mask".
std::string FileNameOf(std::string_view shaderName) {
    std::string name = ToLower(shaderName);
    std::ranges::replace_if(
        name, [](char c) { return !IsLetter(c) && !IsDigit(c); }, '_');
    return name;
}

std::string ReadInclude(std::string_view name) {
    const std::optional<AssetFile> file = Assets::Read(std::string(kFolder).append(name));
    if (!file) throw Error("there is no {0} in {1}", name, kFolder);
    return file->bytes;
}

}  // namespace

// Only the vector changes: a texture stored under the same name stays.
void ShaderValues::SetVector(std::string_view name, Vec4 value) { Slot(name).vector = value; }

void ShaderValues::SetTexture(std::string_view name, TexturePtr texture) { Slot(name).texture = std::move(texture); }

// Replaces whole entries, vector and texture together; names absent from the given values keep
// what they had.
void ShaderValues::SetAll(const ShaderValues& values) {
    for (const Entry& entry : values.entries_) Slot(entry.name) = entry;
}

Color ShaderValues::GetColor(std::string_view name) const {
    const Vec4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->vector : Vec4{};
}

TexturePtr ShaderValues::GetTexture(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->texture : nullptr;
}

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found != entries_.end() ? &*found : nullptr;
}

// New names go to the end, and equality compares entries in order, so the same values first set in
// a different order are unequal. The reference lasts only until another name is added.
ShaderValues::Entry& ShaderValues::Slot(std::string_view name) {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found != entries_.end() ? *found : entries_.emplace_back(Entry{std::string(name)});
}

ShaderPtr Shader::Find(std::string_view name) {
    for (const ShaderPtr& builtIn : {Default(), Material::Gray()->GetShader()})
        if (name == builtIn->Name()) return builtIn;
    return Assets::Find<Shader>(std::string(kFolder) + FileNameOf(name));
}

const ShaderPtr& Shader::Default() {
    static const ShaderPtr shader = std::make_shared<Shader>(kDefaultSource);
    return shader;
}

ShaderValues& Shader::Globals() {
    static ShaderValues globals;
    return globals;
}

Shader::Shader(std::string_view source) {
    Parse(source, 0);
    if (name_.empty() || fragmentCode_.empty()) throw Error("expected #pragma name and #pragma fragment");
    // Two slots a pass, plain then mask: 3 passes give 6 slots, and pass 2 for a mask is slot 5.
    programs_.resize(static_cast<size_t>(passCount_) * 2);
}

// Defined here rather than in the header, where Program is incomplete and unique_ptr could not
// destroy it.
Shader::~Shader() = default;

void Shader::Parse(std::string_view source, int includeDepth) {
    if (includeDepth > kDeepestInclude) throw Error("shaders include each other");
    // Each call starts in the shared section, so an include's lines go there until it names a
    // stage. The including source then carries on in its own section.
    std::string* section = &sharedCode_;
    for (const std::string& line : SplitLines(source)) {
        if (!line.starts_with("#pragma ")) {
            section->append(line).push_back('\n');
            continue;
        }
        std::vector<std::string> words = Split(line.substr(0, line.find("//")), ' ', EmptyPieces::Drop);
        const std::string directive = words.size() > 1 ? words[1] : "";
        words.erase(words.begin(), words.begin() + std::min<ptrdiff_t>(2, std::ssize(words)));
        if (directive == "vertex" || directive == "fragment") {
            section = directive == "vertex" ? &vertexCode_ : &fragmentCode_;
        } else if (directive == "name") {
            // Includes cannot rename the shader, though their passes and properties do count.
            if (includeDepth == 0) name_ = Join(words, " ");
        } else if (directive == "passes" && words.size() == 1) {
            passCount_ = std::clamp(ParseInt(words[0]), 1, kMostPasses);
        } else if (directive == "include" && words.size() == 1) {
            Parse(ReadInclude(words[0]), includeDepth + 1);
        } else if (directive == "property" && words.size() >= 2 && words.size() <= 6) {
            DeclareProperty(words);
        } else {
            throw Error("cannot read \"{0}\"", line);
        }
    }
}

/// The words are a GLSL type, a name, and up to four numbers.
void Shader::DeclareProperty(const std::vector<std::string>& words) {
    // Missing numbers are 0: "float _Glow 0.5" is stored as (0.5, 0, 0, 0).
    const auto number = [&](size_t i) { return i + 2 < words.size() ? ParseFloat(words[i + 2]) : 0; };
    properties_.SetVector(words[1], {number(0), number(1), number(2), number(3)});
    sharedCode_ += Format("uniform {0} {1};\n", words[0], words[1]);
}

Shader::Program* Shader::ProgramFor(int pass, bool forMask) {
    // One failure disables the whole shader, including passes that compiled earlier, and nothing
    // is tried again.
    if (!supported_ || pass < 0 || pass >= passCount_) return nullptr;
    std::unique_ptr<Program>& program = programs_[pass * 2 + forMask];
    if (program) return program.get();

    // GLSL wants #version first, and the prelude needs VARYING defined before it. The stage's code
    // precedes main, which calls it.
    const auto stage = [&](std::string_view varying, std::string_view code, std::string_view main) {
        return Format("#version 300 es\n#define PASS {0}\n#define FOR_MASK {1}\n#define VARYING {2}\n{3}{4}{5}{6}",
                      pass, forMask ? 1 : 0, varying, kPrelude, sharedCode_, code, main);
    };
    supported_ = Guarded(Format("shader {0}, pass {1}", name_, pass), [&] {
        // If this throws, the slot stays empty and null is returned.
        program =
            std::make_unique<Program>(stage("out", vertexCode_.empty() ? kNoDisplacement : vertexCode_, kVertexMain),
                                      stage("in", fragmentCode_, kFragmentMain));
    });
    return program.get();
}

}  // namespace engine
