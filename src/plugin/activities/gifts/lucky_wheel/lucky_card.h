#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Fish {

/// A card of the scripted lucky-card activity: plays its animator states and tells the scripts when each is over.
class LuckyCardAnim : public Component {
public:
    static void Describe(Class<LuckyCardAnim>& c);

    /// Plays the state, and remembers "<state>_play_over" for `onAnimationPlayOver`.
    void playAnimator(const std::string& name);
    void onAnimationPlayOver();
    void playOverStateOne();
    void playOverStateTwo();
    void playOverStateThree();
    void flipToFaceOver();
    void flipToBackOver();

    Ref<Animator> cardAnimator;
    std::string flipToFace = "lucky_card_normalreward";
    std::string flipToBack = "lucky_card_normalreward01";
    std::string fuReward = "lucky_card_fureward";
    int cardIndex = 0;
    std::string animationOverName;

private:
    void OnStart() override;
};

/// The sparkle of a lucky card, which the scripts start.
class LuckyCardParticle : public Component {
public:
    static void Describe(Class<LuckyCardParticle>& c);
    void Show();

    Ref<ParticleSystem> particle;

private:
    void OnCreate() override;
};

void RegisterLuckyCards();

}  // namespace Fish
