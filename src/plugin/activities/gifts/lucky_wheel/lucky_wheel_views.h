#pragma once

#include <array>
#include <string>
#include <vector>

#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Fish {

class LuckyWheelWheel;
class LuckyWheelResult;
class LuckyWheelReconfirm;

/// The lucky wheel's window: the offer beside the wheel, the purchase of a spin, the spin and its result.
class LuckyWheelMain : public WindowBase {
public:
    static void Describe(Class<LuckyWheelMain>& c);
    LuckyWheelMain();

    void InitUI();
    void InitPlayStep();
    /// Asks whether to pay for a spin; the window's and the reconfirm panel's buy controls call it.
    void Buy();
    void InnerBuy();
    void BuyConch(int need);
    void StartPlayStep();
    void OnClickStartPlay();
    void OnRotateFinished();
    void ShowReconfirm();
    void OnClose();

    Ref<LuckyWheelWheel> luckyWheelWheel;
    Ref<Node> rightRoot, bottomRoot;
    Ref<LuckyWheelResult> luckyWheelResult;
    Ref<LuckyWheelReconfirm> luckyWheelReconfirm;
    Ref<Node> startBtn, closeBtn, effectRoot;
    Ref<Text> purchaseGoldText, multipleText, addGoldText2, purchaseCouponText;
    float firstStepTime = 0.6f;
    bool allowClick = false;
    bool isWaitForConchBuy = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnConchSuccess();
    void ShowResultPanel();
    void KeepGold();
    void ReleaseGold();
    Routine AfterRotate();

    int goldHold = 0;  // The credit that holds the gold of the raise back until the reward shows it.
};

/// The three rings. Ring k has `kSectors[k]` sectors; a disc that ends turned by -(h + s × i) degrees, s its sector
/// angle and h half of it, has sector i under the needle.
class LuckyWheelWheel : public Component {
public:
    static constexpr std::array<int, 3> kSectors{24, 12, 8};
    static constexpr std::array<float, 3> kSectorDegrees{15, 30, 45};

    static void Describe(Class<LuckyWheelWheel>& c);

    void InitWheel();
    void SetWheelNum(int ring, int index, int value);
    /// The disc rotations at which the server's result lies under the needle, after whole turns.
    std::array<float, 3> GetDestAngle(int a, int b) const;
    void StartRotate();
    void OnFinishRotate(int step);

    Ref<LuckyWheelMain> luckyWheelMain;
    std::vector<Ref<Node>> centers;
    std::vector<std::vector<Ref<Node>>> rounds;
    std::vector<Ref<Node>> stopEffects, stopEffects2;
    Ref<Text> bigRewardText;
    Ref<Animator> needleAni;
    int resultIndex = 0;
    int resultStep = 0;
    std::array<float, 3> destAngles{};
    int rotateNum = 5;
    float rotateTime = 12;
    std::array<int, 3> arrowIndexs{};

private:
    void OnStart() override;
    void Spin(int ring, float seconds, const char* sound);
    /// Whether the result names a sector that its ring has.
    bool ResultIsOnWheel() const;
};

/// The result of a spin: the purchased gold, the bonus, the total, and the countdown to the reward.
class LuckyWheelResult : public Component {
public:
    static void Describe(Class<LuckyWheelResult>& c);

    void SetText();
    void ShowResult();
    void GetReward();
    /// The gold that the reward popup shows, and the bonus of the extra gold in percent of it.
    static int64_t RewardGold(int64_t purchaseGold, int value, int otherAddGold);
    static int ExtraRatio(int64_t rewardGold, int otherAddGold);

    Ref<Text> buyGold, buyMultiple, totleGold, timeCounter;
    Ref<Node> effectLow, effectHigh;
    int timer = 10;
    Ref<LuckyWheelMain> luckyWheelMain;

private:
    void OnEnable() override;
    Routine CountDown();
};

/// Asks once more before the offer is turned down.
class LuckyWheelReconfirm : public Component {
public:
    static void Describe(Class<LuckyWheelReconfirm>& c);

    void Refresh();
    void OnBtnClose();
    void OnBtnBuy();

    Ref<Text> purchaseGoldText, totalGoldText, couponText, purchaseCouponText;
    Ref<LuckyWheelMain> luckyWheelMain;
};

/// The delivery's box when the purchased gold may be raised on the lucky wheel.
class LuckyWheelMessageBox : public WindowBase {
public:
    static void Describe(Class<LuckyWheelMessageBox>& c);
    /// Opens a box; none when its template does not load.
    static Ref<LuckyWheelMessageBox> Inst();

    void Show(const std::string& detail);
    void OnBtnOk();

    Ref<Text> text1, text2;

    static inline Ref<LuckyWheelMessageBox> last;
};

void RegisterLuckyWheel();

}  // namespace Fish
