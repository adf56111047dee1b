#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "host/foundation/prelude.h"

namespace Host {

namespace PostEffect {

/// The base of the bloom and blur effects. It makes their material, and switches an effect off when the device or its
/// shader is not up to it.
class CameraEffect : public ImageEffect {
public:
    static void Describe(Class<CameraEffect>& c);
    CameraEffect();

    /// Whether the effect can run.
    virtual bool CheckResources();
    bool Dx11Support() const { return supportDX11; }
    /// Passes the image through unchanged when the effect cannot run.
    void OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) final;

protected:
    /// Disables the effect when something that it needs is missing.
    bool CheckSupport(bool needDepth = false, bool needHdr = false);
    /// `material` if it has that shader already, or else a new one. A missing or broken shader disables the effect.
    MaterialPtr CheckShaderAndCreateMaterial(const ShaderPtr& shader, MaterialPtr material);
    /// The same, leaving the effect enabled.
    MaterialPtr CreateMaterial(const ShaderPtr& shader, MaterialPtr material);
    void ReportAutoDisable() const;
    void NotSupported();
    /// For an effect whose shader is out of date. Always false.
    bool CheckShader(const ShaderPtr& shader);
    /// Draws the outermost pixels of `destination` with each pass of `material`.
    static void DrawBorder(RenderTarget& destination, const Material& material);

    /// What every effect's `CheckResources` does: makes `effectMaterial` from the shader of that name.
    bool CheckResourcesFor(std::string_view shaderName);

    bool supportHDRTextures = true;
    bool supportDX11 = false;
    bool isSupported = true;
    std::vector<MaterialPtr> createdMaterials;
    MaterialPtr effectMaterial;

private:
    virtual void Render(const RenderTargetPtr& source, RenderTarget& destination);

    std::string EffectName() const;
    void AssumeSupported() { isSupported = true; }
    void CheckAtStart() { CheckResources(); }
    void DropEffectMaterial();
    void DropMaterials() { createdMaterials.clear(); }
};

/// The base of the effects that the hall's scripts can reach.
class ZQCameraEffect : public CameraEffect {
public:
    static void Describe(Class<ZQCameraEffect>& c);
};

}  // namespace PostEffect

/// Marks a camera in a scene; it has no behaviour.
class CameraEffect : public Component {};

/// The base of an effect whose shader is chosen in its template.
class PostEffectBase : public ImageEffect {
public:
    static void Describe(Class<PostEffectBase>& c);

    /// Made on first use; null when the shader is missing or broken.
    const MaterialPtr& GetMaterial();

    ShaderPtr shader;

private:
    MaterialPtr material_;
};

/// Smooths jagged edges. The hall switches it on at the highest quality level.
class CameraAntiAliasing : public PostEffect::CameraEffect {
public:
    static void Describe(Class<CameraAntiAliasing>& c);
    bool CheckResources() override { return CheckResourcesFor("Custom/AntiAliasing"); }
};

/// Runs a pass of `material` over `source`, into a temporary target of that size.
RenderTargetPtr Filtered(const Texture& source, int width, int height, const Material& material, int pass);
/// The same, keeping the size.
RenderTargetPtr Filtered(const Texture& source, const Material& material, int pass);
/// Draws with a second texture as the material's `name`, and lets go of that texture afterwards.
void BlitWith(const Texture& source, RenderTarget& destination, Material& material, int pass, std::string_view name,
              TexturePtr second);

}  // namespace Host
