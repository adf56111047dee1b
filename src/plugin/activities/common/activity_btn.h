#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
}

namespace Fish {

/// The main activity button of the lobby and of the table. It fetches the group "activity" as soon as it exists and
/// shows the download on its ring; a press during the download opens the window once the group is there.
class ActivityBtn : public Component {
public:
    static void Describe(Class<ActivityBtn>& c);

    void OnBtnClick();
    void OnProgress(float progress);
    void OnFinish(bool success);
    void OnSyncSuccess();

    Ref<Node> circle;
    Ref<Image> loading;
    bool syncing = true;
    bool entering = false;
    bool isDestroyed = false;

    /// The tab that a press opens at a table: the day's quests, and for the higher cannons the fortune gift once it has
    /// a page.
    static std::string TableTab(int highestMultiple);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine Sync(float delay);
};

/// The lucky-strike button: the group, then its tab.
class BtnLuckyStrike : public Component {
public:
    static void Describe(Class<BtnLuckyStrike>& c);
    void OnBtnLuckyStrike();
};

/// The festival check-in's entry: opens its window.
class FestivalCheckInBtn : public Component {
public:
    static void Describe(Class<FestivalCheckInBtn>& c);
    void OnBtnFestivalCheckIn();
};

/// A race's entry: shows and hides its own rules.
class FastRacing : public Component {
public:
    static void Describe(Class<FastRacing>& c);
    void OnBtnDetail();
    void OnBtnCloseRules();

    Ref<Node> rules;
};

/// The world boss's entry: asks for the boss's introduction, whose reply opens it.
class BigMonsterButton : public Component {
public:
    static void Describe(Class<BigMonsterButton>& c);
    void OnBtnClick();
};

void RegisterActivityCommon();

}  // namespace Fish
