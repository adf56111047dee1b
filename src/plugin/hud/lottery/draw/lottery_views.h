#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/lottery_records.h"

namespace engine {
class Animator;
class Image;
class ScrollView;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

/// The table's lottery panel: the pool, the bonus fish counted towards a draw, and the button to the draw window.
class GameUILottery : public Component {
public:
    static void Describe(Class<GameUILottery>& c);

    void Init(bool showPanel, bool autoHide);
    void ShowPanel(bool autoHide);
    void OnBtnPanel();
    void OnBtnLottery();
    /// Shows the values from `from` to `to` on the label in `steps` steps of 1/15 s, after `delay`.
    static void RollNumber(float delay, const Ref<Text>& label, int64_t from, int64_t to, int steps);
    /// One ninth of what a caught fish paid in gold and lasers.
    static int64_t GainOf(const CommonItems& items);

    int lastFishId = 0;
    int64_t curJackPot = 0;
    bool isShow = false;
    std::map<int, int64_t> bossChipDic;

    Ref<Animator> animator;
    Ref<Node> group_fish;
    Ref<Slider> sliderFish;
    Ref<Text> fishNum, poolChip, textLottery;
    Ref<Node> particle;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void HidePanel();
    bool Accepts(int reason, int seatId, int fishId, int fishType);
    bool AutoHide() const;
    void Credit(int64_t gain);
    void OnCatch(int reason, int seatId, int bulletId, int fishId, CommonItems items, int weaponId, bool recovery,
                 int boxId);
    void OnCatchBoss(int reason, int seatId, int bulletId, int fishId, CommonItems items, int weaponId, int rounds,
                     int64_t gain, bool isCarrierBall, int awakeRound, int maxRounds, int boxId);
    void OnBossEnd(int fishId, int fishResId);
    void OnBankrupt(int seatId);
    void OnLotteryResult(int seatId, std::shared_ptr<MsgLotteryTask::Reward> reward, int64_t userId);
    void OnFoldOut(std::string name);

    bool started_ = false;
    RoutineHandle hide_;
};

class LotteryCard;

/// The draw window: seven grade tabs with their six prizes, and once the server has drawn, the pick of one of six
/// cards.
class LotteryWindow : public WindowBase {
public:
    enum class MainMode { None, ViewFish, GoToDraw, Draw };

    static void Describe(Class<LotteryWindow>& c);

    void CheckLotteryGrade();
    void OnToggleValueChange(bool isOn, int index);
    void ShowLotteryPane(int grade);
    void OnBtnLottery();
    void OnBtnContinue();

    /// The names of the prizes: item id as text, to its name key.
    static const std::map<std::string, std::string> nameDic;
    /// The prize names that the cards read; refilled from `nameDic` each time a window starts.
    static inline std::map<std::string, std::string> _nameDic;
    /// The id of the prize's pending credit.
    static inline int evtId = 0;

    int luckyGrade = 2;
    std::string luckyPrize = "prize2";
    int selectCardIndex = 1;
    float countTime = 10;
    MainMode mainBtnTextStr = MainMode::None;
    /// The name key of each grade, 1 to 7.
    std::map<int, std::string> lotteryNameStr = {{1, "string_putongchoujiang"},  {2, "string_qingtongchoujiang"},
                                                 {3, "string_baiyinchoujiang"},  {4, "string_huangjinchoujiang"},
                                                 {5, "string_baijinchoujiang"},  {6, "string_zhizunchoujiang"},
                                                 {7, "string_longgongchoujiang"}};

    Ref<Text> poolText;
    Ref<Node> mainButton;
    Ref<Text> mainBtnText;
    Ref<Node> textHigher, groupContinue, groupUnenough;
    std::vector<Ref<Node>> cardArr;
    Ref<Toggle> toggle1, toggle2, toggle3, toggle4, toggle5, toggle6, toggle7;
    std::vector<Ref<Text>> toggleTextArr;
    Ref<ScrollView> tabScrollRect;
    Ref<Text> curLotteryName;
    Ref<Slider> poolSlide, fishSlide;
    Ref<Text> poolSlideText, fishSlideText;
    Ref<Text> lotteryCount;
    Ref<Node> btnContinue;
    std::vector<Ref<LotteryCard>> cardBtnArr;
    Ref<Animator> animator;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLotteryResult(int seatId, std::shared_ptr<MsgLotteryTask::Reward> reward, int64_t userId);
    /// The display name of a grade; empty for a grade that has none.
    std::string GradeName(int grade) const;
    void OnCardButton(int cardIndex);
    void LockCards(bool locked);
    void StartTicking(float firstDelay);
    void StopTicking();
    Routine Ticks(float firstDelay);
    void OnTickEnd();
    void AutoPick();
    Routine AfterPick(float seconds);
    void Reveal();
    Routine Revealed();
    void End();

    /// 0 while choosing a card, 1 once the cards are shown.
    int phase_ = 0;
    bool ended_ = false;
    RoutineHandle ticks_;
};

/// A card of the draw: one of the six to pick in the window, or the won card that flies to the seat.
class LotteryCard : public Component {
public:
    static void Describe(Class<LotteryCard>& c);

    void SetCardData(int grade, const std::string& prize);
    void SetCardButtonInfo(int grade, const std::string& prize);
    void ShowCardFlip(bool isSelect);
    void OnBtnCard();

    int cardIndex = 1;
    bool isTouch = true;
    Ref<Animator> ani;
    Ref<Text> num;
    Ref<Image> icon;
    Ref<Text> pName;
    Ref<Node> cardBtn;

private:
    void ShowSlot(int grade, const std::string& prize);
};

void RegisterLotteryViews();

}  // namespace Fish
