#pragma once

#include "host/resources/render/camera_effects/camera_effect.h"

namespace Host::PostEffect {

/// Bloom that halves the image's bright parts again and again, and adds all those sizes back up.
struct PyramidBloom {
    static constexpr int MaxIterations = 6;

    /// How deep the pyramid goes, and how wide each step back up samples.
    struct Depth {
        int iterations;
        float sampleScale;
    };

    Depth DepthFor(int sourceHeight) const;
    /// Without `mipMap` it halves only once, and blurs that level over and over.
    void Apply(Material& material, bool mipMap, const RenderTargetPtr& source, RenderTarget& destination) const;

    bool highQuality = false;  ///< Otherwise it works at half the size.
    bool antiFlicker = true;
    float intensity = 0.25f;
    float threshold = 0.7f;
    float blurSize = 4.5f;
    float softKnee = 0.5f;
};

/// Makes the bright parts of the picture glow.
class CameraBloom : public CameraEffect, public PyramidBloom {
public:
    static void Describe(Class<CameraBloom>& c);
    bool CheckResources() override { return CheckResourcesFor("Custom/CustomBloom"); }

private:
    void Render(const RenderTargetPtr& source, RenderTarget& destination) override;
};

/// The hall's bloom, which its scripts tune.
class ZQCameraBloom : public ZQCameraEffect, public PyramidBloom {
public:
    static void Describe(Class<ZQCameraBloom>& c);
    bool CheckResources() override { return CheckResourcesFor("ToVaren/Common/Bloom"); }

    bool needMipMap = false;

private:
    void Render(const RenderTargetPtr& source, RenderTarget& destination) override;
};

/// A cheaper bloom: the bright parts are blurred at one size only.
class CameraBloom1 : public CameraEffect {
public:
    enum class Resolution { Low, High };
    enum class BlurType { Standard, Sgx };

    static void Describe(Class<CameraBloom1>& c);
    bool CheckResources() override { return CheckResourcesFor("Custom/CustomBloom1"); }

    int downsample = 0;  ///< How many more times the size is halved.
    float threshold = 0.25f;
    float intensity = 0.75f;
    float blurSize = 1;
    Resolution resolution = Resolution::Low;
    int blurIterations = 1;
    bool antiFlicker = false;
    BlurType blurType = BlurType::Standard;

private:
    void Render(const RenderTargetPtr& source, RenderTarget& destination) override;
};

/// Blurs the whole picture.
class CameraBlur : public CameraEffect {
public:
    enum class BlurType { StandardGauss, SgxGauss };

    static void Describe(Class<CameraBlur>& c);
    bool CheckResources() override { return CheckResourcesFor("Custom/CameraBlur"); }

    int downsample = 2;  ///< How many times the size is halved first.
    float blurSize = 1.5f;
    int blurIterations = 1;
    BlurType blurType = BlurType::StandardGauss;

private:
    void Render(const RenderTargetPtr& source, RenderTarget& destination) override;
};

}  // namespace Host::PostEffect
