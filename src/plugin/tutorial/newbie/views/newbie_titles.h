#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugin/hud/titles/game_task_title.h"
#include "plugin/tutorial/newbie/newbie_models.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The newbie task in the table's title bar, where the free task pane is not in use: the goal, its reward and
/// progress, the completion stamp, and the collect button.
class NewbieTaskTitle : public GameTaskBaseTitle {
public:
    static constexpr float kTipSeconds = 10;

    static void Describe(Class<NewbieTaskTitle>& c);
    /// The fish that a task's icon asks for, marked on the field while it runs.
    static std::vector<int> TargetFish(const std::string& taskIcon);

    void OnBtnGet();
    void CheckCanShowLockTips();
    void Refresh();

    Ref<Image> goalFish, goalSkill, rewardIcon, jindutiao;
    Ref<Text> rewardCount, taskName, jinduShuoming;
    Ref<Node> liuguang, complete, jinduguang, panel, staticCompleteImg, tipsAnim, tipsNode, lockTips, freezeTips;
    std::shared_ptr<NewbieTaskModel> model;
    bool isTaskFinish = false;
    bool canShowFinishANim = false;
    bool isFirstEnter = false;
    bool clickedGetButton = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnRewardGot();
    void OnLockStat(int seatId, bool, bool);
    void OnFreeze(int seatId, double, bool);
    void OnFireTipsOpen();
    void OnFireTipsClose();
    void OnLiuguangPlayed();
    void ShowLockTips();
    void ShowFreezeTips();
    void ShowTipsAnim();
    void ShowFinishGlow();
    void LeaveTitle();
};

/// The "new task" lettering: it waits, shrinks away upwards, and hands over to the task's title.
class NewbieTaskRewukaishiAnim : public Component {
public:
    static void Describe(Class<NewbieTaskRewukaishiAnim>& c);
    /// The lettering's animation calls this at its end.
    void OnAnimEnd();

    Ref<Node> anim, parent;
};

/// The flowing light over a finished task: after its second loop it tells the title, once each time it is shown.
class NewbieLiuguangAnim : public Component {
public:
    static void Describe(Class<NewbieLiuguangAnim>& c);
    /// The light's looping animation calls this at the end of each loop.
    void OnLoopEnd();

    int loopCount = 0;

private:
    void OnEnable() override { loopCount = 0; }
    void OnDisable() override { loopCount = 0; }
};

/// The newbie draw in the table's title bar: how many shots until the next draw, or that one is ready.
class NewbieRewardTitle : public GameTaskBaseTitle {
public:
    static void Describe(Class<NewbieRewardTitle>& c);

    void OnBtnOpen();
    void ShowState();

    Ref<Text> nextRoom, needFireTip, textNeedFire, tapToLottery;
    Ref<Image> proBg, pro, lightImg, completeImg, lightDot, rewardImg, titleImg;
    Ref<Animator> ani, animate;
    int64_t localEndTime = 0, localLeftTime = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void CountDown();
    void SetShow(bool show);
};

/// Added to the table when its information arrives: asks the title bar for the newbie draw's title while the offer
/// lasts.
class NewbieRewardView : public Component {
public:
    static constexpr float kAskAfterSeconds = 1;
    static void Describe(Class<NewbieRewardView>& c);

private:
    void OnStart() override;
    void Ask();
};

void RegisterNewbieTitles();

}  // namespace Fish
