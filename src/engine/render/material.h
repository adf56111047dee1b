#pragma once

#include <memory>

#include "engine/render/shader.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for its properties. Copy one to vary it; equal materials are still drawn in one batch.
class Material : public ShaderValues {
public:
    /// Starts with the shader's defaults.
    explicit Material(ShaderPtr shader = Shader::Default());
    /// Null when there is no shader of that name.
    static MaterialPtr FromShader(std::string_view shaderName);
    /// The shared material that draws without colour.
    static const MaterialPtr& Gray();

    const ShaderPtr& GetShader() const { return shader_; }
    /// Keeps the values, and adds the defaults of the properties that are new.
    void SetShader(ShaderPtr shader);
    /// Whether the shader declares it.
    bool HasProperty(std::string_view name) const { return shader_->Properties().Find(name) != nullptr; }

    bool operator==(const Material&) const = default;

private:
    ShaderPtr shader_;
};

}  // namespace engine
