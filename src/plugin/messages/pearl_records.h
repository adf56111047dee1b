#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/growth_records.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// A task of collecting pearls.
struct TaskInfo {
    float current_peal_count = 0;
    float require_peal_count = 0;
    std::string task_id;
    std::vector<MsgGrowUpRewardItemData> items;

    static void Describe(Fields<TaskInfo>& f);
};

/// "game_peal_present_open_check": whether the pearl gift is open.
struct MsgPearlGameShowDock : MsgBase {
    bool isOpen = false;

    static void Describe(Fields<MsgPearlGameShowDock>& f);
};

/// "game_notify_peal_task_info": the running task, and the pearls that a fish has dropped.
struct MsgPearlGiftTaskInfo : MsgBase {
    TaskInfo taskInfo;
    int countdown_sec = 0;
    int fish_id = 0;
    float drop_num = 0;

    MsgPearlGiftTaskInfo() = default;
    MsgPearlGiftTaskInfo(TaskInfo taskInfo, int countdown_sec, int fish_id);

    static void Describe(Fields<MsgPearlGiftTaskInfo>& f);
};

/// "game_peal_present_reward": the reward of a finished task.
struct MsgPearlPresentReward : MsgBase {
    bool success = false;
    std::vector<MsgGrowUpRewardItemData> rewards;
    std::optional<TaskInfo> task_info;  ///< The next task, if there is one.
    int countdown_sec = 0;

    static void Describe(Fields<MsgPearlPresentReward>& f);
};

/// A pack of the offer to a bankrupt player.
struct MsgPearBankruptGiftInfo {
    std::vector<MsgGrowUpRewardItemData> list;
    int exchange_count = 0;  ///< The price, in coupons.
    std::string exchange_item;
    std::string product_id;
    int buy_count = 0;
    int buy_limit = 0;

    static void Describe(Fields<MsgPearBankruptGiftInfo>& f);
};

/// "game_peal_present_discount_gift_info": the pearl gift's offer to a bankrupt player.
struct MsgPearlBankruptGift : MsgBase {
    bool isOpen = false;
    int countdown = 0;                              ///< Seconds.
    std::vector<MsgPearBankruptGiftInfo> giftList;  ///< The paid pack, then the free one.

    static void Describe(Fields<MsgPearlBankruptGift>& f);
};

/// "game_peal_present_free_discount_rewards": the answer to claiming the free pack.
struct MsgPearlBankruptFreeGift : MsgBase {
    bool success = false;
    std::vector<MsgGrowUpRewardItemData> list;

    static void Describe(Fields<MsgPearlBankruptFreeGift>& f);
};

}  // namespace Fish
