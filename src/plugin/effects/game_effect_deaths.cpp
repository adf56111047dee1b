/*
 * Plays the ways a fish dies and the bursts that go with a catch. The deaths act on the fish
 * itself, through its animators, its scale or actions run on its node, except for the zoom-out,
 * which works on a copy. The fades and the shake also remove the fish's node, while the other
 * deaths leave it in place. The bursts load a template into the effect layer and differ in how
 * they end: after a second, when their particles run out, or by their own component.
 * GoldBigExplode combines several of them after a delay.
 */
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/layers.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/payout/coin_bursts.h"

namespace Fish {
namespace {

using namespace Effects;

constexpr float kFadeSeconds = 0.5f;

// Body and shadow get the same change so that they stay in step; a fish may lack either animator.
template <class Change>
void ChangeAnimators(const FishView& fish, Change change) {
    for (const Ref<Animator>& animator : {fish.animatorBone, fish.animatorShadow})
        if (animator) change(*animator);
}

void SetPace(const FishView& fish, float speed) {
    ChangeAnimators(fish, [speed](Animator& animator) { animator.speed = speed; });
}

// Multiplies the present scale, which keeps a template's own size but adds up over calls:
// DieEffectZoomIn1 run twice gives 1.2 * 1.2 = 1.44.
void Enlarge(const Ref<Node>& node, float factor) { node->SetLocalScale(node->LocalScale() * factor); }

// The node lives for the wait plus the fade: a wait of 1.5 s removes it after 2 s. RemoveSelf has
// to come last, as it ends the node that runs the sequence.
ActionPtr FadeAway(float wait) {
    return GAction::Sequence(GAction::DelayTime(wait), GAction::BlendTo(kFadeSeconds, 0), GAction::RemoveSelf());
}

void SetLayerOfTree(const Ref<Node>& node, int layer) {
    node->SetLayer(layer);
    for (const Ref<Node>& child : node->ChildrenView()) SetLayerOfTree(child, layer);
}

/// An effect that lasts a second.
void Puff(const Ref<Node>& layer, std::string_view prefabName, Vec2 point, float size) {
    const Ref<Node> puff = Load(layer, prefabName);
    if (!puff) return;
    puff->SetLocalPosition(point);
    Enlarge(puff, size);
    Destroy(puff, 1);
}

/// An effect that lasts until its particles have run out.
void Burst(const Ref<Node>& layer, std::string_view prefabName, Vec2 point, float scale) {
    const auto particles = Load<ParticleSystem>(layer, prefabName);
    if (!particles) return;
    particles->GetNode()->SetLocalPosition(point);
    // Unlike Puff and Explode, this replaces the template's scale instead of multiplying it.
    particles->GetNode()->SetLocalScale(Vec3::All(scale));
    // Removal hangs on the system coming to a stop, so a template used here must not loop.
    particles->stopAction = ParticleSystem::StopAction::Destroy;
}

template <class Effect>
void Explode(const Ref<Node>& layer, std::string_view prefabName, Vec2 point, float size) {
    const auto effect = Load<Effect>(layer, prefabName);
    if (!effect) return;
    effect->pt = point;
    Enlarge(effect->GetNode(), size);
}

}  // namespace

void GameEffect::DieEffectStopAnim(const Ref<FishView>& fishView) { SetPace(*fishView, 0); }

void GameEffect::DieEffectFastAnim(const Ref<FishView>& fishView) { SetPace(*fishView, 4); }

void GameEffect::DieEffectCatchAnim(const Ref<FishView>& fishView) {
    ChangeAnimators(*fishView, [](Animator& animator) { animator.SetInteger("state", 1); });
}

void GameEffect::DieEffectZoomOutFade(const Ref<FishView>& fishView) {
    const Ref<Node> fish = fishView->GetNode();
    // The copy is made under the fish's own parent, so it starts with the same placement, and is
    // then moved to the effect layer with its world placement kept. It swells to four times its
    // size while it fades, both over half a second, and is then removed.
    const Ref<Node> ghost = fish->Clone(fish->Parent());
    ghost->SetParent(GetNode(), Keep::World);
    const ActionPtr swell = GAction::ScaleBy(kFadeSeconds, 4, 4, 4)->Ease(EaseType::QuadOut);
    RunAction(ghost,
              GAction::Sequence(GAction::Spawn(swell, GAction::BlendTo(kFadeSeconds, 0)), GAction::RemoveSelf()));
}

void GameEffect::DieEffectRandRotate(const Ref<FishView>& fishView) {
    const Ref<Node> fish = fishView->GetNode();
    const auto turn = [fish] {
        fish->SetLocalEuler(fish->LocalEuler() + Vec3(0, 0, static_cast<float>(Random::Range(0, 360))));
    };
    // Adds a random angle ten times a second. The action has no end of its own and lasts as long
    // as the fish's node.
    RunAction(fish,
              GAction::RepeatForever(GAction::Sequence(GAction::CallFunc({fish, turn}), GAction::DelayTime(0.1f))));
}

void GameEffect::DieEffectZoomIn1(const Ref<FishView>& fishView) { Enlarge(fishView->GetNode(), 1.2f); }

void GameEffect::DieEffectZoomIn2(const Ref<FishView>& fishView) { Enlarge(fishView->GetNode(), 1.8f); }

void GameEffect::DieEffectShake(const Ref<FishView>& fishView) {
    SetPace(*fishView, 0);
    Tween::Shake(fishView->GetNode(), 0.05f, 25, 1);
    Destroy(fishView->GetNode(), 1.5f);
}

void GameEffect::DieEffectFadeout1(const Ref<FishView>& fishView) { RunAction(fishView->GetNode(), FadeAway(1.5f)); }

void GameEffect::DieEffectFadeout2(const Ref<FishView>& fishView) { RunAction(fishView->GetNode(), FadeAway(3.3f)); }

void GameEffect::DieEffectRotateFade(const Ref<FishView>& fishView) { RunAction(fishView->GetNode(), FadeAway(1.2f)); }

void GameEffect::DieEffectRotateFade2(const Ref<FishView>& fishView) {
    // The full turn takes 1.5 s, and so does the fade with its wait of 1 s, so the turn is
    // complete just as the node is removed.
    RunAction(fishView->GetNode(), GAction::Spawn(GAction::RotateBy(1.5f, 360), FadeAway(1)));
    SetLayerOfTree(fishView->GetNode(), kLayerEffect);
}

// The caller's size is ignored here, whereas the big star scales with it: 1.3 becomes 1.95.
void GameEffect::Star_Particle_Small(Vec2 fishPos, float) { Puff(GetNode(), "catch_star", fishPos, 0.6f); }

void GameEffect::Star_Particle_Big(Vec2 fishPos, float size) { Puff(GetNode(), "catch_star", fishPos, size * 1.5f); }

void GameEffect::Smoke_Particle(Vec2 fishPos, float size) { Puff(GetNode(), "catch_smoke", fishPos, size); }

void GameEffect::Firework_Particle(Vec2 fishPos, float size) { Puff(GetNode(), "fish_boss_catch", fishPos, size); }

void GameEffect::Explode_Flash(Vec2 fishPos, float size) {
    Explode<GameEffectExplodeFlash>(GetNode(), "explode_flash", fishPos, size);
}

void GameEffect::Gold_Explode(Vec2 fishPos, float size) {
    Explode<GameEffectGoldExplode>(GetNode(), "gold_explode", fishPos, size);
}

void GameEffect::Firework_Blue(Vec2 fishPos, float size) {
    Burst(GetNode(), "firework_blue", fishPos, size);
    Audio::PlayEffect("effect_firework_blue");
}

void GameEffect::Firework_Yellow(Vec2 fishPos, float size) {
    Burst(GetNode(), "firework_yellow", fishPos, size);
    Audio::PlayEffect("effect_firework_yellow");
}

void GameEffect::GoldBigExplode(const Ref<FishView>& fishView, float delayTime) {
    const Ref<BattleView> view = BattleView::Current();
    if (fishView->nodes.empty() || !view) return;
    Audio::PlayEffect("boss_gold_explode");
    // The fish may be gone when the delay ends, so its position and its list of points are copied
    // now. The sound has already started by then.
    const auto explode = [this, fishPos = view->GetFishPosUI(fishView->fishId), points = fishView->nodes] {
        constexpr float kSize = 1.3f;
        Star_Particle_Big(fishPos, kSize);
        Smoke_Particle(fishPos, kSize);
        Firework_Particle(fishPos, kSize);
        Explode_Flash(fishPos, kSize);
        Firework_Yellow(fishPos, kSize);
        // At 1.2 s this is well above the 8/15 s under which a custom shake is left out.
        ScreenShakeCustomize(1.2f, 0.32f);
        for (const Ref<FishGoldExplodeNode>& point : points) {
            // A point can have vanished during the delay. Those that remain are read where they
            // are now, not where they were at the call.
            if (!point) continue;
            const Vec2 world = (point->GetNode()->WorldPosition() + point->center).xy();
            Burst(GetNode(), "coin_explo_new_V2", Position::View2UI(world), point->size);
        }
    };
    After(GetNode(), delayTime, {this, explode});
}

void GameEffect::GoldEruptionFall() {
    Burst(GetNode(), "gold_eruption_fall", {Position::halfUIWidth, Position::halfUIHeight}, 1);
}

}  // namespace Fish
