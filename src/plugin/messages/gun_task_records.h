#pragma once

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_beginNextGunTask": the next task of the chain of shooting tasks.
struct MsgNextFishTaskInfo : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;
    int id = 0;
    int progress = 0;
    int state = 0;
    int total = 0;
    int rewardMutiple = 0;
    bool isFinalTask = false;

    static void Describe(Fields<MsgNextFishTaskInfo>& f);
};

/// "game_refreshGunTaskInfo": the running task's progress.
struct MsgRefreshFishTaskInfo : MsgNextFishTaskInfo {
    static void Describe(Fields<MsgRefreshFishTaskInfo>& f);
};

/// "game_getGunTaskInfo": the running task.
struct MsgFishTaskInfo : MsgNextFishTaskInfo {
    int notifyChipCount = 0;

    static void Describe(Fields<MsgFishTaskInfo>& f);
};

/// "checkStartGunTask": whether a shooting task can start.
struct MsgFishCanStartTask : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;
    int id = 0;
    int progress = 0;
    int state = 0;
    int total = 0;
    int rewardMutiple = 0;
    bool isFinalTask = false;

    static void Describe(Fields<MsgFishCanStartTask>& f);
};

/// "game_getGunTaskFinalReward": the reward for the whole chain.
struct MsgFishTaskReward : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;
    int rewardId = 0;
    int rewardNum = 0;

    static void Describe(Fields<MsgFishTaskReward>& f);
};

}  // namespace Fish
