#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/growth_records.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

class ActivityTipsPointer;

/// One cannon level of the growth fund: its free reward and the fund's.
class GrowthBigGiftItem : public Component {
public:
    static void Describe(Class<GrowthBigGiftItem>& c);

    void SetData(const MsgGrowUpItemData& up, const MsgGrowUpItemData& fund);
    void OnBtnUp();
    void OnBtnFund();
    void OnBtnBuyFund();

    Ref<Text> multiple;
    Ref<Node> finished, btnUp;
    Ref<Text> nameUp;
    Ref<Image> iconUp;
    Ref<Text> countUp;
    Ref<Node> checkUp;
    Ref<ActivityTipsPointer> pointerUp;
    Ref<Node> btnFund;
    Ref<Text> nameFund;
    Ref<Image> iconFund;
    Ref<Text> countFund;
    Ref<Node> checkFund;
    Ref<ActivityTipsPointer> pointerFund;
    Ref<Button> btnBuyFund;
    int weaponId = 0;
};

/// The growth fund's page: a row for each cannon level, scrolled to the first that can be claimed.
class GrowthBigGift : public Component {
public:
    static constexpr float kStep = 120;
    static constexpr int kVisible = 5;

    static void Describe(Class<GrowthBigGift>& c);

    void OnEvtUpdate();
    void OnScroll(Vec2 position);
    void OnBtnBuy();
    void OnBtnGetAll();
    void OnBtnLeft();
    void OnBtnRight();

    Ref<Node> btnBuy, btnLeft, btnRight;
    Ref<ScrollView> scrollView;
    Ref<Node> content, lockFund;
    int autoScrollIndex = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void MoveTo(float x, float seconds);
    /// Where the content rests at the last page: five levels short of the end, or where the list itself ends.
    float LastPageX() const;
    void ShowArrows(float x);
};

/// Opens the growth fund's page.
class GrowthBigGiftBtn : public Component {
public:
    static void Describe(Class<GrowthBigGiftBtn>& c);
    static void OnBtnGrowthBigGift();
};

/// Sells the growth fund.
class GrowthBigGiftBuy : public WindowBase {
public:
    static void Describe(Class<GrowthBigGiftBuy>& c);
    static void Open();

    void OnEvtUpdate();
    void ShowTips(const std::string& title, const std::string& desc, Vec3 position);
    void HideTips();
    void OnBtnBuy();
    void DoOrderTransaction();

    Ref<Node> tips;
    Ref<Text> title, desc;
    Ref<Node> btnBuy;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// A reward icon of the purchase popup: its tip shows while it is held.
class GrowthBigGiftBuyIcon : public Component, public PressHandler {
public:
    static void Describe(Class<GrowthBigGiftBuyIcon>& c);

    Ref<GrowthBigGiftBuy> parent;
    std::string title, desc;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

void RegisterGrowthFundViews();

}  // namespace Fish
