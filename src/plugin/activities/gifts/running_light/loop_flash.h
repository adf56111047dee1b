#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace Fish {

/// The delays of the steps of one run over a ring of `slots`: from `start` round to one before `end`, with `loops`
/// whole turns more, spread over `seconds` along `curve`. Empty when the run has no step.
std::vector<float> PlanSteps(int slots, int start, int end, int loops, float seconds, const Curve& curve);

/// What every running light shares: the ring, its curves, and the steps of the run under way.
class LoopFlashBase : public Component {
public:
    static void Describe(Class<LoopFlashBase>& c);

    /// Appends seconds / count, count times.
    static void AddTime(std::vector<float>& list, float seconds, int count);

    std::vector<Ref<Image>> imgs;
    Curve curve1, curve2;
    std::vector<float> times;
    int fromIndex = 0;
    int index = 0;
    int lastIndex = 0;

protected:
    int Count() const { return static_cast<int>(imgs.size()); }
    int Slot(int value) const { return ((value % Count()) + Count()) % Count(); }
    /// Plans the run and schedules its first step; each step then calls `step` with its slot.
    void Plan(int start, int end, int loops, float seconds, bool again);
    void ScheduleNext();
    void SetAlpha(int slot, float alpha) const;
    /// Fades the slot's image through the alphas, each fade lasting `seconds`, then calls `done`.
    void Blink(int slot, const std::vector<float>& alphas, float seconds, Callback<> done = {}) const;
    void Fade(int slot, float seconds) const;

    virtual void Flash(int slot) = 0;

private:
    void Step();
};

/// The plain running light, of the lucky strike and of the daily quests' box.
class LoopFlash : public LoopFlashBase {
public:
    static void Describe(Class<LoopFlash>& c);

    /// A chain of stops at the 0-based slots of `order`; `cb` once the last has blinked.
    void Run(const std::vector<int>& order, Callback<> cb);
    void Run(int from, int to, int totalLoop, float totalSeconds, bool again);
    void Reset();

    int loop = 4;
    float seconds = 4;
    std::vector<int> flips;
    std::vector<int> list;
    Callback<> cb;

private:
    void Flash(int slot) override;
    void OnFinish();
};

/// The themed light: it counts the hits of each slot and shows the count over it.
class LoopFlashDntg : public LoopFlashBase {
public:
    static void Describe(Class<LoopFlashDntg>& c);

    /// Answers the run's seconds.
    float Run(int toIndex, bool bFirst);
    void Mask();
    void OnFinish();
    void Reset();

    std::vector<int> flips;
    bool first = false;
    std::vector<int> counts;
    std::vector<Ref<Node>> flows;

private:
    void OnStart() override;
    void Flash(int slot) override;
};

/// The lottery's light: two special slots, sound sets of its own, and the train in which several slots light
/// together.
class LoopFlashPro : public LoopFlashBase {
public:
    static constexpr int kSpecialA = 9, kSpecialB = 21;

    static void Describe(Class<LoopFlashPro>& c);

    void Run(const std::vector<int>& order, Callback<> cb);
    void RunNormal(const std::vector<int>& order, Callback<> cb, int last, bool dududu, bool transVoice);
    void RunTrans(const std::vector<int>& order, Callback<> cb, int step, int last);
    void Run(int from, int to, int totalLoop, float totalSeconds, bool again);
    void RunTransInner(int from, int to, int totalLoop, float totalSeconds, bool again);
    void SetLotteryType(const std::string& type) { lotteryType = type; }
    void Reset();

    int loop = 4;
    float seconds = 4;
    bool isDududu = false;
    bool isShowTransVoice = false;
    std::string lotteryType = "primary";
    std::vector<int> list;
    Callback<> cb;
    std::vector<int> records;
    int lotteryTimes = 0;
    int length = 3;

private:
    void Prepare();
    void Flash(int slot) override;
    void FlashTrans(int slot);
    void OnFinish();
    bool Won(int slot) const;

    bool trans_ = false;
};

/// The lucky strike, whose screens are the scripts'.
class ActivityLuckyStrike {
public:
    struct Item {
        std::string name, desc, title, icon;
        int count = 0;
        static void Describe(Class<Item>& c);
    };
    struct RankItem {
        int rank = 0;
        std::string head, name;
        int vip = 0, score = 0;
        std::string itemIcon;
        int itemCount = 0;
        static void Describe(Class<RankItem>& c);
    };

    static void Describe(Class<ActivityLuckyStrike>& c);
    static const std::shared_ptr<ActivityLuckyStrike>& inst();

    std::string actDate;
    bool canFreeDraw = false;
    int waitSecond = 0;
    std::vector<Item> items;
    RankItem myrank;
    std::vector<RankItem> ranks;
};

void RegisterRunningLights();

}  // namespace Fish
