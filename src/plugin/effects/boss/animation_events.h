#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace Fish {

/// What boss clips and effect clips call at their marked frames. The clips name these methods, so the names stay.
class AnimationEvents : public Component {
public:
    static void Describe(Class<AnimationEvents>& c);

    /// How far `Boss_1506_Shake1` nudges the sea for an index; nothing for an unknown one.
    static Vec2 NudgeOffset(int index);

    void PlayBulletTimeEffect(float speed);
    void PlayBulletTimeEffectEvent(std::string name);
    void PlayBossEvent(std::string name);
    void DestroySelf();
    void playAudioEffect(std::shared_ptr<AudioClip> clip);
    void playAudioEffectStr(std::string soundName);
    void Boss_1506_Move();
    void Boss_1508_Scream();
    void Boss_1508_Shout();
    void Boss_1504_Move();
    void Boss_1505_Scream();
    void Boss_1403_fire() {}
    void Boss_1403_start() {}
    void Boss_1510_shout();
    void Boss_1506_Shake1(int index);
    void Boss_1506_Shake2();
    void Boss_1512_ScatterCoins();
    void Boss_1525_Rotate();
    void Boss_1525_Run();
    void Boss_1525_Move();
    void Boss_1532_XiuXian();
    void PerspectiveCameraEffect(std::string state);
    void Boss_1532_XiuXian2();

private:
    void PlayHere(std::string_view soundName);
};

/// Keeps the perspective effect camera's animation in step with the freeze skill and the scripts' start signal.
class PerspectiveCamera : public Component {
public:
    static void Describe(Class<PerspectiveCamera>& c);

    Ref<Animator> animator;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnFreeze();
    void OnUnfreeze();
    void OnEventCameraInit(float delay);
    void PlayDefault();
};

/// Marks a point of an effect template.
class GameEffectPositionNode : public Component {
public:
    static void Describe(Class<GameEffectPositionNode>& c);
};

}  // namespace Fish
