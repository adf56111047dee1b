#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Button;
class Image;
class Skeleton;
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

class ActivityTipsPointer;
class HuntSharkMain;
struct MsgArtifactAddition;

/// The event's page in the activity window: the torpedoes owned and three tabs, the shark and its two rankings.
class HuntShark : public Component {
public:
    static void Describe(Class<HuntShark>& c);

    void OnToggle(const std::string& tab, bool on);
    void OnBaseInfo(Json message);
    void ShowTorpedoes();
    void OnBtnTorpedo();

    Ref<Text> txtTorpedo;
    Ref<Toggle> shark, rank1, rank2;
    Ref<Node> tab;
    std::string currentTab;
    Json eventData;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> content_;

public:
    /// The event's pages now shown.
    static inline int shown = 0;
};

/// The shark: its idle swim by its health, and the sequence of a hit.
class HuntSharkMainShark : public Component {
public:
    static void Describe(Class<HuntSharkMainShark>& c);

    void Idle();
    void OnBeastAction(GiftItems rewards, int damage, std::shared_ptr<MsgArtifactAddition> addition);
    void OnRewardClosed();
    /// The idle swim: "2" below half of the shark's health, else "1".
    static std::string IdleAnimation(int currHp, int fullHp);
    /// Seconds until the rewards show: longer for more than one.
    static float RewardDelay(size_t rewards) { return rewards == 1 ? 2.2f : 2.7f; }

    Ref<Skeleton> shark;
    Ref<Animator> animator;
    Ref<Text> txtDamage;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The shark's tab: the event's picture, period and rewards, the shark's health and the two hit buttons.
class HuntSharkMain : public Component {
public:
    static void Describe(Class<HuntSharkMain>& c);

    void Init(const Json& data);
    void ShowHp();
    void OnBtnHit1() { Hit(1, btnAttack1); }
    void OnBtnHit10() { Hit(10, btnAttack10); }
    void OnUnlock();
    void OnHitFinish();
    /// "month/day" of the texts' fifth to eighth characters, or empty when a text is shorter.
    static std::string Period(const std::string& start, const std::string& end);

    Ref<Image> img;
    Ref<Text> date;
    std::vector<Ref<ActivityTipsPointer>> pointers;
    Ref<Image> slider;
    Ref<Text> progress;
    Ref<HuntSharkMainShark> shark;
    Ref<Button> btnAttack1, btnAttack10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Hit(int count, const Ref<Button>& button);
};

/// The torpedo window: the day's drops, the free torpedoes, and torpedoes for coupons.
class HuntSharkGetTorpedo : public WindowBase {
public:
    static constexpr int kMostToBuy = 999;
    static constexpr int kCouponsEach = 60;

    static void Describe(Class<HuntSharkGetTorpedo>& c);

    void ShowDrops();
    void Change(int by);
    void OnBtnSub() { Change(-1); }
    void OnBtnAdd() { Change(1); }
    void OnBtnSub10() { Change(-10); }
    void OnBtnAdd10() { Change(10); }
    void OnBtnBuy();
    void OnBtnGet();
    void OnBtnFish();
    void OnFireResult();

    std::vector<Ref<Text>> drops;
    Ref<Text> buyCount, couponCount;
    Ref<Button> btnSub, btnAdd, btnSub10, btnAdd10;
    int readyBuyCount = 10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowCount();
};

/// The notice of a torpedo that a fish has dropped: the way to the event. While the event's page is shown it has
/// nowhere to lead, and goes at once.
class HuntSharkDropTorpedo : public WindowBase {
public:
    static void Describe(Class<HuntSharkDropTorpedo>& c);
    void OnBtnOk();
    void OnBtnCancel() { CloseWindow(); }

private:
    void OnStart() override;
};

/// The event's entry: fetches the activity pages when pressed, then opens the event's tab.
class HuntSharkBtn : public Component {
public:
    static void Describe(Class<HuntSharkBtn>& c);
    void OnBtnHuntShark();
};

void RegisterHuntSharkViews();

}  // namespace Fish
