#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// A daily quest's progress.
struct MsgDailyTaskItemData {
    std::string Id;
    int v = 0;

    static void Describe(Fields<MsgDailyTaskItemData>& f);
};

/// "daily_quest_update": the day's quests.
struct MsgDailyTaskUpdate : MsgBase {
    std::vector<MsgDailyTaskItemData> list;
    std::vector<int> gotReward;  ///< The levels of the boxes taken.
    int totalValue = 0;

    static void Describe(Fields<MsgDailyTaskUpdate>& f);
};

/// "daily_quest_reward": a box of the daily quests is taken.
struct MsgDailyTaskReward : MsgBase {
    int reason = 0;
    int position_id = 0;
    int64_t userId = 0;
    int rewardLevel = 0;
    std::vector<int> gotReward;
    std::vector<MsgGiftItem> gifts;

    static void Describe(Fields<MsgDailyTaskReward>& f);
};

/// "game_commit_user_guide_mission": the answer to finishing a step of the tutorial.
struct MsgGuideStep : MsgBase {
    int reason = 0;
    int64_t userId = 0;
    int next_mission_id = 0;

    static void Describe(Fields<MsgGuideStep>& f);
};

/// "cmptt_task_ready", "cmptt_task_start", "cmptt_task_rank", "cmptt_task_finish": a timed catching contest.
struct MsgTreasureTask : MsgBase {
    /// What a player has caught.
    struct Ranks {
        int64_t uid = 0;
        std::map<std::string, int> catchDic;

        static void Describe(Fields<Ranks>& f);
    };

    int gameId = 0;
    int taskId = 0;
    std::string action;
    int timeLong = 0;
    std::map<int, Ranks> ranks;
    engine::OrderedMap<std::string, int> reward;

    static void Describe(Fields<MsgTreasureTask>& f);
};

}  // namespace Fish
