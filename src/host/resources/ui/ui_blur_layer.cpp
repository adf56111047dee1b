#include "host/resources/ui/ui_blur_layer.h"

#include <algorithm>

#include "engine/base/frame_clock.h"
#include "engine/platform/screen.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "host/foundation/util/util.h"

namespace Host {

namespace {

enum Pass { kGrainy, kKawase, kGauss, kDualDown, kDualUp };
constexpr float kKawaseSpreadScale = 10;
constexpr int kMostHalvings = 12;

}  // namespace

void UIGaussianBlurLayer::Describe(Class<UIGaussianBlurLayer>& c) {
    c.OptionalField("rImg", &UIGaussianBlurLayer::rImg)
        .OptionalField("m_shr", &UIGaussianBlurLayer::m_shr)
        .OptionalField("blurType", &UIGaussianBlurLayer::blurType)
        .OptionalField("downSample", &UIGaussianBlurLayer::downSample)
        .OptionalField("blurSpread", &UIGaussianBlurLayer::blurSpread)
        .OptionalField("iterations", &UIGaussianBlurLayer::iterations)
        .OptionalField("m_shr_name", &UIGaussianBlurLayer::m_shr_name)
        .RuntimeField("isStart", &UIGaussianBlurLayer::isStart)
        .Method("setTexture", &UIGaussianBlurLayer::setTexture)
        .Method("SetRawImage", &UIGaussianBlurLayer::SetRawImage);
}

void UIGaussianBlurLayer::setTexture(const Ref<RawImage>& image) {
    rImg = image;
    isStart = true;
}

void UIGaussianBlurLayer::OnStart() {
    if (!isStart) return;
    m_camera = Get<Camera>();
    if (!m_shr) m_shr = Shader::Find(m_shr_name);
    m_rt = nullptr;
    if (rImg) m_color = {rImg->color.r, rImg->color.g, rImg->color.b, 1};
    SetEnabled(false);
}

void UIGaussianBlurLayer::OnDestroy() {
    if (!isStart) return;
    m_mat = nullptr;
    if (rImg && rImg->texture) m_rt = nullptr;
}

const MaterialPtr& UIGaussianBlurLayer::Material() {
    if (!m_mat && m_shr) m_mat = std::make_shared<engine::Material>(m_shr);
    return m_mat;
}

void UIGaussianBlurLayer::SetRawImage(Callback<> func) {
    if (!Util::IsSupportScreenEff() || !Material()) {
        if (func) func();
        return;
    }
    SetEnabled(true);
    m_rt = RenderTarget::Temporary(Screen::Width() / 2, Screen::Height() / 2);
    StartRoutine(Blur(m_rt, {this, [this, func] {
                                 m_src = nullptr;
                                 SetEnabled(false);
                                 if (func) func();
                             }}));
    if (rImg) {
        rImg->texture = m_rt;
        rImg->color = m_color;
    }
}

void UIGaussianBlurLayer::OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) {
    m_src = nullptr;
    Graphics::Blit(*source, destination);
    m_src = source;
}

Routine UIGaussianBlurLayer::Blur(RenderTargetPtr target, Callback<> done) {
    co_await EndOfFrame();
    if (m_src) {
        const RenderTarget& source = *m_src;
        switch (blurType) {
            case BlurType::GaussianBlur: Gaussian(source, *target); break;
            case BlurType::GrainyBlur: Grainy(source, *target); break;
            case BlurType::KawaseBlur: Kawase(source, *target); break;
            case BlurType::DualKawaseBlur: DualKawase(source, *target); break;
        }
    }
    done();
}

int UIGaussianBlurLayer::Halvings() const { return std::clamp(downSample, 0, kMostHalvings); }

RenderTargetPtr UIGaussianBlurLayer::Small(const RenderTarget& source) const {
    return RenderTarget::Temporary(source.Width() >> Halvings(), source.Height() >> Halvings());
}

void UIGaussianBlurLayer::Gaussian(const RenderTarget& source, RenderTarget& target) {
    const RenderTargetPtr a = Small(source), b = Small(source);
    Graphics::Blit(source, *a);
    for (int i = 0; i < iterations; ++i) {
        m_mat->SetVector("_offsets", {0, blurSpread, 0, 0});
        Graphics::Blit(*a, *b, m_mat.get(), kGauss);
        m_mat->SetVector("_offsets", {blurSpread, 0, 0, 0});
        Graphics::Blit(*b, *a, m_mat.get(), kGauss);
    }
    Graphics::Blit(*a, target);
}

void UIGaussianBlurLayer::Grainy(const RenderTarget& source, RenderTarget& target) {
    const RenderTargetPtr small = Small(source);
    Graphics::Blit(source, *small);
    m_mat->SetFloat("_Iteration", static_cast<float>(iterations));
    m_mat->SetFloat("_BlurRadius", blurSpread / source.Size().y);
    Graphics::Blit(*small, target, m_mat.get(), kGrainy);
}

void UIGaussianBlurLayer::Kawase(const RenderTarget& source, RenderTarget& target) {
    const RenderTargetPtr a = Small(source), b = Small(source);
    Graphics::Blit(source, *a);
    // At full size (no halving) each round still reaches one texel further: dividing by 0 would leave no picture.
    const auto stride = static_cast<float>(std::max(Halvings(), 1));
    for (int i = 0; i < iterations; ++i) {
        m_mat->SetFloat("_Offset", blurSpread / kKawaseSpreadScale + static_cast<float>(i) / stride);
        if (i % 2 == 0)
            Graphics::Blit(*a, *b, m_mat.get(), kKawase);
        else
            Graphics::Blit(*b, *a, m_mat.get(), kKawase);
    }
    Graphics::Blit(iterations % 2 == 1 ? *b : *a, target);
}

void UIGaussianBlurLayer::DualKawase(const RenderTarget& source, RenderTarget& target) {
    const int steps = std::max(iterations, 1);
    m_mat->SetFloat("_Offset", blurSpread);
    int width = source.Width() >> Halvings(), height = source.Height() >> Halvings();
    std::vector<RenderTargetPtr> down, up;
    const RenderTarget* previous = &source;
    for (int i = 0; i < steps; ++i) {
        down.push_back(RenderTarget::Temporary(width, height));
        up.push_back(RenderTarget::Temporary(width, height));
        Graphics::Blit(*previous, *down.back(), m_mat.get(), kDualDown);
        previous = down.back().get();
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    for (int i = steps - 2; i >= 0; --i) {
        Graphics::Blit(*previous, *up[i], m_mat.get(), kDualUp);
        previous = up[i].get();
    }
    Graphics::Blit(*previous, target);
}

}  // namespace Host
