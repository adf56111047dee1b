#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/activities/events/rarevuv/game_rarevuv_data.h"

namespace engine {
class Animator;
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace Fish {

/// The fight with the pirate of the boat's cell: each press starts the needle across the dial and the next stops it;
/// the nearer it stops to the mark, the harder the cannon hits. Ten shots make a series, and a series that leaves the
/// pirate alive heals it.
class RarevuvHuntingGame : public Component {
public:
    static constexpr int kShotsPerSeries = 10;
    static constexpr float kLowestAngle = 110, kHighestAngle = 250;
    static constexpr float kTrailStep = 0.0035f;

    static void Describe(Class<RarevuvHuntingGame>& c);

    /// 2 within 10 degrees of the aim, 1 within 25, else 0.
    static int GetResultIndex(float angle, float aim);
    /// The damage of a result before any doubling.
    static int HitValueOf(int result);
    /// Whole seconds as hours, minutes and seconds joined by ":".
    static std::string SecondsText(int seconds);

    void OnClick();
    void PointDown();
    void PointUp();
    void InitRewardPanel();
    void OnClickPanelAppare(int panel);
    void OnClickPanelDisappare(int panel);
    void OnClickGameDisappare();
    void OnClickRolePanel();
    void OnClickMessageFaildPanel();
    void OnClickMessageItemPanel();
    /// The needle's angle, 110 to 250.
    float NeedleAngle() const { return needleAngle_; }

    bool isRotate = false;
    bool needleMoveLeft = false;
    bool canAttack = true;
    float needleSpeed = 3;
    float perfectAngle = 0;
    int shotState = 0;
    float challengeTimer = 0;
    bool ischallengeFaild = false;
    int maxAttchCount = 0;
    int attackLeftCount = kShotsPerSeries;
    GameRarevuvData* data = &GameRarevuvData::inst();

    Ref<Text> bloodText;
    Ref<Node> attackBtn;
    Ref<Node> needleTran;
    Ref<Node> centerRoot;
    Ref<Animator> centerAni;
    std::vector<Ref<Node>> prompting_images;
    Ref<Animator> effectAni;
    Ref<Node> needlePrefactEffect;
    Ref<Animator> huntResultTitleAni;
    Ref<Animator> attackBloodAni;
    Ref<Text> attackBloodText;
    Ref<Text> attackCounterText;
    Ref<Image> bloodSliderTopImage, bloodSliderBottomImage;
    Ref<Skeleton> cannonSpine;
    Ref<Node> cannonEffectGo;
    Ref<Node> doubleImage;
    Ref<Node> targetGo;
    std::vector<Ref<Node>> bullets;
    std::vector<Ref<Node>> explodeEffects;
    Ref<Node> double_challenge_img, double_challenge_faild_img;
    Ref<Image> reward_item_image1, reward_item_image2;
    Ref<Text> reward_item_text1, reward_item_text2;
    Ref<Text> challengeTimerText;
    Ref<Animator> rolePanelAni;
    Ref<Text> compass_text;
    Ref<Text> cannon_text;
    Ref<Skeleton> sharkSpine;
    /// The sub-panels that the panel controls show and hide.
    std::vector<Ref<Node>> panels;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    void CalcNeedleAngle();
    void SetSecondText();
    void DealBloodSliderBottom();
    void SetPerfectRotation();
    void OnRotateEnd();
    void DealDataFake(int result);
    void OnEventHuntingAttack();
    void DealCounter();
    void PlayAttackTextEffect();
    void InitCannonEffect();
    void DeadDie();
    void DealBloodSlider();
    void RefreshCompass();
    void SetNeedle(float angle);
    Ref<Node> PlaceClosable(const char* prefab, const char* closeButtons);
    Routine AfterShot();
    Routine ShowShot(bool dies);
    Routine FirstBlood();
    Routine RemovePanel(Ref<Node> panel);

    float needleAngle_ = kHighestAngle;
};

}  // namespace Fish
