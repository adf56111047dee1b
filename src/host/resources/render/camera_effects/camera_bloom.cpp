/*
 * Makes the bright parts of an image glow, or blurs the whole image, through a chain of draws into
 * temporary targets. Each `Render` puts its settings into `effectMaterial` and then runs numbered
 * shader passes, where the result of one draw is the source of the next. `PyramidBloom::Apply`
 * serves two effects and works over several sizes, while the other two effects shrink the image
 * first and then blur it at that one size. Material values must be set before the draw that uses
 * them, so the order of the calls matters.
 */
#include "host/resources/render/camera_effects/camera_bloom.h"

#include <algorithm>

#include "engine/render/graphics.h"

namespace Host::PostEffect {
namespace {

// The shaders' passes. Where there are two, the second is the finer variant.
namespace pyramid {
// A bool is added to some of these numbers to pick the variant, so such pairs must stay adjacent:
// `kPrefilter + antiFlicker` is 0 or 1, and `kCombine + highQuality` is 7 or 8.
constexpr int kPrefilter = 0, kFirstDownsample = 2, kDownsample = 4, kUpsample = 5, kCombine = 7;
}
namespace fast {
// `kBlur` and `kSgxBlur` each begin a pair, because `BlurredBothWays` runs the given pass and the
// one after it: 2 and 3, or 4 and 5.
constexpr int kCombine = 0, kDownsample = 1, kBlur = 2, kSgxBlur = 4, kPrefilter = 6, kSteadyDownsample = 8;
}
namespace blur {
constexpr int kDownsample = 0, kBlur = 1, kSgxBlur = 3;
}

/// A blur size of 8 reaches over the whole height.
constexpr float kFullBlurSize = 8;
// Keeps `knee` above zero when the threshold or the soft knee is 0, since `Apply` divides by it.
constexpr float kLeastKnee = 0.00001f;
constexpr int kMostHalvings = 12;

// Shifting by a negative count, or by the full width of an int, is undefined. A setting of -1
// becomes 0, and 20 becomes 12.
int Halvings(int downsample) { return std::clamp(downsample, 0, kMostHalvings); }

/// Blurs down with `firstPass`, then across with the pass after it.
RenderTargetPtr BlurredBothWays(const Texture& source, const Material& material, int firstPass) {
    // The first pass's temporary lives until the whole expression ends, so the second pass can
    // still read it.
    return Filtered(*Filtered(source, material, firstPass), material, firstPass + 1);
}

template <class T>
void DescribePyramid(Class<T>& c) {
    c.Field("highQuality", &T::highQuality)
        .Field("antiFlicker", &T::antiFlicker)
        .Field("intensity", &T::intensity)
        .Field("threshold", &T::threshold)
        .Field("blurSize", &T::blurSize)
        .Field("softKnee", &T::softKnee);
}

}  // namespace

// Each doubling of the height adds one level, and so does each unit of `blurSize`. With the
// default settings and a height of 1080, log2(540) = 9.08, plus 4.5 and minus 8, gives 5.58: five
// iterations and a sample scale of 1.08.
PyramidBloom::Depth PyramidBloom::DepthFor(int sourceHeight) const {
    // At least 1, as the logarithm of 0 is minus infinity.
    const int height = std::max(highQuality ? sourceHeight : sourceHeight / 2, 1);
    const float logh = std::log2(static_cast<float>(height)) + blurSize - kFullBlurSize;
    const float whole = std::trunc(logh);
    // The fraction goes into the sample scale, so a small change of `blurSize` has an effect
    // between two whole depths as well. The depth must not pass `MaxIterations`, which is the size
    // of `levels` in `Apply`.
    return {whole > 1 ? static_cast<int>(std::min<float>(whole, MaxIterations)) : 1, 0.5f + logh - whole};
}

void PyramidBloom::Apply(Material& material, bool mipMap, const RenderTargetPtr& source,
                         RenderTarget& destination) const {
    const auto [iterations, sampleScale] = DepthFor(source->Height());
    const float knee = threshold * softKnee + kLeastKnee;
    material.SetFloat("_SampleScale", sampleScale);
    material.SetFloat("_Threshold", threshold);
    // With the default settings the knee is about 0.35, which gives roughly 0.35, 0.7 and 0.71
    // here.
    material.SetVector("_Curve", {threshold - knee, 2 * knee, 0.25f / knee, 0});
    material.SetFloat("_PrefilterOffs", antiFlicker && !highQuality ? -0.5f : 0);
    material.SetFloat("_Intensity", intensity);

    const int divisor = highQuality ? 1 : 2;
    RenderTargetPtr last = Filtered(*source, source->Width() / divisor, source->Height() / divisor, material,
                                    pyramid::kPrefilter + antiFlicker);

    // Keeps the shrunk images for the way back up. With `mipMap`, five iterations fill levels 0 to
    // 4; without it, just level 0 is filled.
    std::array<RenderTargetPtr, MaxIterations> levels;
    for (int level = 0; level < (mipMap ? iterations : 1); ++level) {
        const int pass = level == 0 ? pyramid::kFirstDownsample + antiFlicker : pyramid::kDownsample;
        last = levels[level] = Filtered(*last, last->Width() / 2, last->Height() / 2, material, pass);
    }
    // Starts one above the deepest level, which `last` already holds when `mipMap` is set. Five
    // iterations then add levels 3, 2, 1 and 0, and a single iteration skips the loop. Without
    // `mipMap` the base is level 0 each time, so the count sets how often that size is blurred.
    for (int level = iterations - 2; level >= 0; --level) {
        const RenderTargetPtr& base = levels[mipMap ? level : 0];
        RenderTargetPtr sum = RenderTarget::Temporary(base->Width(), base->Height());
        BlitWith(*last, *sum, material, pyramid::kUpsample + highQuality, "_BloomTex", base);
        last = std::move(sum);
    }
    // The glow is the main texture here and the untouched source the second one, the reverse of
    // `CameraBloom1::Render`.
    BlitWith(*last, destination, material, pyramid::kCombine + highQuality, "_BloomTex", source);
}

void CameraBloom::Describe(Class<CameraBloom>& c) { DescribePyramid(c.Base<CameraEffect>()); }

void CameraBloom::Render(const RenderTargetPtr& source, RenderTarget& destination) {
    Apply(*effectMaterial, true, source, destination);
}

void ZQCameraBloom::Describe(Class<ZQCameraBloom>& c) {
    DescribePyramid(c.Base<ZQCameraEffect>().Field("needMipMap", &ZQCameraBloom::needMipMap));
}

void ZQCameraBloom::Render(const RenderTargetPtr& source, RenderTarget& destination) {
    Apply(*effectMaterial, needMipMap, source, destination);
}

void CameraBloom1::Describe(Class<CameraBloom1>& c) {
    RegisterEnum<Resolution>({{"Low", Resolution::Low}, {"High", Resolution::High}});
    RegisterEnum<BlurType>({{"Standard", BlurType::Standard}, {"Sgx", BlurType::Sgx}});
    c.Base<CameraEffect>()
        .Field("downsample", &CameraBloom1::downsample)
        .Field("threshold", &CameraBloom1::threshold)
        .Field("intensity", &CameraBloom1::intensity)
        .Field("blurSize", &CameraBloom1::blurSize)
        .Field("resolution", &CameraBloom1::resolution)
        .Field("blurIterations", &CameraBloom1::blurIterations)
        .Field("antiFlicker", &CameraBloom1::antiFlicker)
        .Field("blurType", &CameraBloom1::blurType);
}

void CameraBloom1::Render(const RenderTargetPtr& source, RenderTarget& destination) {
    Material& material = *effectMaterial;
    const int divider = resolution == Resolution::Low ? 2 : 1, halvings = Halvings(downsample);
    // At low resolution the image is half as wide, so half the radius covers the same share of the
    // picture.
    const float radius = blurSize / static_cast<float>(divider);
    material.SetVector("_Parameter", {radius, 0, threshold, intensity});

    RenderTargetPtr glow = Filtered(*source, source->Width() / divider, source->Height() / divider, material,
                                    fast::kPrefilter + antiFlicker);
    glow = Filtered(*glow, glow->Width() >> halvings, glow->Height() >> halvings, material,
                    antiFlicker ? fast::kSteadyDownsample : fast::kDownsample);
    for (int i = 0; i < blurIterations; ++i) {
        // The radius shrinks with the image and grows by one each round: a radius of 0.5 with one
        // halving gives 0.25, then 1.25. The threshold and intensity are repeated because the call
        // replaces the whole vector, and the combining pass runs with what the last round left.
        material.SetVector("_Parameter",
                           {std::ldexp(radius, -halvings) + static_cast<float>(i), 0, threshold, intensity});
        glow = BlurredBothWays(*glow, material, blurType == BlurType::Standard ? fast::kBlur : fast::kSgxBlur);
    }
    BlitWith(*source, destination, material, fast::kCombine, "_Bloom", glow);
}

void CameraBlur::Describe(Class<CameraBlur>& c) {
    RegisterEnum<BlurType>({{"StandardGauss", BlurType::StandardGauss}, {"SgxGauss", BlurType::SgxGauss}});
    c.Base<CameraEffect>()
        .Field("downsample", &CameraBlur::downsample)
        .Field("blurSize", &CameraBlur::blurSize)
        .Field("blurIterations", &CameraBlur::blurIterations)
        .Field("blurType", &CameraBlur::blurType);
}

void CameraBlur::Render(const RenderTargetPtr& source, RenderTarget& destination) {
    Material& material = *effectMaterial;
    const int halvings = Halvings(downsample);
    // `ldexp` halves the blur size once per halving, so 1.5 with two halvings gives 0.375.
    const auto setRadius = [&](int widening) {
        const float radius = std::ldexp(blurSize, -halvings) + static_cast<float>(widening);
        material.SetVector("_Parameter", {radius, -radius, 0, 0});
    };

    // Set before the shrinking pass, which would otherwise run with the radius left over from the
    // previous image.
    setRadius(0);
    RenderTargetPtr image =
        Filtered(*source, source->Width() >> halvings, source->Height() >> halvings, material, blur::kDownsample);
    for (int i = 0; i < blurIterations; ++i) {
        setRadius(i);
        image = BlurredBothWays(*image, material, blurType == BlurType::StandardGauss ? blur::kBlur : blur::kSgxBlur);
    }
    Graphics::Blit(*image, destination);
}

}  // namespace Host::PostEffect
