/*
 * Pairs a shader with property values: a material built here from a shader goes through SetShader,
 * which fills in defaults for names that have no value yet.
 */
#include "engine/render/material.h"

#include "engine/base/error.h"

namespace engine {
namespace {

constexpr std::string_view kGraySource = R"(
#pragma name UI/Gray
#pragma fragment
vec4 Shade() {
    vec4 color = texture(_MainTex, uv) * tint;
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)";

}  // namespace

Material::Material(ShaderPtr shader) { SetShader(std::move(shader)); }

MaterialPtr Material::FromShader(std::string_view shaderName) {
    ShaderPtr shader = Shader::Find(shaderName);
    return shader ? std::make_shared<Material>(std::move(shader)) : nullptr;
}

const MaterialPtr& Material::Gray() {
    static const MaterialPtr gray = std::make_shared<Material>(std::make_shared<Shader>(kGraySource));
    return gray;
}

void Material::SetShader(ShaderPtr shader) {
    // Checked before anything is assigned, so a failed call leaves the old shader and values as
    // they were.
    if (!shader) throw Error("a material needs a shader");
    shader_ = std::move(shader);
    // A value already present wins over the new shader's default.
    for (const Entry& property : shader_->Properties().Entries())
        if (!Find(property.name)) SetVector(property.name, property.vector);
}

}  // namespace engine
