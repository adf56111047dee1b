#include "plugin/effects/boss/animation_events.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"

namespace Fish {
namespace {

constexpr float kNudge = 0.05f;
constexpr float kNudgeSeconds = 0.06f;

void Shake(float seconds, float strength) {
    if (GameEffect::inst) GameEffect::inst->ScreenShakeCustomize(seconds, strength);
}

/// The animator of the perspective effect camera, when the scene has that camera.
Ref<Animator> CameraAnimator() {
    const Ref<Node> node = Scene::Find("Camera_PerspectiveEffect");
    const Ref<Camera> camera = node ? node->Get<Camera>() : nullptr;
    return camera ? camera->GetNode()->Get<Animator>() : nullptr;
}

void PlayCameraState(std::string_view state) {
    if (const Ref<Animator> animator = CameraAnimator()) animator->Play(state);
}

}  // namespace

void AnimationEvents::Describe(Class<AnimationEvents>& c) {
    c.Method("PlayBulletTimeEffect", &AnimationEvents::PlayBulletTimeEffect)
        .Method("PlayBulletTimeEffectEvent", &AnimationEvents::PlayBulletTimeEffectEvent)
        .Method("PlayBossEvent", &AnimationEvents::PlayBossEvent)
        .Method("DestroySelf", &AnimationEvents::DestroySelf)
        .Method("playAudioEffect", &AnimationEvents::playAudioEffect)
        .Method("playAudioEffectStr", &AnimationEvents::playAudioEffectStr)
        .Method("Boss_1506_Move", &AnimationEvents::Boss_1506_Move)
        .Method("Boss_1508_Scream", &AnimationEvents::Boss_1508_Scream)
        .Method("Boss_1508_Shout", &AnimationEvents::Boss_1508_Shout)
        .Method("Boss_1504_Move", &AnimationEvents::Boss_1504_Move)
        .Method("Boss_1505_Scream", &AnimationEvents::Boss_1505_Scream)
        .Method("Boss_1403_fire", &AnimationEvents::Boss_1403_fire)
        .Method("Boss_1403_start", &AnimationEvents::Boss_1403_start)
        .Method("Boss_1510_shout", &AnimationEvents::Boss_1510_shout)
        .Method("Boss_1506_Shake1", &AnimationEvents::Boss_1506_Shake1)
        .Method("Boss_1506_Shake2", &AnimationEvents::Boss_1506_Shake2)
        .Method("Boss_1512_ScatterCoins", &AnimationEvents::Boss_1512_ScatterCoins)
        .Method("Boss_1525_Rotate", &AnimationEvents::Boss_1525_Rotate)
        .Method("Boss_1525_Run", &AnimationEvents::Boss_1525_Run)
        .Method("Boss_1525_Move", &AnimationEvents::Boss_1525_Move)
        .Method("Boss_1532_XiuXian", &AnimationEvents::Boss_1532_XiuXian)
        .Method("PerspectiveCameraEffect", &AnimationEvents::PerspectiveCameraEffect)
        .Method("Boss_1532_XiuXian2", &AnimationEvents::Boss_1532_XiuXian2);
}

Vec2 AnimationEvents::NudgeOffset(int index) {
    switch (index) {
        case 1: return {0, kNudge};
        case 2: return {kNudge, 0};
        case 3: return {0, -kNudge};
        default: return {};
    }
}

void AnimationEvents::PlayHere(std::string_view soundName) { Audio::PlayEffect(soundName, true, GetNode()); }

void AnimationEvents::PlayBulletTimeEffect(float speed) {
    if (const Ref<Animator> animator = Get<Animator>()) animator->speed = speed;
}

void AnimationEvents::PlayBulletTimeEffectEvent(std::string name) {
    if (const Ref<Animator> animator = Get<Animator>())
        EventCenter::Trigger(Events::EVT_BOSS_BULLET_TIME, std::move(name), Ref<Component>(animator));
}

void AnimationEvents::PlayBossEvent(std::string name) {
    EventCenter::Trigger(Events::EVT_BOSS_EVENT, std::move(name), GetNode());
}

void AnimationEvents::DestroySelf() { Destroy(GetNode()); }

void AnimationEvents::playAudioEffect(std::shared_ptr<AudioClip> clip) {
    if (clip) PlayHere(clip->Name());
}

void AnimationEvents::playAudioEffectStr(std::string soundName) { Audio::PlayEffect(soundName); }

void AnimationEvents::Boss_1506_Move() {
    PlayHere("boss_1506_move_1");
    Shake(0.6f, 0.03f);
}

void AnimationEvents::Boss_1508_Scream() { PlayHere("boss_1508_scream_1"); }

void AnimationEvents::Boss_1508_Shout() { PlayHere("boss_1508_shout"); }

void AnimationEvents::Boss_1504_Move() { PlayHere("boss_1504_move"); }

void AnimationEvents::Boss_1505_Scream() {
    if (Random::Range(1, 3) == 1) PlayHere("boss_1505_scream");
}

void AnimationEvents::Boss_1510_shout() {
    constexpr float kRoarSeconds = 4;
    Audio::PlayEffect("boss_1508_scream_1");
    Shake(2, 0.05f);
    const Ref<Node> root = Scene::FindWithTag("EffectRoot");
    if (!root) return;
    if (const Ref<Node> roar = Effects::Load(root, "effect_longhou_y")) {
        roar->SetLocalPosition({});
        RunAction(roar, GAction::Sequence(GAction::DelayTime(kRoarSeconds), GAction::RemoveSelf()));
    }
}

void AnimationEvents::Boss_1506_Shake1(int index) {
    const Ref<Node> sea = Scene::Find("Root3D");
    if (!sea) return;
    const Vec2 offset = NudgeOffset(index);
    RunAction(sea, GAction::Sequence(GAction::MoveBy(kNudgeSeconds, offset)->Ease(EaseType::ExpoOut),
                                     GAction::MoveBy(kNudgeSeconds, -offset)->Ease(EaseType::ExpoOut)));
}

void AnimationEvents::Boss_1506_Shake2() { Shake(1, 0.1f); }

void AnimationEvents::Boss_1512_ScatterCoins() { Audio::PlayEffect("boss_1512_scatter_coins"); }

void AnimationEvents::Boss_1525_Rotate() { EventCenter::Trigger(Events::EVT_BOSS_YEAR_CATTLE_ROTATE); }

void AnimationEvents::Boss_1525_Run() { EventCenter::Trigger(Events::EVT_BOSS_YEAR_CATTLE_RUN, 1); }

void AnimationEvents::Boss_1525_Move() {
    PlayHere("boss_1506_move_1");
    Shake(0.6f, 0.03f);
}

void AnimationEvents::Boss_1532_XiuXian() {
    Audio::PlayEffect("boss_1532_xiuxian");
    PlayCameraState("1532_xiuxian");
}

void AnimationEvents::PerspectiveCameraEffect(std::string state) { PlayCameraState(state); }

void AnimationEvents::Boss_1532_XiuXian2() {
    constexpr float kStoneSeconds = 5;
    if (const Ref<Node> stone = UIPopup::Load("effect", "moyuan_scene_effect_ston", false))
        RunAction(stone, GAction::Sequence(GAction::DelayTime(kStoneSeconds), GAction::RemoveSelf()));
}

void PerspectiveCamera::Describe(Class<PerspectiveCamera>& c) {
    c.OptionalField("animator", &PerspectiveCamera::animator);
}

void PerspectiveCamera::OnEnable() {
    EventCenter::Listen(Events::EVT_FREEZE, {this, &PerspectiveCamera::OnFreeze});
    EventCenter::Listen(Events::EVT_UNFREEZE, {this, &PerspectiveCamera::OnUnfreeze});
    EventCenter::Listen(Events::EVT_PERSPECTIVE_CAMERA_INIT, {this, &PerspectiveCamera::OnEventCameraInit});
}

void PerspectiveCamera::OnDisable() {
    EventCenter::Ignore(Events::EVT_FREEZE, {this, &PerspectiveCamera::OnFreeze});
    EventCenter::Ignore(Events::EVT_UNFREEZE, {this, &PerspectiveCamera::OnUnfreeze});
    EventCenter::Ignore(Events::EVT_PERSPECTIVE_CAMERA_INIT, {this, &PerspectiveCamera::OnEventCameraInit});
}

void PerspectiveCamera::OnFreeze() {
    if (animator) animator->speed = 0;
}

void PerspectiveCamera::OnUnfreeze() {
    if (animator) animator->speed = 1;
}

void PerspectiveCamera::OnEventCameraInit(float delay) {
    Log::Info("1538  OnEventCameraInit");
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(delay), GAction::CallFunc({this, &PerspectiveCamera::PlayDefault})));
}

void PerspectiveCamera::PlayDefault() {
    if (!animator) return;
    animator->Play("default");
    Log::Info("1538  animator.Play(default);");
}

void GameEffectPositionNode::Describe(Class<GameEffectPositionNode>& /*c*/) {}

}  // namespace Fish
