#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/tutorial/newbie/frame_timers.h"
#include "plugin/tutorial/newbie/newbie_models.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The newbie task on the newbie tables: an icon at the screen's edge and a pane beside it with the task, its reward
/// and its progress, which slides in when something changes and out again by itself.
class NewbieTaskTitleFree : public Component {
public:
    static constexpr Vec2 kShown{188, 0}, kOutside{-188, 0}, kHidden{-150, 0};
    static constexpr float kAutoHideSeconds = 3.5f;

    static void Describe(Class<NewbieTaskTitleFree>& c);

    void OnBtnGetReward();
    void OnBtnIcon();
    void ShowPane(bool fromOutside);
    void HidePaneNow();
    void HidePaneAnimated();
    void Refresh();

    Ref<Node> Root;
    Ref<Text> TaskName, RewardNumber, ProgressNumber;
    Ref<Image> TaskIcon, RewardIcon, ProgressImage, IconImg;
    Ref<Node> FrameEffectObj, ProgressEffectObj, CompleteFlagObj, CompleteTipsObj, CompleteEffectObj, TaskStartObj;
    Ref<Button> GetRewardButton;

    std::shared_ptr<NewbieTaskModel> _model;
    bool _isPlayingUnlock = false;
    bool _isPlayingTaskStart = false;
    bool _isTaskPaneVisible = false;
    bool _isStampVisbile = false;
    OneShotTimer _autoHideTimer{kAutoHideSeconds};
    /// The goal's place in the template, which the task's picture is fitted into.
    Vec2 _goalBox;

private:
    /// The banner's ribbon's height in the template: its first row.
    std::optional<float> bannerFirstRow_;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnSync();
    void OnRewardGot();
    void OnLockStat(int seatId, bool, bool);
    void OnFreeze(int seatId, double, bool);
    void OnTaskStart();
    void ChooseBannerRow(float stop);
    void AfterUnlock();
    void ShowRewardHint();
    void ShowLockHint();
    void ShowFreezeHint();
    void SlideTo(Vec2 anchored, bool fromOutside, bool hideAtEnd = false);
};

/// The draw window of the newbie draw, with its rolling light over five cards.
class NewbieRewardMain : public WindowBase {
public:
    static constexpr float commonT = 0.1f;
    /// The step durations of a roll.
    static const std::vector<float> lists;

    static void Describe(Class<NewbieRewardMain>& c);
    static void Open();
    /// "3 d", "01:02:05" or "02:05"; with `withHours`, missing hours read "00:".
    static std::string FormatLeftTime(int64_t seconds, bool withHours = false);
    /// An amount of yuan: seven significant digits at most, without trailing zeros.
    static std::string Yuan(double amount);

    void OnBtnLottery();
    void OnBtnExchange();
    void OnBtnRule();
    void Refresh();

    Ref<Text> endTime, textReward, textLeftCount, textBtn;
    std::vector<Ref<Text>> textRewards;
    std::vector<Ref<Image>> lights, cards;
    Ref<Button> btn;
    Ref<Node> obj1;
    Ref<Image> titleImg, rewardImg;
    int64_t localEndTime = 0, localLeftTime = 0;
    int delayTime = 0, curPos = 0, stage = 0, lastIndex = 0;
    float rwdNum = 0;
    bool isLottery = false;
    /// The steps of the last roll.
    int rollSteps = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void CountDown();
    void OnLottery(float amount);
    void Step();
    void Decide();
    void EndRoll();
    void ShowResult();
    static void LoadResult();
};

/// The result of a draw: the amount won, which flies into the window after five seconds or a touch.
class NewbieRewardPoP : public Component {
public:
    static void Describe(Class<NewbieRewardPoP>& c);

    void OnBtnClose();
    void OnBtnEffectEnd();

    Ref<Animator> ani;
    Ref<Text> rewardNum, rewardNum2, textText;
    Ref<Image> rewardImg, mask;
    Ref<Node> card;
    int leftTime = 5;

private:
    void OnStart() override;
    void CountDown();
    void FlyCard();
    bool closing_ = false;
};

/// The rules of the newbie draw.
class NewbieRewardRule : public WindowBase {
public:
    static void Describe(Class<NewbieRewardRule>& c);
    void OnBtnClose();

    Ref<Image> detail;

private:
    void OnStart() override;
};

/// The money-gift button of the newbie tables: how far the next draw is, and the door to the draw window.
class NewbieRewardTitleFree : public Component {
public:
    static void Describe(Class<NewbieRewardTitleFree>& c);

    void OnBtnOpen();
    void ShowState();

    Ref<Animator> Anim;
    Ref<Image> TitleImage, RewardImage, FinishImage, ProgressBg, ProgressImage, ProgressLightImg;
    Ref<Button> GetRewardButton;
    Ref<Node> HintTarget, Glow;
    Ref<Text> TxtNextRoomMoreTips, TxtNeedFireTips, TxtFireNumTips, TxtTapToLotteryTips;
    int64_t _localEndTime = 0, _localLeftTime = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void SetShow(bool show);
};

/// When a table is entered: a marker on the player's own cannon and, in the first room kind, a hint to fire, which
/// comes back after 30 s without a shot. The hints lie with the catches' effects, in front of their coins and beneath
/// their figures and wins, the marquee and every control; touches pass through them.
class PlayerGuide : public Component {
public:
    static constexpr float kRepeatSeconds = 30;
    /// How long the fire hint stays up when the player neither touches the sea nor fires.
    static constexpr float kHintSeconds = 8;
    /// The caption and the tapping hand beside its end stand on open water: above them runs the marquee's strip,
    /// below them lies the special weapons' row when it is unfolded, to their left the newbie task's pane, to their
    /// right the skills' column.
    static constexpr Vec2 kCaptionAt{45, 72}, kHandAt{245, 72};

    static void Describe(Class<PlayerGuide>& c);

    void ShowFireTips();
    bool OnTouchBegin(Vec2 point);
    bool IsFireHintShown() const { return titleGo || clickGo; }

    Ref<Node> root, titleGo, clickGo, positionGo;
    bool lowLevel = false;
    float timer = 0;
    float repeatTime = kRepeatSeconds;
    /// Seconds that the fire hint has been up.
    float hintTimer = 0;
    bool isFirstFire = true;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPlayerFire(int64_t userId);
    void OnAimingSkill(int seatId, bool on, bool isUseDiamond);
    void OnFoldOut(std::string name);
    void HideFireTips();

    std::shared_ptr<TouchListener> listener;
};

void RegisterNewbieViews();

}  // namespace Fish
