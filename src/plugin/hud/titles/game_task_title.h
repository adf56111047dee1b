#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
}

namespace Fish {

/// The names shared by every task title.
struct GameTaskConst {
    static constexpr char EVT_TASK_TITLE_SHOW[] = "EVT_TASK_TITLE_SHOW";
    static constexpr char EVT_TASK_TITLE_HIDE[] = "EVT_TASK_TITLE_HIDE";
    static constexpr char EVT_TASK_TITLE_FINISH[] = "EVT_TASK_TITLE_FINISH";
    static constexpr char EVT_TASK_TITLE_CLOSE[] = "EVT_TASK_TITLE_CLOSE";
    static constexpr char EVT_TASK_TITLE_OPEND[] = "EVT_TASK_TITLE_OPEND";
    static constexpr char EVT_TASK_TITLE_ALL_HIDE[] = "EVT_TASK_TITLE_ALL_HIDE";
    static constexpr char EVT_TASK_TITLE_ALL_RESET[] = "EVT_TASK_TITLE_ALL_RESET";
    static constexpr char TITLE_NAME_NEWBIE_TASK[] = "newbie_task_title";
    static constexpr char TITLE_NAME_NEWBIE_REWARD[] = "newbie_reward_title";
    static constexpr char TITLE_NAME_GOLD_PIG[] = "pig_title";
};

/// The base of a title widget: it goes when the bar closes a title of its name.
class GameTaskBaseTitle : public Component {
public:
    static void Describe(Class<GameTaskBaseTitle>& c);

    /// Derived titles listen while they are shown.
    void ListenEvent();
    void IgnoreEvent();
    void OnCloseTaskTitle(std::string title);
};

/// The title bar: the queue of titles, the one on show, and the switch button that cycles through them.
class GameTaskController : public Component {
public:
    struct TaskItemInfo {
        std::string bunldeName;
        std::string templateName;
        bool isShowed = false;
        bool isRemoveing = false;
    };

    static void Describe(Class<GameTaskController>& c);

    void PushTaskInfo(const std::string& bundle, const std::string& name);
    void PopTask(const std::string& name);
    void ShowTaskInfo();
    std::string GetSuitTask() const;
    void ChangeTaskTitle(const std::string& from, const std::string& to);
    void RefreshBtn();
    void OnBtnRight();
    void DelayResponse();
    void OnRewardGeted();
    void OnHideAllTitle();
    void OnAllTitleReset();
    bool isTaskShowed(const std::string& name) const;
    bool isTaskFinish(const std::string& name) const;
    static bool IsBigMonsterBlocking();

    std::vector<TaskItemInfo> list;
    std::string curTask;
    int taskIndex = -1;
    Ref<Animator> anim;
    Ref<Node> btnRight, tipImg, baseObj;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(std::string bundle, std::string name);
    void OnHide(std::string bundle, std::string name);
    void OnFinish(std::string bundle, std::string name);
    void OnNewbieRewardChange();
    void OnPigHideTitle();
    const TaskItemInfo* Find(const std::string& name) const;
    int IndexOf(const std::string& name) const;
    void SetSwitchShown(bool shown);
    void ChangeTask(int before, int next);
};

/// Loads the title bar, and announces a newly started newbie task.
class GameTaskManagerView : public Component {
public:
    static void Describe(Class<GameTaskManagerView>& c);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowMidTips();

    bool loaded_ = false;
};

void RegisterTaskTitles();

}  // namespace Fish
