#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/growth_records.h"
#include "plugin/tutorial/newbie/frame_timers.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

/// The online gift's dock button: a countdown to the next reward, or a mark that it can be claimed.
class OnlineGfitEntry : public Component {
public:
    static void Describe(Class<OnlineGfitEntry>& c);
    /// "mm:ss", the minutes without limit; "00:00" below 0.
    static std::string FormatCountdown(int64_t seconds);

    void RefreshCountdown();
    void OnClickButton();

    Ref<Button> ClickButton;
    Ref<Image> RedPointImg;
    Ref<Node> GetInfoObj, WaitInfoObj;
    Ref<Text> Countdown;
    RepeatTimer timer{1};

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// The online gift's window: the rewards of the next claim and the time until it.
class OnlineGiftView : public WindowBase {
public:
    static constexpr const char* kCloseClip = "a_online_gift02";
    static constexpr float kCloseSeconds = 0.5f;

    static void Describe(Class<OnlineGiftView>& c);
    static void Open();

    void RefreshView();
    void UpdateCountdown();
    void OnClickGetButton();
    void OnClickCloseButton() { CloseWindow(); }
    void CloseWindow();
    void DelayDestroy();

    Ref<Text> TxtCoinsNum, TxtDiamondNum, TxtLockNum, TxtFrozenNum;
    Ref<Button> GetButton, CloseButton;
    Ref<Animator> Anim;
    Ref<Text> Countdown, BottomTips;
    RepeatTimer countdownTimer{1};
    bool isCanGetReward = false;
    bool closing = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnOver();
};

/// The three-day gift's window: the three days, the claim and a ticker of other players' wins.
class ThreeDayGift : public WindowBase {
public:
    static void Describe(Class<ThreeDayGift>& c);

    void OnRefresh();
    void MoveAnim(const Ref<Text>& text);
    void DelayRequestLedInfo();
    void RequestLedInfo();
    void OnBtnGetReward();
    void OnRewardClose();

    Ref<Image> img_ly, img_fish, img_title_ly, img_title_fish;
    Ref<Button> btnGetReward, btnNextDay;
    Ref<Node> anim1, anim2, anim3, mask_1, mask_2, mask_3;
    Ref<Text> txt_1;
    Ref<Node> mask, distAnchor;
    bool isDelaying = false;

private:
    void OnStart() override;
    void OnDisable() override;
    void NextLine();
};

/// The lobby's button of the three-day gift.
class ThreeDayGiftBtn : public Component {
public:
    static void Describe(Class<ThreeDayGiftBtn>& c);
    static void OnBtn3DayGift();
};

/// One later level of a growth-gift package.
class GrowthGiftLevel : public Component {
public:
    static void Describe(Class<GrowthGiftLevel>& c);

    void SetData(int packageId, const MsgGrowthGiftInfo::Level& level);
    void SetItem(const MsgGiftItem& item, int slot);
    void OnBtnGet();

    Ref<Text> multiple;
    Ref<Button> btnGet;
    Ref<Text> txtGet;
    std::vector<Ref<Node>> items;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> counts;
    int packageId = 0, levelId = 0;
};

/// The growth gift's window: one tab a package, its own reward and a row for each later level.
class GrowthGift : public WindowBase {
public:
    static void Describe(Class<GrowthGift>& c);

    void Init();
    void SelectPackage(int index);
    void OnSelectPackage(int index, bool on);
    void OnEventGrowthGiftInfo();
    void OnBtnGet();
    void OnBtnBuy();

    Ref<Node> packageRoot, levelRoot;
    Ref<Text> titlePrice, titleReward, gold;
    Ref<Button> btnGet;
    Ref<Text> txtGet;
    Ref<Node> btnBuy;
    Ref<Text> price;
    int selectIndex = 0;
    std::vector<Ref<Toggle>> tabs;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    const MsgGrowthGiftInfo::Package* Selected() const;
};

/// Opens the growth gift.
class GrowthGiftBtn : public Component {
public:
    static void Describe(Class<GrowthGiftBtn>& c);
    static void OnBtnGrowthGift();
};

void RegisterGiftViews();

}  // namespace Fish
