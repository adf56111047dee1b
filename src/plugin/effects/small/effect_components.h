#pragma once

#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Material;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace Fish {

/// Holds what it sits on back for `delayTime` seconds each time it is enabled.
class EffectDelay : public Component {
public:
    static void Describe(Class<EffectDelay>& c);

    void PlayAnim();

    float delayTime = 0;
    std::vector<Ref<Animator>> animators;
    Ref<ParticleSystem> particle;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsDelayed() const { return delayTime > 0.001f; }

    RoutineHandle pending_;
};

/// Shows more of an effect at the higher frame-rate levels.
class EffectLevelController : public Component {
public:
    static void Describe(Class<EffectLevelController>& c);

    Ref<Node> effectLevel_1, effectLevel_2, effectLevel_3;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Apply(); }

    void Apply();
};

/// Turns its node by `rotate` degrees each frame.
class EffectRotate : public Component {
public:
    static void Describe(Class<EffectRotate>& c);

    void Pause() { isPause = true; }
    void Resume() { isPause = false; }

    Vec3 rotate;
    bool isPause = false;

private:
    void OnUpdate() override;
};

/// Shakes the sea once, `delayTime` after it is enabled.
class EffectShake : public Component {
public:
    static void Describe(Class<EffectShake>& c);

    void Shake();

    float shakeTime = 1;
    float shakeStrength = 1;
    float delayTime = 0;

private:
    void OnEnable() override;
};

/// Keeps its node upright whatever its parents do.
class EffectInitRotation : public Component {
public:
    static void Describe(Class<EffectInitRotation>& c);

private:
    void OnUpdate() override;
};

/// A light that sweeps across a UI image for `glowTime`, then rests for `intervalTime`.
class ImageGlow : public Component {
public:
    static void Describe(Class<ImageGlow>& c);

    void RepeatGlow() { timer = 0; }

    std::shared_ptr<Texture> glowImage;
    Color color{1, 1, 1, 1};
    float glowTime = 1;
    float intervalTime = 1;
    Ref<Image> image;
    std::shared_ptr<Material> material;
    float alpha = 0;
    float timer = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Tells its material where two points of a fish are.
class FishMask : public Component {
public:
    static void Describe(Class<FishMask>& c);

    Ref<Node> target1, target2;
    Ref<Renderer> render;
    std::shared_ptr<Material> mat;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Darkens the sea around a hammer bone, and lets the light back when it goes.
class OutLightFishMaks : public Component {
public:
    static void Describe(Class<OutLightFishMaks>& c);

    Ref<Node> HammerBone;
    Ref<Node> Mask;
    Ref<SpriteRenderer> MaskMaterial;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
};

/// The twist of the newest copy, for the scripts.
class TwistPrefabMain : public Component {
public:
    static void Describe(Class<TwistPrefabMain>& c);

    static inline Ref<TwistPrefabMain> inst;
    Curve curve;

private:
    void OnCreate() override { inst = this; }
};

/// Scene objects that the scripts keep.
class GameEffectObject : public Component {
public:
    static void Describe(Class<GameEffectObject>& c);

    std::vector<Ref<Node>> gameObjects;
};

}  // namespace Fish
