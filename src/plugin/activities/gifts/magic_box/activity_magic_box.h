#pragma once

#include <array>
#include <vector>

#include "plugin/core/ui/window_base.h"
#include "plugin/messages/magic_box_records.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

class ActivityMagicTipsPointer;

/// One prize of the grid, with the mask that covers it once won.
class MagicItem : public Component {
public:
    static void Describe(Class<MagicItem>& c);

    void InitMagicItem(const rewardItem& entry, bool used);
    void SetMask(bool won);
    void ShowEffectFunc();
    void ShowSplashFunc();
    /// What the count of a prize shows.
    static std::string GetCount(const std::string& name, int count);

    Ref<ActivityMagicTipsPointer> _pointer;
    Ref<Image> img_item;
    Ref<Node> img_light, mask, objEffect, effectLizhi;
    Ref<Text> countText;
    Vec2 wingSize{90, 50}, normalSize{70, 70}, chipSize{80, 80}, itemSize{60, 60};
};

/// The magic box: 30 prizes, one drawn at a time by the server among those not yet won.
class ActivityMagicBox : public WindowBase {
public:
    static constexpr int kSpecialFirst = 15;
    static constexpr int kSpecialSecond = 16;

    static void Describe(Class<ActivityMagicBox>& c);

    void InitMaigc();
    void InitItem();
    void InitSlotBtn();
    void InitFrameText();
    /// Counts a second down; false once the time is out, which asks for the box again.
    bool ShowRemainTime();
    void OnBtnSlot();
    void GetMagicSlotResultSuccess();
    void ShowSlotResultFunc();
    void OnBtnRuleOpen();
    void OnBtnClose();

    std::vector<Ref<MagicItem>> items;
    Ref<Node> slotBtn, img_time, slotAnim_mask;
    Ref<Text> txt_frame;
    Ref<Node> donghuangzhong_3554_pos1, jubaopen_3555_pos1, fantianyin_3556_pos1;
    Ref<Node> donghuangzhong_lightEffect_pos1, jubaopen_lightEffect_pos1, fantianyin_lightEffect_pos1;
    Ref<Node> fantianyin_shandian_pos1;
    Ref<Node> donghuangzhong_3554_pos2, jubaopen_3555_pos2, fantianyin_3556_pos2;
    Ref<Node> donghuangzhong_lightEffect_pos2, jubaopen_lightEffect_pos2, fantianyin_lightEffect_pos2;
    Ref<Node> fantianyin_shandian_pos2;
    int totalSecond = 0;
    int splashTime = 16;
    int lastSplashId = -1;
    bool canSlotBtnUse = true;
    Ref<Node> ruleObj;

private:
    /// The three prizes of a special position, each with its light and the third's lightning.
    struct Special {
        std::array<Ref<Node>, 3> prizes, lights;
        Ref<Node> lightning;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFinish();
    void SetSpecial(int position, const rewardItem& entry, bool dim);
    Special SpecialAt(int position) const;
    Ref<MagicItem> ItemAt(int position) const;
    void AllowSlot() { canSlotBtnUse = true; }
    Routine Draw(int position);
    Routine CountDown();

    void EndDrawHold();

    RoutineHandle countDown_;
    std::shared_ptr<const MsgMagicSlotResult> drawing_;
    int drawHold_ = 0;  // Keeps the server's balances, which hold the prize, back until the prize is shown.
};

/// The magic box's rules.
class MagicBoxRule : public Component {
public:
    static void Describe(Class<MagicBoxRule>& c);
    void OnBtnRuleClose();
};

/// The lobby's button of the magic box: asks for the box, and opens the window once its prizes are there.
class MagicBoxButton : public Component {
public:
    static void Describe(Class<MagicBoxButton>& c);
    void OnBtnClick();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnRewardsList();
    void OnRefresh();
    void OnFinish() {}
};

void RegisterMagicBox();

}  // namespace Fish
