#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

namespace Fish {

/// The welcome gift: the player takes it, and the step is done once the reward popup has closed.
class GuideGift : public Component {
public:
    static void Describe(Class<GuideGift>& c);
    void OnBtnReceive();

    Ref<Node> go, btnReceive, mask;
    Ref<Text> textTips;

private:
    void OnEnable() override;
    void OnDisable() override { events_.Clear(); }
    void OnStart() override;
    void OnRewardClosed();

    Subscriptions events_;
    bool taken_ = false;
};

/// The player's cannon flies to its seat.
class GuideShowBtttery : public Component {
public:
    static void Describe(Class<GuideShowBtttery>&) {}

private:
    void OnStart() override;
    void Move();
};

/// Points at the player's own seat.
class GuideMyPosition : public Component {
public:
    static void Describe(Class<GuideMyPosition>& c);

    Ref<Node> go, tips;
    Ref<Text> textTips;

private:
    void OnStart() override;
    void End();
};

/// The first shots: the step ends five seconds after it opens.
class GuideFire : public Component {
public:
    static void Describe(Class<GuideFire>& c);

    Ref<Node> go;
    Ref<Text> textTips;
    bool isAudio = true;
    bool isDestroy = false;
    float fireDuration = 0;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDisable() override { isDestroy = true; }
    void OnDestroy() override { isDestroy = true; }
};

class GuideWeaponUpgrade;

/// Holds the upgrade panel on the tutorial's table and opens it when the upgrade step begins.
class GuideUIRoot : public Component {
public:
    static void Describe(Class<GuideUIRoot>& c);

    Ref<GuideWeaponUpgrade> weaponUpgrade;

private:
    void OnEnable() override;
    void OnDisable() override { events_.Clear(); }
    void OnShowWeaponUpgrade();

    Subscriptions events_;
};

/// The cannon upgrade of the tutorial: an unlock flight, the diamonds that pay for it, and the panel to tap.
class GuideWeaponUpgrade : public Component {
public:
    static void Describe(Class<GuideWeaponUpgrade>& c);

    void ShowEffectItemCollect();
    void OnClickPanel();
    void OnEventWeaponUpgrade(int seatId, int weaponId, int gain);

    Ref<Animator> animator;
    Ref<Text> textDiamond, textMulpitle, textGold;
    Ref<Slider> slider;
    Ref<Node> effectGo, diamonGo, goldGo, guideGo, effect_root, guideEffect, mask, tips;
    Ref<Text> textTip;
    /// The price beside the gold.
    Ref<Text> textCost;
    int64_t diamondNum = 0;
    int needDiamond = 5;
    int ownDiamond = 5;
    int nextMul = 20;
    int rewardChip = 100;
    bool isUpgrade = false;

    /// The upgrade is reported this long after its tap, whether or not its effects could be shown.
    static constexpr float kReportDelay = 0.8f;

private:
    void ShowDiamonds();
    void ShowPanel();
    void PlayUpgradeEffect();
};

/// Slides in at the player's seat after the upgrade, with the gold that it brought.
class GuidePlayerTips : public Component {
public:
    static void Describe(Class<GuidePlayerTips>& c);
    void Play(float delay);

    Ref<Node> bg, tips, unlock;
    Ref<Text> reward;

private:
    void OnStart() override;

    // Where the template sets the tip beside the seat; it slides in to there and out from there.
    float restX_ = 0;
};

/// The cannon of the placement animation, which flies up to the player's seat.
class GuideFixedCannoPosition : public Component {
public:
    static void Describe(Class<GuideFixedCannoPosition>& c);
    void AnimationStart();
    void AnimationEnd() {}

    Ref<Node> target;

private:
    void OnStart() override;
};

}  // namespace Fish
