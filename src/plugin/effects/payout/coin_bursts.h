#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Fifty coins that shoot off the screen in all directions.
class GameEffectGoldExplode : public Component {
public:
    static void Describe(Class<GameEffectGoldExplode>& c);

    Vec2 pt;
    Ref<Node> coin;

private:
    void OnStart() override;
};

/// A stream of copies of the child "coin" that swirl up and then fly to a point.
class GameEffectGoldEruptionFall : public Component {
public:
    static void Describe(Class<GameEffectGoldEruptionFall>& c);

    Vec2 fromPos, destPos;

private:
    void OnStart() override;
};

/// The flash at the heart of an explosion.
class GameEffectExplodeFlash : public Component {
public:
    static void Describe(Class<GameEffectExplodeFlash>& c);

    Vec2 pt;

private:
    void OnStart() override;
};

}  // namespace Fish
