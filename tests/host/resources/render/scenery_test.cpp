/*
 * Checks scene components by running a few frames on a small stage and reading back transforms,
 * material values or pixels. The Scenery tests cover shadows, clipping to a mask, stretching to
 * the screen, sorting layers and the effects loaded for a model. The QualityLevel tests connect
 * the ChangeQuality event to Quality::Apply, so that a level chosen by the device check or the
 * frame rate check takes effect at once. Screen size, device and host callbacks are shared state,
 * which is why they are put back afterwards.
 */
#include "engine/assets/assets.h"
#include "engine/base/stored_settings.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/host_context.h"
#include "host/resources/render/quality.h"
#include "host/resources/render/register_host_render.h"
#include "host/resources/render/scenery/clipping.h"
#include "host/resources/render/scenery/model_effect.h"
#include "host/resources/render/scenery/screen_adapters.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

using namespace Host;

namespace {

class Scenery : public StageTest {
protected:
    Scenery() { RegisterHostRender(); }
    // Restores the size here rather than in the test that changes it, so it also happens when a
    // test ends early.
    ~Scenery() override { Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight); }
};

TEST_F(Scenery, APlanarShadowLiesOnThePlaneBelowItsModel) {
    camera->backgroundColor = {0.9f, 0.8f, 0.6f, 1};
    camera->GetNode()->SetLocalPosition({0, 7, -7});
    camera->GetNode()->SetLocalEuler({45, 0, 0});
    Build(R"(
      position: [0, 0.5]
      PlanarShadow: {mMatList: [materials/planar_shadow]}
      children:
        model: {position: [0, 0.8], scale: 3, SpriteRenderer: {sprite: art/star}}
        shadow: {position: [0, 0.8], scale: 3, SpriteRenderer: {sprite: art/star, material: materials/planar_shadow, sortingOrder: -1}})");
    Run(kFrame);
    const Vec4 plane = Assets::Load<Material>("kit/materials/planar_shadow")->GetVector("_ShadowPlane");
    EXPECT_NEAR(plane.w, 0.36f, 0.0001f);

    const Vec3 light{0.11f, -0.48f, 0.8f}, tip{0, 1.9f, 0};
    // Follows the light from the star's tip down to the plane, whose height is w / y. Were y 1,
    // the factor would be (0.36 - 1.9) / -0.48 = 3.21 and the shadow of the tip would fall at
    // about x 0.35, z 2.57. The tip is above the plane and light.y is negative, so the factor is
    // positive.
    const Vec3 tipsShadow = tip + light * ((plane.w / plane.y - tip.y) / light.y);
    const Bitmap screen = Shoot("effect_planar_shadow");
    EXPECT_LT(PixelAt(screen, tipsShadow).r, PixelAt(screen, {4, 0, 0}).r - 50);
}

TEST_F(Scenery, TheSceneChoosesWhereDropShadowsFall) {
    const Ref<Node> scene = Build(R"(
      SetGlobalShadowOffset: {SceneShadowOffset: [1, -1, 1, 2]}
      children: {fish: {position: [3, 2]}, shadow: {ShadowAdapt: {transCaster: fish}}})");
    Run(kFrame);
    EXPECT_EQ(Shader::Globals().GetVector("_ShadowOffsetSign"), (Vec4{1, -1, 1, 2}));
    // The fish at (3, 2) casts its shadow half a unit to the right and one down, following the
    // signs 1 and -1. The scale of 2 equals the fourth component of the offset.
    EXPECT_EQ(scene->At("shadow")->WorldPosition(), (Vec3{3.5f, 1, 1}));
    EXPECT_EQ(scene->At("shadow")->LocalScale(), Vec3::All(2));
}

TEST_F(Scenery, MeshesAndParticlesAreCutToTheMaskAboveThem) {
    // With no canvas above it, the mask cuts nothing by itself.
    const Ref<Node> scene = Build(R"(children:
      free: {position: [4, 0], MeshRenderer: {}, MeshClip: {}}
      list:
        size: [4, 3]
        Mask: {}
        children:
          mesh: {position: [2, 0], scale: 2, rotation: 30, MeshRenderer: {color: "#ff0000"}, MeshClip: {}}
          effect:
            EffectClip: {}
            children:
              ball: {position: [-2, 0], ParticleSystem: {sprite: art/disc, burst: 1, speed: [0, 0], size: [2, 2]}}
              hidden: {active: false, ParticleSystem: {material: {shader: Sprites/Flash}}})");
    Run(0.1f);
    scene->At("list/effect")->Get<EffectClip>()->UpdateClip();
    const Bitmap screen = Shoot("effect_clip");
    // The mask is 4 by 3 around the origin, so it cuts at x -2 and 2. The mesh and the ball are
    // centred on those edges and would cover both 1.9 and 2.1 on their side, so only the mask can
    // darken the outer points. The free mesh at x 4 has no mask above it and stays whole.
    for (const float x : {-1.9f, 1.9f, 4.f}) EXPECT_GT(PixelAt(screen, {x, 0, 0}).r, 200) << x;
    for (const float x : {-2.1f, 2.1f}) EXPECT_EQ(PixelAt(screen, {x, 0, 0}).r, 0) << x;

    const MaterialPtr withoutVariant = scene->At("list/effect/hidden")->Get<Renderer>()->SharedMaterial();
    EXPECT_EQ(withoutVariant->GetShader()->Name(), "Sprites/Flash");
    // Even an inactive child whose shader stays the same receives the bounds: half the mask's
    // height of 3 is 1.5.
    EXPECT_EQ(withoutVariant->GetFloat("_MaxY"), 1.5f);
}

TEST_F(Scenery, AdaptersStretchToTheScreen) {
    const struct {
        const char* adapter;
        int width, height;
        Vec3 scale;
    } cases[] = {
        {"ParticleScreenAdapter", 2340, 1080, {1.22f, 1, 1}},
        {"ParticleScreenAdapter", 1024, 768, {1, 1.33f, 1}},
        {"PlaneScreenAdapter", 1024, 768, {1, 1, 1.33f}},
        {"RarevuvBgAdapt", 2400, 1080, {1.11f, 1, 1}},
        {"RarevuvBgAdapt", 1920, 1080, {1, 1, 1}},
    };
    for (const auto& each : cases) {
        // The size is set before the adapter is built, so the adapter starts on the new screen.
        Screen::Resize(each.width, each.height);
        const Ref<Node> node = Build(std::string(each.adapter) + ": {}");
        Run(0.1f);
        EXPECT_LT((node->LocalScale() - each.scale).Length(), 0.005f) << each.adapter << " " << each.width;
    }
}

TEST_F(Scenery, MeshesChangeLayerOnlyWithAnOrderForEachGroup) {
    const Ref<Node> node = Build("{MeshRenderer: {}, OrderLayerSorting: {meshRenderers: [[.]]}}");
    // There is one group of renderers but no order for it yet, so Init must leave the layer alone.
    node->Get<OrderLayerSorting>()->Init();
    EXPECT_EQ(node->Get<Renderer>()->sortingLayer, SortingLayer::Default);
    node->Get<OrderLayerSorting>()->orders.emplace_back();
    node->Get<OrderLayerSorting>()->Init();
    EXPECT_EQ(node->Get<Renderer>()->sortingLayer, SortingLayer::Popup);
}

TEST_F(Scenery, AModelLoadsEachEffectOnceAndOutlivesNone) {
    std::vector<std::pair<std::string, Callback<Ref<Node>>>> loads;
    // Keeps the callbacks instead of answering them, so the test decides when and in which order
    // the loads arrive.
    HostContext::inst.createModel = {
        kNoOwner, [&](const std::string& path, const Callback<Ref<Node>>& done) { loads.emplace_back(path, done); }};
    const auto arrive = [&](size_t load) {
        const Ref<Node> effect = Node::Create("effect");
        loads.at(load).second(effect);
        Run(kFrame);
        return effect;
    };
    const Ref<ModelEffect> model = Node::Create("model")->Add<ModelEffect>();

    model->PlayEffect("fire;smoke;fire");
    // The second fire is requested too, because the first has not arrived yet. When it does
    // arrive, as load 2, it is destroyed as a duplicate.
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[1].first, "Assets/DirazoZO/ABRes/EffPref/smoke.prefab");
    const Ref<Node> fire = arrive(0);
    EXPECT_EQ(fire->Parent(), model->GetNode());
    EXPECT_FALSE(arrive(2));

    model->ClearEffect();
    EXPECT_FALSE(fire->IsActiveSelf());
    // Clearing only hid the fire, so playing it again shows the same node without a fourth load.
    model->PlayEffect("fire");
    EXPECT_TRUE(fire->IsActiveSelf());
    EXPECT_EQ(loads.size(), 3u);

    ExpectError("fire;smoke;fire");
    DestroyImmediate(model->GetNode());
    // Smoke arrives after its model has gone, so the new node must be destroyed rather than left
    // without an owner.
    EXPECT_FALSE(arrive(1));
    // The callback refers to the local loads, so it must not outlive this test.
    HostContext::inst.createModel = nullptr;
}

/// Plays the hall's part: applies each level that is announced.
class QualityLevel : public StageTest {
protected:
    QualityLevel() {
        antiAliasing->SetEnabled(false);
        const auto apply = [this](const std::string& level) { Quality::Apply(level, antiAliasing); };
        Notification::Instance()->RegisterEvent("ChangeQuality", {antiAliasing, apply}, antiAliasing);
    }

    Ref<Component> antiAliasing = Node::Create("camera")->Add<Component>();
};

TEST_F(QualityLevel, IsGuessedFromTheDevice) {
    const struct {
        // The rows sit on the limits. Graphics memory of 1024 or a shader level of 35 gives level
        // 0 however strong the rest is. Above both, one megabyte over 7410 or one megahertz over
        // 2860 is enough for level 2, and otherwise the level is 1.
        int graphics, shader, megahertz, memory, level, frameRate;
    } cases[] = {{2048, 50, 2860, 7410, 1, 40},
                 {2048, 50, 2000, 7411, 2, 45},
                 {1025, 36, 2861, 1024, 2, 45},
                 {1024, 50, 4000, 8192, 0, 30},
                 {2048, 35, 4000, 8192, 0, 30}};
    const Device real = Device::Current();
    for (const auto& each : cases) {
        Device::Current() = {.processorMegahertz = each.megahertz,
                             .memoryMegabytes = each.memory,
                             .graphicsMemoryMegabytes = each.graphics,
                             .shaderLevel = each.shader};
        EXPECT_EQ(ZQAutoSetQuality::AudoCheck(), each.level);
        EXPECT_EQ(StoredSettings::GetInt("zqQuality_level"), each.level);
        EXPECT_EQ(Application::targetFrameRate, each.frameRate);
        // Compares addresses, so it is false for the first row alone: anti-aliasing starts off and
        // level 1 leaves it off. Level 2 turns it on, and it is still on in the level 0 rows.
        EXPECT_EQ(antiAliasing->IsEnabled(), &each != cases);
    }
    Device::Current() = real;
}

TEST_F(QualityLevel, DropsWhileTheGameIsSlow) {
    const auto check = Node::Create("check")->Add<ZQQualityCheck>();
    // Plays the given seconds at a steady frame rate, then runs the check by hand. For 20 seconds
    // at 10 frames a second that is 200 steps of 0.1 s.
    const auto levelAfter = [&](float seconds, float frameRate) {
        for (int frame = 0; frame < seconds * frameRate; ++frame) application.Step(1 / frameRate);
        check->CheckFPS();
        return Quality::StoredLevel();
    };
    EXPECT_EQ(levelAfter(0, 10), 1);
    EXPECT_EQ(levelAfter(60, 40), 1);
    // Five slow seconds are too few to lower the level; the next twenty do it, and a further
    // twenty find it already at 0, where it stays.
    EXPECT_EQ(levelAfter(5, 10), 1);
    EXPECT_EQ(levelAfter(20, 10), 0);
    EXPECT_EQ(levelAfter(20, 10), 0);
}

}  // namespace
