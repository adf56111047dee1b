/*
 * Gives effect nodes small behaviours of their own: a delayed start, detail by graphics level,
 * spinning, shaking, a fixed rotation, a glow sweep and masks that follow other nodes. The
 * components do not call one another; each takes its settings from the fields bound in Describe,
 * sets itself up in OnEnable or OnStart, and does any continuous work in OnUpdate. A few reach
 * beyond their node, to the stored settings, the GameEffect instance or a mask loaded apart.
 */
#include "plugin/effects/small/effect_components.h"

#include "engine/anim/animator.h"
#include "engine/base/stored_settings.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/events/app_events.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"

namespace Fish {
namespace {

constexpr int kDefaultFpsLevel = 1;
constexpr float kMaskDepth = 990;
// The mask removes itself after this long, which cuts Dark2Day short if that animation runs
// longer.
constexpr float kDawnSeconds = 1.5f;

}  // namespace

void EffectDelay::Describe(Class<EffectDelay>& c) {
    c.OptionalField("delayTime", &EffectDelay::delayTime)
        .RuntimeField("animators", &EffectDelay::animators)
        .RuntimeField("particle", &EffectDelay::particle)
        .Method("PlayAnim", &EffectDelay::PlayAnim);
}

// Gathers the animators afresh, since the list would otherwise grow with each enabling. The
// children are switched off rather than this node, because the waiting routine would stop with its
// own node.
void EffectDelay::OnEnable() {
    animators.clear();
    for (const Ref<Component>& component : GetNode()->ComponentsView())
        if (const Ref<Animator> animator = component.As<Animator>()) animators.push_back(animator);
    particle = Get<ParticleSystem>();
    if (!IsDelayed()) return;
    for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(false);
    for (const Ref<Animator>& animator : animators) animator->SetEnabled(false);
    if (particle) particle->Pause();
    // The component comes in as a parameter, not a capture: the lambda is gone after this
    // statement, while a coroutine keeps its parameters until it ends.
    pending_ = StartRoutine([](EffectDelay* self) -> Routine {
        co_await Seconds(self->delayTime);
        self->PlayAnim();
    }(this));
}

// Switches on all children, including those that were already off before the delay.
void EffectDelay::PlayAnim() {
    for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(true);
    for (const Ref<Animator>& animator : animators)
        if (animator) animator->SetEnabled(true);
    if (particle) particle->Play();
}

// A routine stops with its node anyway; this one also stops when only the component is switched off.
void EffectDelay::OnDisable() {
    if (IsDelayed()) StopRoutine(pending_);
}

void EffectLevelController::Describe(Class<EffectLevelController>& c) {
    c.OptionalField("effectLevel_1", &EffectLevelController::effectLevel_1)
        .OptionalField("effectLevel_2", &EffectLevelController::effectLevel_2)
        .OptionalField("effectLevel_3", &EffectLevelController::effectLevel_3);
}

void EffectLevelController::OnEnable() {
    EventCenter::Listen(Events::SET_GRAPHIC_QUALITY, {this, &EffectLevelController::Apply});
}

void EffectLevelController::OnDisable() {
    EventCenter::Ignore(Events::SET_GRAPHIC_QUALITY, {this, &EffectLevelController::Apply});
}

// Levels add up: 0 shows neither node, 1 shows effectLevel_2, and 2 shows effectLevel_3 as well. A
// stored value outside 0 to 2 leaves both as they are.
void EffectLevelController::Apply() {
    const int level = StoredSettings::GetInt("fps_level", kDefaultFpsLevel);
    if (level < 0 || level > 2) return;
    if (effectLevel_2) effectLevel_2->SetActive(level >= 1);
    if (effectLevel_3) effectLevel_3->SetActive(level >= 2);
}

void EffectRotate::Describe(Class<EffectRotate>& c) {
    c.OptionalField("rotate", &EffectRotate::rotate)
        .OptionalField("isPause", &EffectRotate::isPause)
        .Method("Pause", &EffectRotate::Pause)
        .Method("Resume", &EffectRotate::Resume);
}

// The turn is applied once per update and not scaled by the frame time, so the same value spins
// twice as fast at 60 frames a second as at 30.
void EffectRotate::OnUpdate() {
    if (isPause || rotate == Vec3{}) return;
    const Ref<Node>& node = GetNode();
    node->SetLocalRotation(node->LocalRotation() * Quat::Euler(rotate));
}

void EffectShake::Describe(Class<EffectShake>& c) {
    c.OptionalField("shakeTime", &EffectShake::shakeTime)
        .OptionalField("shakeStrength", &EffectShake::shakeStrength)
        .OptionalField("delayTime", &EffectShake::delayTime)
        .Method("Shake", &EffectShake::Shake);
}

void EffectShake::OnEnable() {
    StartRoutine([](EffectShake* self) -> Routine {
        co_await Seconds(self->delayTime);
        self->Shake();
    }(this));
}

void EffectShake::Shake() {
    if (GameEffect::inst) GameEffect::inst->ScreenShakeCustomize(shakeTime, shakeStrength);
}

void EffectInitRotation::Describe(Class<EffectInitRotation>& /*c*/) {}

// Written again on each update, so a turning parent does not carry the node round with it.
void EffectInitRotation::OnUpdate() { GetNode()->SetWorldRotation(Quat::Euler({})); }

void ImageGlow::Describe(Class<ImageGlow>& c) {
    c.OptionalField("glowImage", &ImageGlow::glowImage)
        .OptionalField("color", &ImageGlow::color)
        .OptionalField("glowTime", &ImageGlow::glowTime)
        .OptionalField("intervalTime", &ImageGlow::intervalTime)
        .RuntimeField("timer", &ImageGlow::timer)
        .RuntimeField("alpha", &ImageGlow::alpha)
        .Method("RepeatGlow", &ImageGlow::RepeatGlow);
}

void ImageGlow::OnStart() {
    image = Get<Image>();
    if (!image) return;
    material = Material::FromShader("UI/Effect/LightBurst");
    if (material) {
        image->material = material;
        if (glowImage) material->SetTexture("_GlowTex", glowImage);
        material->SetColor("_GlowColor", color);
    }
    RepeatGlow();
    // The sequence waits before it calls, hence the direct call above for the first sweep. With a
    // glowTime of 1 and an intervalTime of 2, the calls come 3 s apart.
    RunAction(GetNode(), GAction::RepeatForever(GAction::Sequence(GAction::DelayTime(glowTime + intervalTime),
                                                                  GAction::CallFunc({this, &ImageGlow::RepeatGlow}))));
}

void ImageGlow::OnUpdate() {
    if (!material || timer > glowTime) return;
    timer += FrameClock::Delta();
    // Runs from 0 to 1 over glowTime, which moves the x of _GlowUV from 0.5 through 0 to -0.5.
    // Once timer has passed glowTime, the material is left alone until timer is set back.
    alpha = timer / glowTime;
    material->SetVector("_GlowUV", {0.5f - alpha, 0, 0, 0});
    // The sweep crosses the sprite's own part of its atlas page; the sprite may have changed since the last frame.
    Rect region = kWholeTexture;
    if (image && image->sprite) region = image->sprite->Region().uv;
    material->SetVector("_GlowRect", {region.x, region.y, region.width, region.height});
}

void FishMask::Describe(Class<FishMask>& c) {
    c.OptionalField("target1", &FishMask::target1)
        .OptionalField("target2", &FishMask::target2)
        .RuntimeField("render", &FishMask::render);
}

void FishMask::OnStart() {
    render = Get<Renderer>();
    if (render) mat = render->OwnMaterial();
}

void FishMask::OnUpdate() {
    if (!target1 || !target2 || !render || !mat) return;
    // World x is divided by this node's own x scale before it goes to the material: at a scale of
    // 2, a target at 100 is passed as 50. A scale of 0 passes x unchanged instead of dividing by
    // zero.
    const float scaleX = GetNode()->LocalScale().x;
    const auto position = [scaleX](const Ref<Node>& target) {
        const Vec3 world = target->WorldPosition();
        return Vec4{scaleX != 0 ? world.x / scaleX : world.x, world.y, world.z, 0};
    };
    mat->SetVector("_Position", position(target1));
    mat->SetVector("_Position2", position(target2));
}

void OutLightFishMaks::Describe(Class<OutLightFishMaks>& c) {
    c.OptionalField("HammerBone", &OutLightFishMaks::HammerBone)
        .RuntimeField("Mask", &OutLightFishMaks::Mask)
        .RuntimeField("MaskMaterial", &OutLightFishMaks::MaskMaterial);
}

// Loaded without a parent, so the mask is not tied to this node and can still fade after it is
// switched off.
void OutLightFishMaks::OnStart() {
    Mask = Effects::Load(Ref<Node>{}, "LightFishMask");
    if (Mask) MaskMaterial = Mask->GetInChildren<SpriteRenderer>();
}

void OutLightFishMaks::OnUpdate() {
    if (!Mask || !HammerBone) return;
    const Vec3 bone = HammerBone->WorldPosition();
    Mask->SetWorldPosition({bone.x, bone.y, kMaskDepth});
}

// The closing actions run on the mask itself, as this component is stopping. Letting go of Mask
// keeps OnUpdate from moving it during the fade and makes a second call do nothing.
void OutLightFishMaks::OnDisable() {
    if (!Mask) return;
    if (const Ref<Animator> animator = Mask->Get<Animator>()) animator->Restart("Dark2Day");
    RunAction(Mask, GAction::Sequence(GAction::DelayTime(kDawnSeconds), GAction::RemoveSelf()));
    Mask = {};
}

void TwistPrefabMain::Describe(Class<TwistPrefabMain>& c) {
    c.OptionalField("curve", &TwistPrefabMain::curve).StaticField("inst", &TwistPrefabMain::inst);
}

void GameEffectObject::Describe(Class<GameEffectObject>& c) {
    c.OptionalField("gameObjects", &GameEffectObject::gameObjects);
}

}  // namespace Fish
