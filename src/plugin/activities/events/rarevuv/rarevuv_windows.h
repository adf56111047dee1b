#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "plugin/activities/events/rarevuv/game_rarevuv_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The six levels of the corsair map with their prizes, and the time the activity has left.
class RarevuvLevel : public Component {
public:
    static void Describe(Class<RarevuvLevel>& c);

    /// Hours, minutes and seconds joined by " : " below 90000 s, else the whole days ("3 d").
    static std::string GetSecondTimeString(int seconds);
    static std::string NumToStr(int number);
    void OnClickClose();

    Ref<Text> totalGainText, timeCounterText;
    float Timer = 0;
    bool isTimeOver = false;
    GameRarevuvData* data = &GameRarevuvData::inst();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// One row of the level window.
class RarevuvLevelItem : public Component {
public:
    enum State { Locking = 0, Enterable = 1, Finished = 2 };

    static void Describe(Class<RarevuvLevelItem>& c);

    void Init();
    void SetIcon(State state);

    Ref<Text> gainText, levelText, levelRewardText;
    std::vector<Ref<Node>> stateIcon;
    int level = 1;
    int levelNumber = 0;
    GameRarevuvData* data = &GameRarevuvData::inst();

private:
    void OnStart() override;
};

/// The daily treasure: the day's progress, its reward, the time until it resets, and its claim.
class RarevuvDailyReward : public Component {
public:
    static void Describe(Class<RarevuvDailyReward>& c);

    void OnClickGet();
    void OnClickClose();
    void SetButton();

    Ref<Image> dailyRewardSlider;
    Ref<Text> dailyRewardtext, totalCountText;
    Ref<Image> itemIcon;
    Ref<Node> getRewardImage, tomorrowImage, goonChanllageImage;
    float timer = 0;
    Ref<Text> timerText;
    GameRarevuvData* data = &GameRarevuvData::inst();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnEventNotify();
    void OnEventGet();
    void Refresh();
};

}  // namespace Fish
