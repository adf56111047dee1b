#pragma once

#include "engine/anim/curve.h"
#include "engine/render/sprite_renderer.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Gives its node's sprite a dark copy that follows it as a drop shadow.
class SpriteShadow : public Component {
public:
    static void Describe(Class<SpriteShadow>& c);

    MaterialPtr shadowMaterial;
    Color shadowColor = kBlack;
    Vec2 shadowOffset{0.5f, 0.5f};

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Ref<SpriteRenderer> renderCaster_, renderShadow_;
};

/// Rocks its node around x and y, and leaves its heading alone.
class SwimAnimation : public Component {
public:
    static void Describe(Class<SwimAnimation>& c);

    Vec3 swimAngle;   ///< The largest tilt, in degrees.
    Vec3 swimSpeed;   ///< How fast the curve is read.
    Curve swimCurve;  ///< 0.5 is level; 0 and 1 are the full tilt either way.

private:
    void OnUpdate() override;
};

void RegisterSwimmers();

}  // namespace Fish
