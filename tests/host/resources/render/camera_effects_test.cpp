/*
 * Renders a small stage with and without each camera effect and compares single pixels, counts of
 * pixels or whole pictures. The fixture builds the scene for the first camera, and AddEffect
 * usually puts the effect on a second camera that processes the first one's image. Tests therefore
 * shoot the plain picture before they add an effect. Several also check that temporary render
 * targets are given back, or that an effect turns itself off when the device or its shader fails
 * it.
 */
#include "engine/assets/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "host/resources/render/camera_effects/camera_bloom.h"
#include "host/resources/render/camera_effects/outline.h"
#include "host/resources/render/register_host_render.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

using namespace Host;

namespace {

/// A white square of one unit in the middle of a dark sea, with two things to look at beside it.
class CameraEffects : public StageTest {
protected:
    // The square reaches from -0.5 to 0.5. At 100 pixels a unit, kJustInside lies 1.5 pixels
    // within its right edge and kBeside 2.5 pixels beyond it, close enough for a blur or glow to
    // reach. kFarAway is 2.4 units above the top edge, where a bloom must change nothing.
    static constexpr Vec3 kInside{0, 0, 0}, kJustInside{0.485f, 0, 0}, kBeside{0.525f, 0, 0}, kFarAway{0, 2.9f, 0};

    CameraEffects() {
        RegisterHostRender();
        Build(R"(children:
          sea: {SpriteRenderer: {sprite: art/sea, color: "#505050", sortingLayer: Background}}
          square: {MeshRenderer: {}}
          coin: {position: [-2.5, 0], scale: 2.5, SpriteRenderer: {sprite: art/coin}}
          diamond: {position: [2.5, 0], scale: 2.5, SpriteRenderer: {sprite: art/diamond}})");
    }

    /// A second camera that draws nothing of its own, and so works on the first one's image.
    static Ref<Node> AddEffect(const std::string& components) {
        // The components are appended as top-level YAML keys, so their first line must start
        // without indentation.
        return Build("position: [0, 0, -10]\nCamera: {depth: 1, layers: [Effect]}\n" + components);
    }

    // Sums the three colour channels, so results run from 0 to 765 and the margins in the tests
    // are on that scale.
    int Light(const Bitmap& screen, Vec3 point) const {
        const Pixel pixel = PixelAt(screen, point);
        return pixel.r + pixel.g + pixel.b;
    }
};

TEST_F(CameraEffects, EveryBloomMakesBrightThingsGlowAndLeavesTheDarkAlone) {
    const std::pair<const char*, const char*> blooms[] = {
        {"bloom", "PostEffect.CameraBloom: {intensity: 1}"},
        {"bloom_fine", "PostEffect.CameraBloom: {intensity: 1, highQuality: true, antiFlicker: false}"},
        {"bloom_hall", "PostEffect.ZQCameraBloom: {intensity: 1}"},
        {"bloom_hall_mipmap", "PostEffect.ZQCameraBloom: {intensity: 1, needMipMap: true}"},
        {"bloom_fast", "PostEffect.CameraBloom1: {threshold: 0.5, intensity: 2, blurSize: 3, blurIterations: 2}"},
        {"bloom_fast_sgx",
         "PostEffect.CameraBloom1: {threshold: 0.5, intensity: 2, blurSize: 3, blurType: Sgx, antiFlicker: true, "
         "downsample: 1, resolution: High}"},
    };
    const Bitmap plain = Shoot("effect_none");
    for (const auto& [name, effect] : blooms) {
        const Ref<Node> node = AddEffect(effect);
        const Bitmap screen = Shoot(std::string("effect_") + name);
        EXPECT_GT(Light(screen, kBeside), Light(plain, kBeside) + 30) << name;
        EXPECT_PRED2(LooksLike, PixelAt(screen, kFarAway), PixelAt(plain, kFarAway)) << name;
        // A target still in use here would mean that the effect took a temporary one and did not
        // give it back.
        EXPECT_EQ(RenderTarget::TemporariesInUse(), 0) << name;
        // The node goes before the next round, or the next bloom would be measured on top of this
        // one.
        DestroyImmediate(node);
    }
}

TEST(PyramidBloom, GoesDeeperForLargerPictures) {
    const PostEffect::PyramidBloom bloom;
    EXPECT_EQ(bloom.DepthFor(1080).iterations, 5);
    EXPECT_NEAR(bloom.DepthFor(1080).sampleScale, 1.08f, 0.01f);
    // The depth is bounded at both ends: a height of 1 still gets one iteration, and 16000, nearly
    // fifteen times 1080, gets only one more than 1080 does.
    EXPECT_EQ(bloom.DepthFor(1).iterations, 1);
    EXPECT_EQ(bloom.DepthFor(16000).iterations, 6);
}

TEST_F(CameraEffects, BlurSpreadsAnEdgeBothWays) {
    const Bitmap plain = Shoot();
    for (const std::string type : {"StandardGauss", "SgxGauss"}) {
        const Ref<Node> node =
            AddEffect("PostEffect.CameraBlur: {blurSize: 4, blurIterations: 2, blurType: " + type + "}");
        const Bitmap screen = Shoot("effect_blur_" + type);
        // One point lies to the right of the square and one above it, so a blur that ran along a
        // single axis would fail.
        for (const Vec3 beside : {kBeside, Vec3{0, 0.525f, 0}})
            EXPECT_GT(Light(screen, beside), Light(plain, beside) + 100);
        EXPECT_LT(Light(screen, kJustInside), Light(plain, kJustInside) - 100);
        EXPECT_PRED2(LooksLike, PixelAt(screen, kInside), PixelAt(plain, kInside));
        DestroyImmediate(node);
    }
}

TEST_F(CameraEffects, AntiAliasingSoftensOnlySlantedEdges) {
    Build("{position: [0, -2], rotation: 20, MeshRenderer: {}}");
    const Bitmap plain = Shoot();
    AddEffect("CameraAntiAliasing: {}");
    const Bitmap screen = Shoot("effect_anti_aliasing");
    // Counts pixels of middling red, which is what a softened edge leaves between the white square
    // and the dark sea. The crop surrounds the slanted square: 2 units below the centre is row 320
    // - 200 = 120 from the bottom, and the crop spans rows 40 to 200.
    const auto halfLit = [](const Bitmap& picture) {
        return std::ranges::count_if(picture.Cropped({490, 40, 160, 160}).pixels,
                                     [](Pixel p) { return p.r > 40 && p.r < 215; });
    };
    EXPECT_GT(halfLit(screen), halfLit(plain) + 100);
    EXPECT_EQ(PixelAt(screen, kJustInside), PixelAt(plain, kJustInside));
}

TEST_F(CameraEffects, AnEffectSwitchesItselfOffOnADeviceWithoutThem) {
    const Bitmap plain = Shoot();
    Device::Current().supportsImageEffects = false;
    const auto blur = AddEffect("PostEffect.CameraBlur: {}")->Get<PostEffect::CameraBlur>();
    EXPECT_TRUE(Shoot().pixels == plain.pixels);
    EXPECT_FALSE(blur->IsEnabled());
    EXPECT_TRUE(WasLogged("has been disabled as it's not supported on the current platform."));

    // The device is shared by the tests, so support has to be switched back on. The effect is then
    // enabled by hand and must change the picture again.
    Device::Current().supportsImageEffects = true;
    blur->SetEnabled(true);
    EXPECT_FALSE(Shoot().pixels == plain.pixels);
}

TEST_F(CameraEffects, AnEffectSwitchesItselfOffWithoutItsShader) {
    // The assets go first, so the bloom added afterwards can find no shader.
    Assets::Shutdown();
    const auto bloom = camera->GetNode()->Add<PostEffect::CameraBloom>();
    Run(kFrame);
    EXPECT_FALSE(bloom->IsEnabled());
    EXPECT_TRUE(WasLogged("Missing shader in "));
}

TEST_F(CameraEffects, MarkedRenderersBreatheAGlowOnceTheyAreRecorded) {
    const std::string glowing = R"(
      scale: 2
      SpriteRenderer: {sprite: art/star, material: {values: {_OutlightColor: "#40ff60"}}}
      OutlineBreath: {outLightStrengh: 1})";
    // The camera stands at z -10, so fish at a local z of 10 lands on the plane z 0. The child
    // named unmarked has a renderer but no OutlineBreath, and must not glow.
    const Ref<Node> effect = AddEffect(R"(OutlinePostEffectCmdBuffer:
  {Orthographic_Camera: ., targetObject_Orthographic: fish, shader: shaders/custom_outline,
   outlineShader: shaders/custom_outlinesilhouette}
children: {fish: {position: [0, -2, 10], children: {unmarked: {position: [3, 0], MeshRenderer: {}}}}})");
    const auto glow = [](const std::string& name = "") {
        return std::ranges::count_if(Shoot(name).pixels, [](Pixel p) { return p.g > p.r + 60 && p.g > p.b + 40; });
    };
    Build(glowing, effect->At("fish"));
    EXPECT_EQ(glow(), 0);

    // Until this call records the renderers below fish, nothing glows, though the star is already
    // in the scene.
    OutlinePostEffectCmdBuffer::_inst->addOutLightFish();
    const auto halfBreath = static_cast<float>(kPi / 4);
    // The glow follows the frame clock and repeats every pi/2 seconds, so this runs to the next
    // full multiple. At a clock of 2.0, 2.0 mod 1.571 is 0.429, so it runs 1.142 s and stops at
    // 3.142. Half a period later the glow is gone.
    Run(2 * halfBreath - static_cast<float>(std::fmod(FrameClock::Now(), 2 * halfBreath)));
    EXPECT_GT(glow("effect_outline"), 1000);
    Run(halfBreath);
    EXPECT_EQ(glow(), 0);

    effect->SetActive(false);
    EXPECT_EQ(RenderTarget::TemporariesInUse(), 0);
}

TEST_F(CameraEffects, TheScreenCopyFollowsTheScreenAndFeedsDistortion) {
    const Bitmap plain = Shoot();
    AddEffect(
        "CommandBufferCapScreen: {currentCamera: ., cameraEvent: BeforeScene, downSample: 2}\n"
        "children: {lens: {layer: Effect, position: [-1.3, 0, 5], scale: [4.6, 3], MeshRenderer: {material: {shader: "
        "Custom/Distortion}}}}");
    const Bitmap screen = Shoot("effect_distortion");
    EXPECT_PRED2(LooksLike, PixelAt(screen, kInside), PixelAt(plain, kInside));
    // The square's right edge is at pixel 568 + 50 = 618, so this strip starts 2 pixels outside
    // it. Light there shows that the lens has displaced the square's image.
    const Rect besideSquare{620, 280, 4, 80};
    EXPECT_GT(std::ranges::max(screen.Cropped(besideSquare).pixels, {}, &Pixel::r).r, 200);
    EXPECT_EQ(Shader::Globals().GetTexture("_GrabSrcTexture")->Size(), (Vec2{568, 320}));

    // With a downSample of 2, the copy must go from 568 by 320 to 400 by 300 once a frame is drawn
    // at the new size.
    Screen::Resize(800, 600);
    Shoot();
    EXPECT_EQ(Shader::Globals().GetTexture("_GrabSrcTexture")->Size(), (Vec2{400, 300}));
    Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
}

TEST_F(CameraEffects, DistortionHandsTheImageToItsMaterials) {
    const Bitmap plain = Shoot();
    AddEffect(
        "Distortion: {MatList: [materials/distortion, materials/planar_shadow], PropertyList: [_GrabSrcTexture]}");
    EXPECT_TRUE(Shoot().pixels == plain.pixels);
    // PropertyList names only one property for two materials, so the second material receives the
    // image as _MainTex.
    for (const auto& [material, property] :
         {std::pair("distortion", "_GrabSrcTexture"), {"planar_shadow", "_MainTex"}}) {
        const TexturePtr image = Assets::Load<Material>(std::string("kit/materials/") + material)->GetTexture(property);
        ASSERT_TRUE(image) << material;
        EXPECT_TRUE(image->Read().pixels == plain.pixels);
    }
}

}  // namespace
