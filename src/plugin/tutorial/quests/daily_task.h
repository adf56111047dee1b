#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/activities/gifts/running_light/loop_flash.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/items.h"
#include "plugin/messages/task_records.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Fish {

/// The day's quests and the five reward boxes along the activity bar, as the server counted them last.
class ActivityDailyTask {
public:
    /// One quest.
    struct Item {
        int id = 0;
        std::string icon;
        std::string task;
        int currVal = 0;
        int goalVal = 0;
        int reward = 0;
        bool finish = false;
    };

    static constexpr int kBoxes = 5;

    static const std::shared_ptr<ActivityDailyTask>& inst() {
        static const auto model = std::make_shared<ActivityDailyTask>();
        return model;
    }

    void SetUpdate(const MsgDailyTaskUpdate& record);
    void SetBoxStates(const std::vector<int>& claimedLevels);

    int activeValue = 0;
    std::vector<Item> items;
    /// 0 below its threshold, 1 claimable, 2 claimed; box i at index i - 1.
    std::vector<int> rewardStatue = std::vector<int>(kBoxes, 0);
    std::vector<MsgGiftItem> gifts;
};

/// One quest of the page.
class DailyTaskItem : public Component {
public:
    static void Describe(Class<DailyTaskItem>& c);

    void SetData(const ActivityDailyTask::Item& item);
    void OnShare();

    Ref<Component> dailyTask;
    Ref<Image> bg, icon;
    Ref<Text> task, reward;
    Ref<Node> finish;
    Ref<Image> diamondImg;
    Ref<Text> gainDiamond;
    float animDelay = 0;
    bool shares = false;

private:
    void OnStart() override;
};

/// The daily-quest page: the quests, the activity bar and its five boxes.
class DailyTask : public Component {
public:
    static void Describe(Class<DailyTask>& c);
    /// The bar's value: not linear in the points. A missing or zero threshold shows 0.
    static float CaclPercent(int value, int sum);

    void OnToggle(int index, bool on);
    void RefreshBoxes();

    Ref<ScrollView> scrooView;
    Ref<Text> activeValue;
    Ref<Slider> slider;
    Ref<ToggleGroup> toggleGroup;
    std::vector<Ref<Toggle>> toggles;
    std::vector<Ref<Node>> bubbles;
    std::vector<Ref<Image>> boxes;
    std::vector<Ref<Node>> tips;
    Ref<Image> bigPrize;
    bool anyTogglesClicked = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnShow();
    void OnBoxReward();
};

/// The big box's lottery: a running light over eight prizes, which claims by itself after five seconds.
class DailyTaskLottery : public WindowBase {
public:
    static constexpr float kRetrySeconds = 8;

    static void Describe(Class<DailyTaskLottery>& c);

    void OnBtnGo();
    void Finish();

    Ref<LoopFlash> loopFlash;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> counts;
    Ref<Button> btnGo;
    Ref<Text> countdown, txt;
    int seconds = 5;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Tick();
    void OnBigReward(int position);
    void GiveUp();
};

void RegisterDailyTask();

}  // namespace Fish
