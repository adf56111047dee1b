#pragma once

#include <deque>
#include <optional>

#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

namespace Fish {

struct TaskInfo;

/// The counter of added pearls: each count shows as "+n" with its animation, one after the other.
class PearlAddNum : public Component {
public:
    static void Describe(Class<PearlAddNum>& c);

    /// A count below 1 only empties the text.
    void AddNum(int count, Callback<> callback);
    void Clear();

    Ref<Text> text;
    /// Enabled while counts are being shown.
    Ref<Animator> anim;

private:
    struct Entry {
        int count = 0;
        Callback<> callback;
    };

    Routine Play();
    void StartWhenActive();

    std::deque<Entry> queue_;
    bool playing_ = false;
};

/// The pearl gift's button. In the lobby it opens the activity's description; at a table it carries the task's bar,
/// the countdown of the activity, the claim of a full bar and the pearls that catches drop.
class PearlGiftBtn : public Component {
public:
    static constexpr const char* gzItemName = "gangzhu";

    static void Describe(Class<PearlGiftBtn>& c);

    void OnBtnPearlGift();
    void OnBtnGetCurrentReward();
    void RefrushPrecentUI();
    void ProgressUISet();
    void CreateZhenzhu();
    void NormalFishDrop(Vec2 from, float dropCount);
    void BossDrop();
    void ShowAddAnim(std::optional<int> count);
    void FinishZhenzhuTask();
    void CheckContinueSetNum();
    void UpdatePearlData();

    Ref<Node> precentObj, activityOverObj;
    Ref<PearlAddNum> showAddNumText;
    Ref<Text> showPrecent, countDownText;
    Ref<Slider> _slider;
    Ref<Node> sliderEffect, sliderAddnumEffect;
    Ref<Node> game_pearlActivity;
    bool hasListen = false;
    bool storeOpenReward = false;
    float duration = 0.5f;
    float to = 0, from = 0, detalAdd = 0, storeAdd = 0;
    int storeTime = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void StopFill(float value);
    void DrawBar(float current, float required);
    void ShowOver();
    void HideOver();
    void FlyNextReward();
    Routine CountDown();
    Routine Fill();
    Routine HidePanelLater();

    RoutineHandle countDown_, fill_, hide_;
};

/// The pearl gift's window at a table: the task's bar, its reward and the time that the activity has left.
class ActivityPearlGiftBoxGame : public WindowBase {
public:
    static void Describe(Class<ActivityPearlGiftBoxGame>& c);

    void RefreshUI();
    void UpdateSlider(int count);
    void OnCloseFunc();

    Ref<Slider> slider;
    Ref<Node> glow, icon;
    Ref<Text> progress, iconCount, timeText;
    int remainSeconds = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CountDown();

    RoutineHandle countDown_;
};

/// The pearl gift's description in the lobby.
class ActivityPearlGiftBox : public WindowBase {
public:
    static void Describe(Class<ActivityPearlGiftBox>& c);
};

/// A pearl that flies on its own from one point to another.
class PearlFlyEffect : public Component {
public:
    static void Describe(Class<PearlFlyEffect>& c);

    /// Tossed aside first, it lies there a while before it flies.
    void DropCrystal(Vec2 from, Vec2 destination);

    Vec2 ptFrom, ptTo;
    Callback<> actionFinish;

private:
    void OnStart() override;
    bool dropping_ = false;
};

/// The reward icon and tip of a task's first item, as the button and the table window show them.
void ShowPearlReward(const Ref<Node>& icon, const Ref<Text>& count, const TaskInfo& task, bool countFromOne);

void RegisterPearlGift();

}  // namespace Fish
