#pragma once

#include "host/resources/render/camera_effects/camera_effect.h"

namespace Host {

/// Marks a renderer that gets a breathing glow. Its material gives "_OutlightColor", and may give "_OutlightMap".
class OutlineBreath : public Component {
public:
    static void Describe(Class<OutlineBreath>& c);

    float outlightBreathSpeed = 20;
    float breathMaxLight = 1;
    float breathMinLight = 0;
    float outLightStrengh = 0;
};

/// On a camera: draws the silhouettes of the marked renderers, blurs them, and adds the rim outside them to the image.
class OutlinePostEffectCmdBuffer : public PostEffectBase {
public:
    static void Describe(Class<OutlinePostEffectCmdBuffer>& c);

    /// Records the silhouettes of the marked renderers that are active under `target` now.
    void setCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer, const Ref<Node>& target) const;
    /// Records anew, so that renderers which were added since glow too.
    void addOutLightFish();
    void OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) override;

    /// The one that was enabled last.
    static inline Ref<OutlinePostEffectCmdBuffer> _inst;

    Ref<Camera> Orthographic_Camera;
    Ref<Node> targetObject_Orthographic;
    ShaderPtr outlineShader;
    MaterialPtr outlineMaterial;
    float samplerScale = 1;
    int downSample = 4;
    int iteration = 1;               ///< Rounds of blurring beyond the first.
    Color outLineColor{0, 1, 0, 1};  ///< Templates may set it, but the colour comes from each renderer's material.
    float outLineStrength = 3;

private:
    void OnEnable() override;
    void OnDisable() override;
    RenderTargetPtr BlurredSilhouettes(Material& material, const Texture& source) const;

    RenderTargetPtr renderTexture_;
    std::shared_ptr<CommandBuffer> commandBuffer_;
};

/// Records the same silhouettes when it is enabled, but never shows them.
class OutLightRTController : public PostEffectBase {
public:
    static void Describe(Class<OutLightRTController>& c);

    /// Adds to what `buffer` holds.
    void setCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer, const Ref<Node>& target) const;
    void OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) override;

    RenderTargetPtr renderTexture;
    std::shared_ptr<CommandBuffer> commandBuffer;
    MaterialPtr outlineMaterial;
    ShaderPtr outlineShader;
    Ref<Node> targetObject;

private:
    void OnEnable() override;
};

}  // namespace Host
