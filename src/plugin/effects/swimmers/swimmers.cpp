/*
 * Draws a drop shadow behind a sprite and rocks a node along a curve. The shadow is a second
 * sprite node, built once at start beside its caster, then moved and given the caster's current
 * sprite in the late update, and destroyed with the caster. The rocking is worked out afresh from
 * the frame clock and keeps no state between frames.
 */
#include "plugin/effects/swimmers/swimmers.h"

#include "engine/render/material.h"
#include "engine/scene/registry.h"

namespace Fish {

void RegisterSwimmers() { Register<SpriteShadow, SwimAnimation>(); }

void SpriteShadow::Describe(Class<SpriteShadow>& c) {
    c.OptionalField("shadowMaterial", &SpriteShadow::shadowMaterial)
        .Field("shadowColor", &SpriteShadow::shadowColor)
        .Field("shadowOffset", &SpriteShadow::shadowOffset);
}

void SpriteShadow::OnStart() {
    const Ref<Node>& caster = GetNode();
    renderCaster_ = Get<SpriteRenderer>();
    // One below the caster in the same sorting layer, so the shadow is drawn behind it.
    const int order = renderCaster_->sortingOrder - 1;

    const Ref<Node> shadow = Node::Create("shadow", caster->Parent());
    shadow->SetLayer(caster->Layer());
    // Rotation and scale are copied only here; later frames follow just the position and the
    // sprite.
    shadow->SetLocalRotation(caster->LocalRotation());
    shadow->SetLocalScale(caster->LocalScale());
    renderShadow_ = shadow->Add<SpriteRenderer>();
    renderShadow_->SetMaterial(shadowMaterial);
    renderShadow_->color = shadowColor;
    renderShadow_->sortingLayer = renderCaster_->sortingLayer;
    renderShadow_->sortingOrder = order;
}

void SpriteShadow::OnLateUpdate() {
    if (!renderCaster_ || !renderShadow_) return;
    renderShadow_->GetNode()->SetWorldPosition(GetNode()->WorldPosition() + Vec3{shadowOffset, 1});
    renderShadow_->sprite = renderCaster_->sprite;
}

// The shadow is a sibling, so it would otherwise outlive its caster.
void SpriteShadow::OnDestroy() {
    if (renderShadow_) Destroy(renderShadow_->GetNode());
}

void SwimAnimation::Describe(Class<SwimAnimation>& c) {
    c.Field("swimAngle", &SwimAnimation::swimAngle)
        .Field("swimSpeed", &SwimAnimation::swimSpeed)
        .Field("swimCurve", &SwimAnimation::swimCurve);
}

void SwimAnimation::OnUpdate() {
    const auto sway = [&](float speed) {
        // Stretches a curve value from 0..1 to -1..1: 0.75 gives 0.5, so a swimAngle.x of 20 tilts
        // by 10 degrees.
        return 2 * swimCurve.Evaluate(static_cast<float>(FrameClock::Now() * speed)) - 1;
    };
    GetNode()->SetWorldEuler(
        {sway(swimSpeed.x) * swimAngle.x, sway(swimSpeed.y) * swimAngle.y, GetNode()->WorldEuler().z});
}

}  // namespace Fish
