/*
 * Gives marked renderers a glowing rim, in two stages. `RecordSilhouettes` writes draw commands
 * for a node's renderers into a buffer, when the component is enabled or asked to record anew. For
 * each image, `OutlinePostEffectCmdBuffer::OnRenderImage` runs that buffer into `renderTexture_`,
 * blurs the result, gets the rim from the sharp and blurred versions, and combines it with the
 * source. `OutLightRTController` records in the same way but copies its image straight through.
 */
#include "host/resources/render/camera_effects/outline.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/command_buffer.h"
#include "engine/render/renderer.h"

namespace Host {
namespace {

constexpr int kBlurPass = 0, kRimPass = 1, kCombinePass = 2;

RenderTargetPtr ScreenSizedTarget() { return RenderTarget::Temporary(Screen::Width(), Screen::Height()); }

// Reads the settings as they are at recording time, so later changes to the component show after
// the next recording. Without a material, the texture is null and the colour is `kClear`.
ShaderValues GlowOf(const OutlineBreath& breath, const MaterialPtr& material) {
    ShaderValues glow;
    glow.SetTexture("_OUTLIGHT_TEXTURE", material ? material->GetTexture("_OutlightMap") : nullptr);
    glow.SetColor("_OUTLIGHT_COLOR", material ? material->GetColor("_OutlightColor") : kClear);
    glow.SetFloat("_OUTLIGHT_STRENGTH", breath.outLightStrengh);
    glow.SetFloat("_OUTLIGHT_SPEED", breath.outlightBreathSpeed);
    glow.SetVector("OUT_LIGHT_BREATH", {breath.breathMinLight, breath.breathMaxLight, 0, 0});
    return glow;
}

void RecordSilhouettes(CommandBuffer& buffer, const Ref<Node>& target, const RenderTargetPtr& into,
                       const MaterialPtr& material) {
    if (!into) return;
    buffer.SetRenderTarget(into);
    // Recorded before the target is checked, so that a recording without a target still wipes the
    // previous silhouettes.
    buffer.ClearRenderTarget(kBlack);
    if (!target) return;
    for (const Ref<Renderer>& renderer : target->GetAllInChildren<Renderer>()) {
        const Ref<OutlineBreath> breath = renderer->Get<OutlineBreath>();
        if (!breath) continue;
        // Globals hold for the draws that follow, so each renderer's values must come just before
        // its own draw; otherwise it would glow with those of its neighbour.
        buffer.SetGlobals(GlowOf(*breath, renderer->SharedMaterial()));
        buffer.DrawRenderer(renderer, material);
    }
}

}  // namespace

void OutlineBreath::Describe(Class<OutlineBreath>& c) {
    c.Field("outlightBreathSpeed", &OutlineBreath::outlightBreathSpeed)
        .Field("breathMaxLight", &OutlineBreath::breathMaxLight)
        .Field("breathMinLight", &OutlineBreath::breathMinLight)
        .Field("outLightStrengh", &OutlineBreath::outLightStrengh);
}

void OutlinePostEffectCmdBuffer::Describe(Class<OutlinePostEffectCmdBuffer>& c) {
    using Self = OutlinePostEffectCmdBuffer;
    c.Base<PostEffectBase>()
        .Field("Orthographic_Camera", &Self::Orthographic_Camera)
        .Field("targetObject_Orthographic", &Self::targetObject_Orthographic)
        .OptionalField("outlineShader", &Self::outlineShader)
        .OptionalField("outlineMaterial", &Self::outlineMaterial)
        .Field("samplerScale", &Self::samplerScale)
        .Field("downSample", &Self::downSample)
        .Field("iteration", &Self::iteration)
        .Field("outLineColor", &Self::outLineColor)
        .Field("outLineStrength", &Self::outLineStrength)
        .Method("addOutLightFish", &Self::addOutLightFish);
}

void OutlinePostEffectCmdBuffer::OnEnable() {
    _inst = this;
    if (!outlineShader) return;
    // A material that is already set wins over one made from the shader.
    if (!outlineMaterial) outlineMaterial = std::make_shared<Material>(outlineShader);
    if (!renderTexture_) renderTexture_ = ScreenSizedTarget();
    commandBuffer_ = std::make_shared<CommandBuffer>("Outline");
    setCommandBuffer(commandBuffer_, targetObject_Orthographic);
}

// Dropping the target lets the next `OnEnable` make one that fits the screen size of that time.
// `outlineMaterial` is kept for reuse.
void OutlinePostEffectCmdBuffer::OnDisable() {
    commandBuffer_ = nullptr;
    renderTexture_ = nullptr;
}

void OutlinePostEffectCmdBuffer::setCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer,
                                                  const Ref<Node>& target) const {
    if (!buffer) return;
    // Makes the recording a full replacement. Otherwise the old draws would run as well, including
    // those of renderers that have left the target since.
    buffer->Clear();
    RecordSilhouettes(*buffer, target, renderTexture_, outlineMaterial);
}

// Records nothing while the component is disabled, because `commandBuffer_` is null then.
// `Orthographic_Camera` must be set before the call.
void OutlinePostEffectCmdBuffer::addOutLightFish() {
    // Takes all buffers off this camera, including those that other code attached.
    Orthographic_Camera->RemoveAllCommandBuffers();
    setCommandBuffer(commandBuffer_, targetObject_Orthographic);
}

void OutlinePostEffectCmdBuffer::OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) {
    const MaterialPtr& material = GetMaterial();
    // `renderTexture_` stands for `commandBuffer_` too: `OnEnable` makes both and `OnDisable`
    // drops both, so the buffer exists once this test has passed.
    if (!material || !renderTexture_ || !outlineMaterial) return Graphics::Blit(*source, destination);

    // Runs for each image, so the silhouettes follow moving renderers, but the set of renderers is
    // fixed until the next recording.
    commandBuffer_->Execute(*Orthographic_Camera, renderTexture_);
    material->SetFloat("_OutlineStrength", outLineStrength);
    const RenderTargetPtr rim = ScreenSizedTarget();
    // The sharp silhouettes are the main texture and the blurred ones the second. `BlitWith`
    // empties the slot afterwards, and the next draw uses the same name for the rim.
    BlitWith(*renderTexture_, *rim, *material, kRimPass, "_BlurTex", BlurredSilhouettes(*material, *source));
    BlitWith(*source, destination, *material, kCombinePass, "_BlurTex", rim);
}

RenderTargetPtr OutlinePostEffectCmdBuffer::BlurredSilhouettes(Material& material, const Texture& source) const {
    // Keeps the division valid when the setting is 0 or below.
    const int divisor = std::max(downSample, 1);
    RenderTargetPtr blurred = renderTexture_;
    // Runs `iteration` + 1 rounds, and each blurs first along y and then along x. With the
    // defaults and a source of 1920 by 1080, the first pass shrinks the silhouettes to 480 by 270,
    // and three more keep that size.
    for (int round = 0; round <= std::max(iteration, 0); ++round) {
        for (const Vec4 offsets : {Vec4{0, samplerScale}, Vec4{samplerScale, 0}}) {
            material.SetVector("_offsets", offsets);
            // Each pass draws into a new target, so `renderTexture_` itself stays sharp for the
            // rim pass.
            blurred = Filtered(*blurred, source.Width() / divisor, source.Height() / divisor, material, kBlurPass);
        }
    }
    return blurred;
}

void OutLightRTController::Describe(Class<OutLightRTController>& c) {
    c.Base<PostEffectBase>()
        .OptionalField("outlineMaterial", &OutLightRTController::outlineMaterial)
        .OptionalField("outlineShader", &OutLightRTController::outlineShader)
        .Field("targetObject", &OutLightRTController::targetObject);
}

// The shader just decides whether to record; no material is made from it, and `outlineMaterial` is
// used as it stands.
void OutLightRTController::OnEnable() {
    if (!outlineShader) return;
    if (!renderTexture) renderTexture = ScreenSizedTarget();
    // A new buffer each time, since `setCommandBuffer` appends here without clearing, and reuse
    // would repeat the old draws.
    commandBuffer = std::make_shared<CommandBuffer>("OutLight");
    setCommandBuffer(commandBuffer, targetObject);
}

void OutLightRTController::setCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer,
                                            const Ref<Node>& target) const {
    if (buffer) RecordSilhouettes(*buffer, target, renderTexture, outlineMaterial);
}

void OutLightRTController::OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) {
    Graphics::Blit(*source, destination);
}

}  // namespace Host
