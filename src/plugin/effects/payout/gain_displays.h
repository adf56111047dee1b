#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Fish {

/// Where the seats' wins that show stand, in world space: each as the box of its widest and tallest form.
std::vector<Rect> ShownWinAreas();

/// A win that stands among the seats' wins without being a display of a catch, such as a special weapon's ribbon or
/// payout: it takes `half` each way from its middle while it shows, and goes when `owner`, the effect that showed it,
/// goes.
class WinArea : public Component {
public:
    static void Describe(Class<WinArea>& c);

    Vec2 half;
    Ref<Node> owner;

private:
    void OnUpdate() override;
};

/// Where a win stands in front of its seat's cannon: alone, or beside another win of the seat.
enum class WinStanding { notYet, alone, paired };

/// A win with the fish's name, in front of the winner's cannon. It goes at once when that player leaves.
class SeatGainDisplay : public Component {
public:
    static void Describe(Class<SeatGainDisplay>& c);

    Vec2 pt;  ///< The seat's fire point, until the display has taken its place.
    int seatId = 0;
    WinStanding standing = WinStanding::notYet;
    int64_t gold = 0;
    int fishId = 0;
    int fishResId = 0;
    Ref<Text> numberText, nameText;

protected:
    void TakePlace();
    void ShowNumber(int64_t number) const;
    void ShowFishName() const;

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnPlayerLeave(int64_t userId, int leftSeatId);
};

/// The gain on a scroll, for four seconds.
class GameEffectGoldScroll : public SeatGainDisplay {
public:
    static void Describe(Class<GameEffectGoldScroll>& c);

    void Init();
    void InitNameText() { ShowFishName(); }

private:
    void OnStart() override { Init(); }
};

/// The gain on a spinning medallion, which rolls on through each tier that the win has reached.
class GameEffectTurntable : public SeatGainDisplay {
public:
    static void Describe(Class<GameEffectTurntable>& c);

    void InitEffect();
    void InitData();
    void InitNameText();
    void SingleeGain();
    void DoubleGain();
    void TripleGain();
    void PlayAnimation();

    int weaponId = 0;  ///< 0 for the local player's.
    int evtId = 0;
    std::vector<int> scoresConfig;  ///< The fish's tiers, ascending.
    std::vector<int64_t> scores;    ///< The tiers at this stake.
    unsigned multiple = 0;          ///< The tiers reached.
    int weaponMultiple = 1;
    float floatNumberTime = 1.85f;  ///< Seconds of one roll.
    int64_t tailLenth = 1;
    Ref<Animator> ani;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowTiers(std::vector<float> rollWaits);
    void StartRoll();
    void ReleaseCredit() const;

    size_t step = 0;   // The tier that the roll starts from.
    size_t rolls = 0;  // The rolls of the show; the last one ends on the gold.
    bool isRolling = false;
    float timer = 0;
};

/// A counter in front of the winner's cannon that climbs through the fish's multipliers, with a flash at each.
class GameEffectFloatTurntable : public Component {
public:
    static void Describe(Class<GameEffectFloatTurntable>& c);

    Vec2 ptFrom, ptTo;
    int seatId = 0;
    WinStanding standing = WinStanding::notYet;
    int64_t gold = 0;
    int fishId = 0;
    Ref<Node> fishGo;
    std::vector<int> scoresConfig;
    std::vector<int64_t> scores;  ///< What each step shows.
    int weaponMultiple = 1;
    int multiple = 0;  ///< The number of steps.
    Ref<Node> turntable;
    Ref<Text> text, textBlur;

private:
    void OnStart() override;
    void OnUpdate() override;

    void CountSteps();
    void Step();
    void Roll(int64_t from, int64_t to, float progress);
    void FlashScore();
    int64_t ShownScore() const;
    void DismissWheel();

    int count = 0;  // The current step.
    float timer = 0;
    bool changeOver = false;
    bool rolling = true;
};

/// A great win, rolled up in the middle of the screen.
class GameEffectBigwin : public Component {
public:
    static void Describe(Class<GameEffectBigwin>& c);

    Ref<Text> text;
    int64_t gain = 600000;
    float durTime = 2;  ///< Seconds of rolling.
    int evtId = 0;
    int boxId = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    float timer = 0;
    bool changeOver = false;
    int frameCount = 0;
    int64_t tailLenth = 1;
};

}  // namespace Fish
