#pragma once

#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The side button of the offer, with the time that it has left.
class DoleBtn : public Component {
public:
    static void Describe(Class<DoleBtn>& c);

    void OnBtnDole();

    Ref<Text> countdown;

private:
    void OnEnable() override;
    Routine Tick();
};

/// The offer: two packs of gold, each with a draw on the wheel that multiplies it.
class DoleMain : public WindowBase {
public:
    static void Describe(Class<DoleMain>& c);

    void OnBtnBuyLeft();
    void OnBtnBuyRight();
    void DoOrderTransaction(const std::string& prodId);

    Ref<Animator> anim;
    Ref<Text> countdown;
    Ref<Image> extraLeft, extraRight;
    Ref<Text> buyTxtLeft, buyTxtRight, extraTxtLeft, extraTxtRight;
    Ref<Node> reelLeftRoot, reelRightRoot;
    Ref<Text> priceLeft, priceRight;
    Ref<Node> addition;
    Ref<Image> addLeftIcon, addRightIcon;
    Ref<Text> addLeftCount, addRightCount;
    Ref<Node> LeftPart, RightPart, LeftBuyIcon, LeftBuyText, RightBuyIcon, RightBuyText;
    bool btnClicked = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDoleUpdate();
    void OnDoleBuy(std::string prodId);
    void Buy(bool left);
    Routine Tick();
    Routine Unclick();
    Routine OpenWheel();
    void ShowParts(bool shown);
};

/// The turning part of the wheel.
class DoleReel : public Component {
public:
    /// One spin, and the degrees of one slot.
    static constexpr float kSpinSeconds = 7.3f;
    static constexpr float kSlotDegrees = 30;

    static void Describe(Class<DoleReel>& c);

    /// Turns the wheel on by `index` slots, with whole turns before.
    void Reel(int index, bool again);

    Ref<Animator> anim;
    Ref<Node> reel;
};

/// The draw of a bought pack: one or two spins, the multiples won, the total and its claim.
class DoleWin : public WindowBase {
public:
    static void Describe(Class<DoleWin>& c);

    void OnBtnGet();
    /// The pack's gold with both multiples won, their sum taken to tenths. The multiples are the server's decimals,
    /// so the sum is taken in thousandths: 0.3 + 1 + 0.3 is 1.6 exactly, where its floats add up to a little less.
    static int64_t TotalGold(int64_t packGold, float firstMultiple, float secondMultiple);
    /// A multiple of the pack's gold, truncated, in the same decimals.
    static int64_t MultipleOf(int64_t packGold, float multiple);

    Ref<Animator> anim;
    Ref<DoleReel> reel;
    Ref<Image> reelFrame, reelCenter;
    Ref<Node> reelRoot;
    Ref<Text> gold, extra, total;
    Ref<Node> btnGet;
    Ref<Text> countdown;
    Ref<Node> effect1, effect2;
    /// Shown only once the draw has been refused, so that the window can be left.
    Ref<Node> btnClose;
    int _countdown = 0;
    int evtId = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDoleWin();
    void OnRewardFinished();
    Routine AskForTheDraw();
    Routine Draw();
    Routine ClaimCountdown();
    void ShowTotal();
    int64_t PackGold() const;

    bool claimed_ = false;
};

void RegisterDole();

}  // namespace Fish
