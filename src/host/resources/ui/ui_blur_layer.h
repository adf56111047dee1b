#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "host/foundation/prelude.h"

namespace engine {
class RawImage;
}

namespace Host {

/// Blurs what its camera sees into a half-size picture, once, and shows it in a raw image: a frosted backdrop that the
/// hall's scripts put behind a window.
class UIGaussianBlurLayer final : public ImageEffect {
public:
    enum class BlurType { GaussianBlur, GrainyBlur, KawaseBlur, DualKawaseBlur };
    static constexpr const char* kShaderName = "Tovaren/PostEffect/BlurEffect";

    static void Describe(Class<UIGaussianBlurLayer>& c);

    /// Before the first frame: where the picture will show.
    void setTexture(const Ref<RawImage>& image);
    /// Takes the next frame, blurs it and calls `func`. A device without image effects only calls `func`.
    void SetRawImage(Callback<> func);
    void OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) override;

    Ref<RawImage> rImg;
    ShaderPtr m_shr;
    BlurType blurType = BlurType::KawaseBlur;
    int downSample = 2;
    float blurSpread = 0.6f;
    int iterations = 1;
    Ref<Camera> m_camera;
    RenderTargetPtr m_rt;
    std::string m_shr_name = kShaderName;
    Color m_color = kWhite;
    bool isStart = false;
    RenderTargetPtr m_src;

private:
    void OnStart() override;
    void OnDestroy() override;
    const MaterialPtr& Material();
    Routine Blur(RenderTargetPtr target, Callback<> done);
    void Gaussian(const RenderTarget& source, RenderTarget& target);
    void Grainy(const RenderTarget& source, RenderTarget& target);
    void Kawase(const RenderTarget& source, RenderTarget& target);
    void DualKawase(const RenderTarget& source, RenderTarget& target);
    /// `downSample`, kept to the shifts that an image's size allows.
    int Halvings() const;
    RenderTargetPtr Small(const RenderTarget& source) const;

    MaterialPtr m_mat;
};

}  // namespace Host
