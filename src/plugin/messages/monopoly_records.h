#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// A reward of the board game.
struct MonoPolyRewardItem {
    static constexpr int kItem = 0;
    static constexpr int kRatio = 1;  ///< A bonus on the mission's prize.
    static constexpr int kMission = 2;

    int itemId = 0;
    int itemCount = 0;
    float addition = 0;  ///< The ratio of a bonus.
    bool isGangzhu = false;
    int type = kItem;
    int evtId = 0;  ///< Its deferred credit; 0 for none.

    static void Describe(Fields<MonoPolyRewardItem>& f);
};

/// "game_notify_monopoly_info": the dice and the progress to the next one.
struct MsgMonopolyInfo : MsgBase {
    int spinLeft = 0;
    int spinBarValue = 0;
    int spinBarTotal = 0;
    int chessIndex = 0;  ///< The piece's cell.
    int poolChips = 0;
    int drop_count = 0;
    int fishId = 0;

    static void Describe(Fields<MsgMonopolyInfo>& f);
};

/// "game_monopoly_map": the board.
struct MsgMonopolyMap : MsgBase {
    int code = 0;
    int pos = 0;
    int lottery_count = 0;
    std::optional<std::vector<MonoPolyRewardItem>> finalRewards;
    std::vector<std::vector<MonoPolyRewardItem>> missionRewards;
    float addition = 0;
    int activityLeftSeconds = 0;
    int mission_id = 0;
    std::optional<std::vector<int>> pointers;  ///< The cells with a rocket.
    std::optional<std::vector<int>> rewards;   ///< The cells with a chest.
    int fianlIndex = 0;
    std::map<int, int> transfers;  ///< The ladders: exit cell by entry cell.

    static void Describe(Fields<MsgMonopolyMap>& f);
};

/// "game_monopoly_move": a roll of the dice. Reading it queues the credits of what it won.
struct MsgMonopolyMove : MsgBase {
    int code = 0;
    int spinNum = 0;
    int lottery_count = 0;
    std::vector<MonoPolyRewardItem> cur_mission_prize;
    std::optional<std::vector<int>> move_list;
    std::vector<std::vector<MonoPolyRewardItem>> move_rewards;  ///< A list for each cell of the path.

    static void Describe(Fields<MsgMonopolyMove>& f);
};

/// "game_monopoly_task_notify": the progress towards the daily treasure.
struct MsgMonopolyNotifyDailyReward : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    int totalCount = 0;
    int dayUseCount = 0;
    bool recvFlag = false;
    int leftSeconds = 0;
    int task_id = 0;
    std::vector<MonoPolyRewardItem> items;

    static void Describe(Fields<MsgMonopolyNotifyDailyReward>& f);
};

/// "game_monopoly_task_get": the answer to claiming the daily treasure.
struct MsgMonopolyGetDailyReward : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    std::vector<MonoPolyRewardItem> items;

    static void Describe(Fields<MsgMonopolyGetDailyReward>& f);
};

/// "game_monopoly_quest_task_info", "table_call2_monopoly_quest_task_info": the tasks that pay dice.
struct MsgMonopolyGetTaskInfo : MsgBase {
    /// A task.
    struct Item {
        std::string taskId;
        std::string itemIcon;
        int itemCount = 0;
        std::string desc;
        int curValue = 0;
        int maxValue = 0;
        bool rewarded = false;

        /// -1, 0 or 1. Tasks that can be claimed come first, rewarded ones last.
        int CompareTo(const Item& other) const;

        static void Describe(Fields<Item>& f);
    };

    int code = 0;
    std::optional<std::vector<Item>> items;

    static void Describe(Fields<MsgMonopolyGetTaskInfo>& f);
};

/// "game_monopoly_quest_task_reward", "table_call2_monopoly_quest_task_reward": a task's reward.
struct MsgMonopolyGetTaskReward : MsgBase {
    int code = 0;
    std::optional<std::vector<MsgGiftItem>> rewards;

    static void Describe(Fields<MsgMonopolyGetTaskReward>& f);
};

}  // namespace Fish
