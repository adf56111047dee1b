/*
 * Decides for each image whether an effect can run, and then either draws the effect or copies the
 * image through. `OnRenderImage` calls the virtual `CheckResources`, which can hand over to
 * `CheckResourcesFor`: that tests the device, makes or reuses the material, and so picks between
 * `Render` and a plain blit. `isSupported` and `effectMaterial` carry the outcome between these
 * steps. `PostEffectBase` is a simpler base that makes its material when first asked, and the free
 * functions at the end are the drawing steps on which effects build.
 */
#include "host/resources/render/camera_effects/camera_effect.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"

namespace Host {

namespace PostEffect {

namespace {
constexpr int kDx11ShaderLevel = 50;
}

void CameraEffect::Describe(Class<CameraEffect>& c) {
    c.Method("CheckResources", &CameraEffect::CheckResources).Method("Dx11Support", &CameraEffect::Dx11Support);
}

CameraEffect::CameraEffect() {
    // Enabling forgets an earlier failure, and the next check decides again. Disabling drops just
    // the current material, while destroying empties the whole list.
    Always(Hook::Enable, &CameraEffect::AssumeSupported);
    Always(Hook::Start, &CameraEffect::CheckAtStart);
    Always(Hook::Disable, &CameraEffect::DropEffectMaterial);
    Always(Hook::Destroy, &CameraEffect::DropMaterials);
}

// `typeid` on the object gives the subclass's type, so a log line tells which effect it means.
std::string CameraEffect::EffectName() const { return Format("{0} ({1})", GetNode()->Name(), TypeName(typeid(*this))); }

// Takes the pointer out of the member and removes its entry from the list, so that neither holds
// the material any longer. The next check makes a new one.
void CameraEffect::DropEffectMaterial() { std::erase(createdMaterials, std::exchange(effectMaterial, nullptr)); }

bool CameraEffect::CheckResources() {
    Log::Warning("CheckResources () for {0} should be overwritten.", EffectName());
    return isSupported;
}

bool CameraEffect::CheckResourcesFor(std::string_view shaderName) {
    // Must come first: it resets `isSupported` to true, which would wipe out a failure found by
    // the shader check.
    CheckSupport();
    effectMaterial = CheckShaderAndCreateMaterial(Shader::Find(shaderName), effectMaterial);
    // A missing shader leaves `isSupported` true and so gives no warning here, but the null
    // material still makes the result false.
    if (!isSupported) ReportAutoDisable();
    return isSupported && effectMaterial;
}

void CameraEffect::OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) {
    CheckResources() ? Render(source, destination) : Graphics::Blit(*source, destination);
}

void CameraEffect::Render(const RenderTargetPtr& source, RenderTarget& destination) {
    Graphics::Blit(*source, destination, effectMaterial.get());
}

bool CameraEffect::CheckSupport(bool needDepth, bool needHdr) {
    const Device& device = Device::Current();
    isSupported = true;
    supportHDRTextures = device.supportsHdrTextures;
    // Lacking this does not switch the effect off.
    supportDX11 = device.shaderLevel >= kDx11ShaderLevel && device.supportsComputeShaders;
    if (!device.supportsImageEffects || (needDepth && !device.supportsDepthTextures) ||
        (needHdr && !supportHDRTextures))
        NotSupported();
    return isSupported;
}

MaterialPtr CameraEffect::CheckShaderAndCreateMaterial(const ShaderPtr& shader, MaterialPtr material) {
    material = CreateMaterial(shader, std::move(material));
    // Tested before the material, since the other branch reads the shader's name.
    if (!shader) {
        SetEnabled(false);
    } else if (!material) {
        NotSupported();
        Log::Info("The shader {0} on effect {1} is not supported on this platform!", shader->Name(), EffectName());
    }
    return material;
}

MaterialPtr CameraEffect::CreateMaterial(const ShaderPtr& shader, MaterialPtr material) {
    if (!shader) Log::Info("Missing shader in {0}", EffectName());
    if (!shader || !shader->IsSupported()) return nullptr;
    // `CheckResourcesFor` comes here for each image, so without this reuse the list would grow by
    // one material every time.
    if (material && material->GetShader() == shader) return material;
    return createdMaterials.emplace_back(std::make_shared<Material>(shader));
}

void CameraEffect::ReportAutoDisable() const {
    Log::Warning("The image effect {0} has been disabled as it's not supported on the current platform.", EffectName());
}

void CameraEffect::NotSupported() {
    SetEnabled(false);
    isSupported = false;
}

// Logs whichever shader it is given, but switches the effect off only when that shader is missing
// or unsupported.
bool CameraEffect::CheckShader(const ShaderPtr& shader) {
    Log::Info("The shader {0} on effect {1} is outdated.", shader ? shader->Name() : "", EffectName());
    if (!shader || !shader->IsSupported()) NotSupported();
    return false;
}

void CameraEffect::DrawBorder(RenderTarget& destination, const Material& material) {
    static const Texture kWhitePixel(Bitmap(1, 1, {255, 255, 255, 255}));
    const auto [width, height] = destination.Size();
    // For a target of 4 by 3, the second strip starts at x = 3 and the last at y = 2. The corners
    // lie in two strips, so each pass draws them twice, which can show with a blending material.
    const Rect edges[] = {{0, 0, 1, height}, {width - 1, 0, 1, height}, {0, 0, width, 1}, {0, height - 1, width, 1}};
    for (int pass = 0; pass < material.GetShader()->PassCount(); ++pass)
        for (const Rect& edge : edges) Graphics::Blit(kWhitePixel, destination, &material, pass, edge);
}

void ZQCameraEffect::Describe(Class<ZQCameraEffect>& c) { c.Base<CameraEffect>(); }

}  // namespace PostEffect

void PostEffectBase::Describe(Class<PostEffectBase>& c) {
    c.OptionalField("shader", &PostEffectBase::shader).ReadOnlyProperty("_Material", &PostEffectBase::GetMaterial);
}

const MaterialPtr& PostEffectBase::GetMaterial() {
    // While the shader is missing or unsupported, the material stays null and each call tries
    // again. Once made, it is kept, even if `shader` changes.
    if (!material_ && shader && shader->IsSupported()) material_ = std::make_shared<Material>(shader);
    return material_;
}

void CameraAntiAliasing::Describe(Class<CameraAntiAliasing>& c) { c.Base<PostEffect::CameraEffect>(); }

RenderTargetPtr Filtered(const Texture& source, int width, int height, const Material& material, int pass) {
    RenderTargetPtr result = RenderTarget::Temporary(width, height);
    Graphics::Blit(source, *result, &material, pass);
    return result;
}

RenderTargetPtr Filtered(const Texture& source, const Material& material, int pass) {
    return Filtered(source, source.Width(), source.Height(), material, pass);
}

void BlitWith(const Texture& source, RenderTarget& destination, Material& material, int pass, std::string_view name,
              TexturePtr second) {
    material.SetTexture(name, std::move(second));
    Graphics::Blit(source, destination, &material, pass);
    // The material outlives this draw, so emptying the slot keeps it from holding on to a
    // temporary target.
    material.SetTexture(name, nullptr);
}

}  // namespace Host
