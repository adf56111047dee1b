/*
 * Plays a lucky card's animations and passes their ends on to the scripts as EventCenter events.
 * playAnimator starts a state and stores the name of its end event; a clip event later calls
 * onAnimationPlayOver, which triggers that name, while the other clip callbacks trigger fixed
 * names. A second component starts a particle system on request. Both fall back to Get when no
 * reference was assigned, and do nothing with it when that finds none.
 */
#include "plugin/activities/gifts/lucky_wheel/lucky_card.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/render/particle_system.h"
#include "plugin/core/events/event_center.h"

namespace Fish {

void LuckyCardAnim::Describe(Class<LuckyCardAnim>& c) {
    c.OptionalField("cardAnimator", &LuckyCardAnim::cardAnimator)
        .Field("flipToFace", &LuckyCardAnim::flipToFace)
        .Field("flipToBack", &LuckyCardAnim::flipToBack)
        .Field("fuReward", &LuckyCardAnim::fuReward)
        .Field("cardIndex", &LuckyCardAnim::cardIndex)
        .RuntimeField("animationOverName", &LuckyCardAnim::animationOverName)
        .Method("playAnimator", &LuckyCardAnim::playAnimator)
        .Method("onAnimationPlayOver", &LuckyCardAnim::onAnimationPlayOver)
        .Method("playOverStateOne", &LuckyCardAnim::playOverStateOne)
        .Method("playOverStateTwo", &LuckyCardAnim::playOverStateTwo)
        .Method("playOverStateThree", &LuckyCardAnim::playOverStateThree)
        .Method("flipToFaceOver", &LuckyCardAnim::flipToFaceOver)
        .Method("flipToBackOver", &LuckyCardAnim::flipToBackOver);
}

void LuckyCardAnim::OnStart() {
    if (!cardAnimator) cardAnimator = Get<Animator>();
}

void LuckyCardAnim::playAnimator(const std::string& name) {
    if (cardAnimator) cardAnimator->Play(name);
    // Just the latest name is kept: playAnimator("lucky_card_fureward") stores
    // "lucky_card_fureward_play_over", and a second call before the clip ends replaces it. The
    // name is stored even without an animator.
    animationOverName = Format("{0}_play_over", name);
}

// The card's clips call these as their events; the scripts hear of them on the event bus.
void LuckyCardAnim::onAnimationPlayOver() { EventCenter::Trigger(animationOverName); }
void LuckyCardAnim::playOverStateOne() { EventCenter::Trigger("animation_play_stateone_over"); }
void LuckyCardAnim::playOverStateTwo() { EventCenter::Trigger("animation_play_stateTwo_over"); }
void LuckyCardAnim::playOverStateThree() { EventCenter::Trigger("animation_play_stateThree_over"); }
void LuckyCardAnim::flipToFaceOver() { EventCenter::Trigger("lucky_card_flip_to_face"); }
// Carries cardIndex, so a listener can tell which card has turned; the other events here carry no
// argument.
void LuckyCardAnim::flipToBackOver() { EventCenter::Trigger("lucky_card_flip_to_back", {Value(cardIndex)}); }

void LuckyCardParticle::Describe(Class<LuckyCardParticle>& c) {
    c.OptionalField("particle", &LuckyCardParticle::particle).Method("Show", &LuckyCardParticle::Show);
}

void LuckyCardParticle::OnCreate() {
    if (!particle) particle = Get<ParticleSystem>();
}

void LuckyCardParticle::Show() {
    if (particle) particle->Play();
}

void RegisterLuckyCards() { Register<LuckyCardAnim, LuckyCardParticle>(); }

}  // namespace Fish
