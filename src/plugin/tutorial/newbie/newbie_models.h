#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

struct MsgNewBieRewardInfo;

/// The names that tie the newbie tasks to the table's widgets.
struct NewbieTaskConst {
    static constexpr const char* EVT_NEWBIE_TASK_START = "EVT_NEWBIE_TASK_START";
    static constexpr const char* EVT_ANIM_LIUGUANG_PLAY = "EVT_ANIM_LIUGUANG_PLAY";
    static constexpr const char* EVT_NEWBIE_TASK_FINISH = "EVT_NEWBIE_TASK_FINISH";
    static constexpr const char* EVT_NEWBIE_TASK_SYNC = "EVT_NEWBIE_TASK_SYNC";
    static constexpr const char* EVT_SHOW_MID_TIPS = "EVT_SHOW_MID_TIPS";
    static constexpr const char* EVT_NEWBIE_TASK_REWARD_GETED = "EVT_NEWBIE_TASK_REWARD_GETED";
    static constexpr const char* MSG_NEWBIE_TASK_START = "newUserTaskInfo";
    static constexpr const char* MSG_NEWBIE_TASK_REWARD_GET = "game_new_user_task_reward";
};

/// The chain of small tasks that a new player is given at the table, one at a time. The server owns the chain; this
/// is the task that it pushed last, with the queue of pushed tasks that are not yet done.
class NewbieTaskModel : public MsgBase {
public:
    enum class NewbieTaskState { TASK_UNKNOWN = 0, TASK_START = 1, TASK_IN_PROGRESS = 2, TASK_FINISH = 3 };

    /// One task.
    struct NewbieTaskItem {
        int taskId = 0;
        std::string taskName;  ///< A display-text key.
        std::string taskIcon;
        float total = 0;
        float current = 0;
        std::string rewardIcon;
        std::string rewardName;
        int rewardCount = 0;
        bool isFinish = false;
        bool isShowed = false;    ///< The completion stamp has been shown.
        bool isShowded2 = false;  ///< The task-start notice has been shown.
        bool canProcess = false;  ///< The freeze tip may show.
    };

    static const std::shared_ptr<NewbieTaskModel>& inst();
    NewbieTaskModel();

    /// At the end of a table: the next table announces its first task again.
    void Release();
    void ReqGetReward();
    void PopCurTaskInfo();
    /// The task push, "newUserTaskInfo".
    void OnTaskInfo(const Json& message);
    /// The answer to a claim, "game_new_user_task_reward".
    void OnRewardInfo(const Json& message);
    /// The newbie rooms show the task in the free pane, while the server has a chain for the player.
    bool IsFreeTaskUIValid() const;

    NewbieTaskItem taskInfo;
    NewbieTaskState taskState = NewbieTaskState::TASK_UNKNOWN;
    int ErrorCode = -1;
    bool isFirstEnter = true;
    bool hasNextTask = false;
    int lastTaskId = 0;
    std::vector<NewbieTaskItem> taskList;
    std::deque<int> taskQueue;

private:
    void SetTaskState();
};

/// Drops a task's reward on the table from `position`, with its sound.
void DropNewbieTaskReward(const std::string& rewardName, int rewardCount, Vec2 position);

/// The newbie draw: a new player earns draws of a phone-credit packet by the chips that he shoots in the first rooms.
/// The server decides every draw; this is what the client knows of the next one.
class NewbieReward {
public:
    static std::shared_ptr<NewbieReward> inst();

    static inline bool isShowNewbieTask = false;
    static inline float rewardNum = 0;
    static inline float rwd = 0;
    static inline int rewardType = 0;

    /// The smallest whole number of shots at `multiple` that spend `chips`.
    static double Shots(double chips, int multiple);
    /// The multiple of the local seat's cannon, 1 when there is none.
    static int LocalMultiple();

    void SetNewbieReward(const MsgNewBieRewardInfo& record);
    void SetNewbieRewardLottery(float amount);
    void SetNewbieRewardHuanqu();
    void OnFireResponse(int64_t chips, int weaponId);
    void OnMultipleChanged(int multiple);
    static void ResetNewbieData();
    static std::string GetAtlasPlatform();
    static std::string GetPrefabPlatform() { return "ui_newbie_reward"; }
    /// The progress toward the next draw, 0 to 1.
    float Progress(bool logBadIndex) const;

    int64_t startTime = 0;
    int64_t leftTime = 0;
    double needCostChip = 0;
    double needFireNum = 0;
    std::string roomId;
    double costChip = 0;
    int lotteryNum = 0;
    bool isLastRoom = false;
    int totalLotteryCount = 0;
    int leftLotteryCount = 0;
    bool isLotteryFinish = false;
    std::vector<double> costChipCongfig;
    std::vector<float> rewardConfig;
    bool hasCostConfig = false;  ///< A state with a cost list has arrived.
    int huanquCount = 0;
};

/// Listens to the server's messages of the newbie tasks and the newbie draw.
void InitNewbieHandlers();

}  // namespace Fish
