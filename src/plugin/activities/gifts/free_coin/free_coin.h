#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/items.h"

namespace engine {
class Animator;
class Button;
class Image;
class MeshRenderer;
class Text;
}  // namespace engine

namespace Fish {

/// The daily free coins, as the server last told them.
class ActivityFreeCoin {
public:
    /// The kinds of a claim.
    static constexpr int kCoins = 1, kDice = 2, kRoulette = 3;

    static void Describe(Class<ActivityFreeCoin>& c);
    static const std::shared_ptr<ActivityFreeCoin>& inst();

    /// One line of gold: the claim with its artifact bonus.
    void SetReward();

    int coinSeconds = 2000;
    int rouletteCounter = 0;
    int diceCounter = 0;
    int coinGain = 0;
    int type = 0;
    int gain = 0;
    int vipLevel = 0;
    int vipReward = 0;
    int baseChip = 0;
    int factor = 0;
    std::vector<MsgGiftItem> rewards;
    std::optional<MsgArtifactAddition> msgArtifactAddition;
    int artifactChip = 0;
};

/// The roulette's sector for a multiplier, one of its pair by `coin` (0 or 1).
int RouletteSector(int multiplier, int coin);

/// The panel of the three claims.
class FreeCoinMain : public Component {
public:
    static void Describe(Class<FreeCoinMain>& c);

    std::vector<Ref<MeshRenderer>> meshRenderers;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReward();
    void Nothing() {}
};

/// The timed coins: a countdown, then the claim.
class FreeCoinMoney : public Component {
public:
    static void Describe(Class<FreeCoinMoney>& c);

    void OnBtnGet();
    /// "hh : mm : ss" of whole seconds.
    static std::string FormatSeconds(int seconds);

    Ref<Node> btnGo, counterGo;
    Ref<Text> secondsText, gainText;
    float seconds = 0;
    bool alreadyGetInfo = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnInfo();
    void OnReward();
};

/// Shared by the dice and the roulette tiles: pips until the counter is full, then the claim.
class FreeCoinDrawTile : public Component {
public:
    static void Describe(Class<FreeCoinDrawTile>& c);

    Ref<Node> btnGo, counterGo;
    std::vector<Ref<Node>> countersGo;

protected:
    void Show(int counter, int full);
    void Claim(int kind, const std::vector<Ref<Button>>& others);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void OnInfo() = 0;
};

class FreeCoinDice : public FreeCoinDrawTile {
public:
    static void Describe(Class<FreeCoinDice>& c);

    void OnBtnGet();

    Ref<Button> rouletteBtn, moneyBtn;

private:
    void OnInfo() override;
};

class FreeCoinRoulette : public FreeCoinDrawTile {
public:
    static void Describe(Class<FreeCoinRoulette>& c);

    void OnBtnGet();

    Ref<Button> diceButton, moneyButton;
    Ref<Node> rouletteUIGo;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInfo() override;
    void OnEventReward();
};

class WarcraftFreeCoinRoulette : public FreeCoinRoulette {
public:
    static void Describe(Class<WarcraftFreeCoinRoulette>& c);
};

/// The die of the dice popup.
class DiceController : public Component {
public:
    static void Describe(Class<DiceController>& c);

    void SetAngel(int num);
    static Vec3 GetEularAngle(int num);
    void ShadowScaleFlash();

    Ref<Node> diceGo, shadow;
    /// Where the face on top is drawn.
    Ref<Image> topFace;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine Sounds();
    Routine Shrink();
};

/// The roulette's disc and needle.
class RouletteController : public Component {
public:
    static void Describe(Class<RouletteController>& c);

    void OnStartRotate(int index);
    void OnStartRotateEffect(int index);
    void OnStartRotatePanel(int index);
    void OnFinishRotateEffect();
    float CalcStopAngle(int index) const { return angleInterval * static_cast<float>(index) - TurnNum * 360.0f; }
    static float CalcAngleSlerp(float x) { return (x - 1) * (x - 1) * (x - 1) + 1; }
    void CalcNeedleRotate(float p);

    Ref<Button> startBtn;
    Ref<Node> turntableTran, needleTran;
    float angleInterval = 22.5f;
    bool isStart = false;
    float rotateTime = 8;
    float timer = 0;
    int TurnNum = 3;
    Vec3 destAngle;
    int needleCounter = 0;
    float preNeedleAngle = 0;
    Ref<Node> bottomPanelGo, finishEffect, startEffect, BtnEffectGo, BtnNormalGo;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine Finish();
};

class WarcraftRouletteController : public RouletteController {
public:
    static void Describe(Class<WarcraftRouletteController>& c);
};

/// The dice popup: the base, the face, the VIP bonus and the gain, then the reward.
class FreeCoinDiceSetData : public Component {
public:
    static void Describe(Class<FreeCoinDiceSetData>& c);

    void GetReward();
    void EndEffect();

    Ref<Text> textBase, textDice, textVip, textGain;
    std::vector<Ref<Node>> vipFrames;
    Ref<DiceController> diceController;
    Ref<Animator> animation_bg, animation_bottom;
    float timer = 0;
    float delayTime = 30;
    bool isTiming = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual void ShowReward();
    Routine End();
};

/// The roulette popup.
class FreeCoinRouletteSetData : public Component {
public:
    static void Describe(Class<FreeCoinRouletteSetData>& c);

    void StartRotate();
    void GetReward();
    void EndEffect();
    static int GetIndex(int multiplier);

    Ref<Text> textBase, textVip, textGain, textBaseReward;
    Ref<Button> startButton;
    std::vector<Ref<Node>> vipFrames;
    Ref<RouletteController> rouletteController;
    Ref<Animator> animationRoulette, animationBottom;
    float timer = 0;
    float delayTime = 30;
    bool isTiming = false;
    bool isStart = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual void ShowReward();
    virtual int Factor() const;
    Routine End();
};

/// The themed dice, whose numbers the scripts give.
class WarcraftDiceSetData : public FreeCoinDiceSetData {
public:
    static void Describe(Class<WarcraftDiceSetData>& c);

    void Init(int diceNum, int baseNum);

    int diceNum = 0, baseNum = 0, gain = 0;
    std::vector<MsgGiftItem> rewards;

private:
    void OnStart() override {}
    void ShowReward() override;
};

/// The themed roulette, whose numbers the scripts give.
class WarcraftFreeCoinRouletteSetData : public FreeCoinRouletteSetData {
public:
    static void Describe(Class<WarcraftFreeCoinRouletteSetData>& c);

    void InitData(int diceNum, int baseChip);

    int factor = 0;
    int64_t totalReward = 0;
    std::vector<MsgGiftItem> rewards;

private:
    void OnStart() override {}
    void OnUpdate() override;
    void ShowReward() override;
    int Factor() const override { return factor; }
};

/// The themed activity's main window, which its scripts fill.
class WarcraftMainCS : public WindowBase {
public:
    static void Describe(Class<WarcraftMainCS>& c);
};

/// Opens a themed dice or roulette popup with the scripts' numbers.
void OpenWarcraftGame(const std::string& bundle, const std::string& prefab, int diceNum, int baseChip);

void RegisterFreeCoin();

}  // namespace Fish
