#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/monopoly_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Fish {

struct MsgMonopolyGetTaskInfo;
struct MsgMonopolyGetTaskReward;
class UIScrollView;

/// What the piece won on a cell: up to three items, or a bonus on the mission's prize. The opener wires its first
/// button, and the board goes on when that is pressed.
class MonopolyReward : public Component {
public:
    static void Describe(Class<MonopolyReward>& c);

    /// Shows an element on an image and a text: its icon and its count.
    static void GetRewardIcon(const MonoPolyRewardItem& item, const Ref<Image>& image, const Ref<Text>& text);

    void InitRewardPanel(const MonopolyData::Rewards& items);
    void InitGold(int64_t gold);
    void OnBtnItemInfo(int slot);
    void OnBtnItemInfoClose();
    void OnClickClose();

    Ref<Button> button;
    Ref<Node> additionGo, goldGo, itemGo, item1, item2, item3, infoGo;
    Ref<Text> additionText, goldText;
    Ref<Button> infoCloseBtn;
    Ref<Text> info_title_text, info_content_text;
    MonopolyData::Rewards _items;
};

/// The prize of a finished mission, or the final prize of the last one.
class MonopolyFinalReward : public Component {
public:
    static void Describe(Class<MonopolyFinalReward>& c);

    void Init(bool isFinal, const MonopolyData::Rewards& items);
    void OnBtnItemInfo();
    void OnBtnItemInfoClose();
    void OnBtnGet();
    void OnClickClose();

    Ref<Button> button;
    Ref<Node> ongGo, twoGo, smallTitle, bigTitle, infoGo;
    Ref<Text> oneText, twoText, twoIconText;
    Ref<Image> twoIcon;
    Ref<Button> infoCloseBtn;
    Ref<Text> info_title_text, info_content_text;

private:
    void ShowSecond(const MonoPolyRewardItem& item);
};

/// The day's treasure: spend enough dice today, then claim it.
class MonopolyDailyReward : public Component {
public:
    static void Describe(Class<MonopolyDailyReward>& c);
    /// Whole seconds as hours, minutes and seconds of at least two digits each.
    static std::string Clock(float seconds);

    void OnClickGet();
    void OnClickClose();
    void OnBtnItemInfo();
    void OnBtnItemInfoClose();

    Ref<Image> dailyRewardSlider, itemIcon;
    Ref<Text> dailyRewardtext, totalCountText, itemText, timerText;
    Ref<Button> button;
    Ref<Node> getRewardImage, tomorrowImage, goonChanllageImage, taskTitleRoot, infoGo;
    Ref<Button> infoCloseBtn;
    Ref<Text> info_title_text, info_content_text;
    float timer = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Refresh();
    void ShowState();
    void OnGot();

    Ref<Node> title_;
};

/// The tasks that pay dice.
class MonopolyGetDice : public Component {
public:
    static void Describe(Class<MonopolyGetDice>& c);

    void OnBtnGetAll();
    void OnBtnClose();

    Ref<UIScrollView> scrollView;
    Ref<Button> btnGetAll;
    Ref<Image> imgGetAll;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTaskInfo(std::shared_ptr<MsgMonopolyGetTaskInfo> record);
    void OnTaskReward(std::shared_ptr<MsgMonopolyGetTaskReward> record);
};

/// One task of the list.
class MonopolyGetDiceItem : public Component {
public:
    static void Describe(Class<MonopolyGetDiceItem>& c);

    void SetData(const MsgMonopolyGetTaskInfo::Item& task);
    void OnBtnGet();
    void OnBtnGo();
    void GetTaskReward();

    Ref<Image> icon;
    Ref<Text> count, desc, progress;
    Ref<Node> btnGet, btnGo, finished;
    std::string taskId;

private:
    std::string desc_;
};

void RegisterMonopolyRewards();

}  // namespace Fish
