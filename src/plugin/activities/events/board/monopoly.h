#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/monopoly_data.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

struct MsgMonopolyGetTaskInfo;
struct MsgMonopolyInfo;
struct MsgMonopolyMap;
class MonopolyBoard;
class MonopolyMap;

/// The board game's window: the board, the current mission's prize pool and bonus, the dice left, the day's
/// progress and the ways to the levels, the dice tasks and the day's treasure.
class Monopoly : public WindowBase {
public:
    static void Describe(Class<Monopoly>& c);

    /// Opens the window unless it is open.
    static void Open();
    /// Asks for the pinball offer once for each pinball ball among the rewards.
    static void CheckRewardGangZhu(const MonopolyData::Rewards& items);

    void OnBtnClose();
    void OnBtnLevel();
    void OnBtnGetDice();
    void OnBtnDailyReward();

    Ref<Text> singlePoolText, doublePoolText, doublePoolItemText, additionText, itemText, dailyRewardSliderText;
    Ref<Text> diceCount;
    Ref<Image> doublePoolItemImage, titleImage, dailyRewardSliderImage;
    Ref<Node> singleTitleReward, doubleTitleReward, monoRoot, getDiceDot;
    Ref<MonopolyMap> map;
    Ref<MonopolyBoard> board;
    bool autoGetDailyTask = true;
    bool manualClose = false;
    std::string fromBgm, curBgm;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMap(std::shared_ptr<MsgMonopolyMap> record);
    void OnAdditionChange();
    void OnDailyReward();
    void OnTaskInfo(std::shared_ptr<MsgMonopolyGetTaskInfo> record);
    void ShowPool();
    void ShowAddition();
    void ShowDice();
    void CamerasOff();

    std::vector<Ref<Node>> cameras_;
};

/// One level of the list: its art, its prize and whether it is locked, open or done.
class MonopolyLevelItem : public Component {
public:
    enum class State { locking = 0, enterable = 1, finished = 2 };

    static void Describe(Class<MonopolyLevelItem>& c);

    void Init(int level);
    void OnBtnEnter();

    Ref<Button> button;
    Ref<Node> oneGo, twoGo;
    Ref<Text> levelRewardText_one, levelRewardText_two, levelRewardImageText_two;
    Ref<Image> levelRewardImage_two, bgImage, titleImage;
    std::vector<Ref<Node>> stateIcon;
    int level = 1;
};

/// The levels of the board game with their prizes, the final prize and the time left.
class MonopolyLevel : public Component {
public:
    static void Describe(Class<MonopolyLevel>& c);

    /// Shows a prize list in a one-element or a two-element layout; an empty list shows neither.
    static void ShowPrize(const MonopolyData::Rewards& items, const Ref<Node>& oneGo, const Ref<Node>& twoGo,
                          const Ref<Text>& oneText, const Ref<Text>& twoText, const Ref<Image>& twoImage,
                          const Ref<Text>& twoImageText);
    /// Seconds left as hours, minutes and seconds, or from a day on as whole days.
    static std::string TimeLeft(float seconds);

    void OnClickClose();

    Ref<Node> oneGo, twoGo, content;
    Ref<Text> levelRewardText_one, levelRewardText_two, levelRewardImageText_two, timeCounterText;
    Ref<Image> levelRewardImage_two;
    bool isTimeOver = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnMap(std::shared_ptr<MsgMonopolyMap> record);
    void Rebuild();
};

/// Asks whether to show the board game when it comes up, and opens it.
class MonopolyStartPanel : public Component {
public:
    static void Describe(Class<MonopolyStartPanel>& c);

    void OnClickEnter();
    void OnClickClose();

    Ref<Toggle> toggle;
    Ref<Text> counterText;

private:
    void OnStart() override;
};

/// The lobby's way to the board game; it counts the event's time down and tells when it is over.
class MonopolyLobbyBtn : public Component {
public:
    static void Describe(Class<MonopolyLobbyBtn>& c);

    void OnBtnMonopolyLobby();

    bool isActivityOver = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnSynced(bool ok);
};

/// The table's way to the board game: the progress to the next die, the dice held, and the dice that fish drop flying
/// in.
class MonopolyDock : public Component {
public:
    static void Describe(Class<MonopolyDock>& c);
    /// What the landing of a flying die plays on the dock that launched it.
    static inline Callback<> itemDrop;

    /// Fills the bar from the progress to the next die and its goal.
    static float BarFill(int value, int total);

    void OnBtnMonopoly();
    void SetOnPositionEffect();
    void Refresh();

    Ref<Image> slider;
    Ref<Text> leftSpin, percent;
    Ref<Node> DropEffect;
    bool isActivityOver = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnInfo(std::shared_ptr<MsgMonopolyInfo> record);
};

/// The anniversary's dock of the board game: only the flights of dropped dice and the way in.
class MonopolyAnniversaryDock : public Component {
public:
    static void Describe(Class<MonopolyAnniversaryDock>& c);
    static inline Callback<> itemDrop;

    void OnBtnMonopoly();
    void SetOnPositionEffect();

    Ref<Node> DropEffect;
    bool isActivityOver = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnInfo(std::shared_ptr<MsgMonopolyInfo> record);
};

/// Dice dropped by a fish, flying from it to the dock.
class MonopolyItem : public Component {
public:
    /// Copies flown at most, however many dice fell; all of them are credited.
    static constexpr int kMaxCopies = 10;

    static void Describe(Class<MonopolyItem>& c);
    /// Starts the flight of `count` dice of the credit `evtId` from the fish to `node`, and lands them on the dock
    /// whose slot `landed` is.
    void Init(int evtId, const Ref<Node>& node, int count, int fishId,
              const Callback<>* landed = &MonopolyDock::itemDrop);
    void OnEffectFinished();

    int itemCount = 6;
    int fishId = 0;
    Ref<Node> itemGo;
    Vec2 destPos, fishPos;
    float flyTime = 0;
    int evtId = 0;
};

void RegisterBoardGame();

}  // namespace Fish
