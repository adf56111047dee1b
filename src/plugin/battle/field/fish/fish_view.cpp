/*
 * Animates a fish's model: its strokes, the red flash of a hit and its death. Init links the
 * shadow to the model and sets the starting pace and phase. From then on freezing and dying both
 * work through SetPace, which derives the speed from animatorSpeed anew each time, so the last
 * call wins and paces never pile up. The flash runs as a tween and the fade as an action, apart
 * from the animators, and a model without some of these parts skips what they would do.
 */
#include "plugin/battle/field/fish/fish_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/die_reason.h"
#include "plugin/core/actions/g_action.h"

namespace Fish {
namespace {

constexpr Color kHitTint{1, 0.3f, 0.25f, 1};
constexpr float kHitSeconds = 0.3f;
// A factor on animatorSpeed, not a speed: a fish with an animatorSpeed of 1.5 goes at 6.
constexpr float kPanicPace = 4;
// With the fade this makes 2.9 seconds, just inside the 3 for which FishNode::Die keeps the node.
// A longer flight would cut the fade short.
constexpr float kFleeSeconds = 2.5f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void FishGoldExplodeNode::Describe(Class<FishGoldExplodeNode>& c) {
    c.Field("center", &FishGoldExplodeNode::center).Field("size", &FishGoldExplodeNode::size);
}

// The five read-only fields are those that Init copies from its arguments.
void FishView::Describe(Class<FishView>& c) {
    c.ReadOnlyField("fishResId", &FishView::fishResId)
        .ReadOnlyField("fishId", &FishView::fishId)
        .ReadOnlyField("pathId", &FishView::pathId)
        .ReadOnlyField("enterTime", &FishView::enterTime)
        .ReadOnlyField("frozenTime", &FishView::frozenTime)
        .OptionalField("animatorDie", &FishView::animatorDie)
        .OptionalField("animatorBone", &FishView::animatorBone)
        .OptionalField("animatorShadow", &FishView::animatorShadow)
        .OptionalField("bone", &FishView::bone)
        .OptionalField("renderers", &FishView::renderers)
        .OptionalField("nodes", &FishView::nodes)
        .OptionalField("lockImage", &FishView::lockImage)
        .OptionalField("matchMark", &FishView::matchMark)
        .OptionalField("cannonEffect", &FishView::cannonEffect)
        .Field("fishSize", &FishView::fishSize)
        .Field("animatorSpeed", &FishView::animatorSpeed)
        .Field("wriggleTime", &FishView::wriggleTime);
}

void FishView::Init(int resId, int id, double enterAt, double frozenAt, int path) {
    fishResId = resId;
    fishId = id;
    enterTime = enterAt;
    frozenTime = frozenAt;
    pathId = path;
    // The shadow is a copy of the model's rig, so it takes the model's pose rather than working it out again.
    if (animatorBone && animatorShadow) animatorShadow->Follow(animatorBone);
    // All fish of a kind swim, and all fish wriggle, by the same tables.
    for (const Ref<Animator>& animator : {animatorBone, animatorDie})
        if (animator) animator->BakeLoops();
    // A frozenTime above zero marks a fish that joins during a freeze, so it starts with its
    // strokes halted.
    SetFrozen(frozenTime > 0);
    // So that a school doesn't beat as one.
    const float phase = Random::Value();
    // Both animators get the same share of their own clip: a phase of 0.25 moves a clip of 2
    // seconds on by 0.5.
    for (const Ref<Animator>& animator : {animatorBone, animatorShadow})
        if (animator) animator->Advance(phase * animator->ClipLength({}));  // A follower ignores it.
}

void FishView::SetFrozen(bool frozen) { SetPace(frozen ? 0 : 1); }

void FishView::SetSeen(bool seen) {
    if (animatorBone) animatorBone->SetSeen(seen);  // Its shadow takes the same pose.
}

// Leaves animatorDie out, so a freeze or a panic doesn't change the speed of the death clip.
void FishView::SetPace(float pace) {
    for (const Ref<Animator>& animator : {animatorBone, animatorShadow})
        if (animator) animator->speed = animatorSpeed * pace;
}

void FishView::PlayHit() {
    if (!bone) return;
    // Ends the flash still running for this view, so that quick hits restart it instead of having
    // two tweens write the same colours.
    Tween::KillAll(this);
    // The parts are gathered once per hit, and one may be destroyed while the tween runs, hence
    // the check inside. Each keeps its current alpha, so a flash doesn't undo a fade. QuadIn holds
    // the tint at first: after 0.15 of the 0.3 seconds the recovery is only 0.25, and green stands
    // at 0.3 + 0.7 * 0.25 = 0.475.
    Tween::Number(this, 0, 1, kHitSeconds, [parts = bone->GetAllInChildren<SpriteRenderer>()](float recovery) {
        for (const Ref<SpriteRenderer>& part : parts)
            if (part) part->color = Lerp(kHitTint, kWhite, recovery).WithAlpha(part->color.a);
    }).Ease(EaseType::QuadIn);
}

// For any reason but a kill or Run the view is left as it was. Setting the pace outright also gets
// a frozen fish moving again, since its speed was 0.
void FishView::PlayDeath(int reason) {
    const bool isKilled = DieReason::IsKill(reason);
    if (!isKilled && reason != DieReason::Run) return;
    SetPace(kPanicPace);
    if (isKilled && animatorDie) animatorDie->Play("die");
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(isKilled ? wriggleTime : kFleeSeconds),
                                           GAction::BlendTo(kFadeSeconds, 0)));
}

}  // namespace Fish
