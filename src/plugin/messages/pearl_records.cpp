/*
 * Reads the pearl gift's messages: whether it is open, the running task, the reward of a finished
 * one, and the offer to a bankrupt player. Replies that carry a code become a flag through
 * Succeeded, and two of them go on to their other fields only if that flag is set. PackItems and
 * NextTask reshape the parts that cannot be copied key by key.
 */
#include "plugin/messages/pearl_records.h"

#include <utility>

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Zero is the one code that means success; any other value, negative ones included, counts as
// failure.
bool Succeeded(const Json& in) { return MsgBase::Int(in, "code") == 0; }

std::optional<TaskInfo> NextTask(const Json& in) {
    // An empty object means the same as a missing key: no next task. Without the second test it
    // would go to ReadAs as if it were a task.
    if (!Has(in, "task_info") || IsEmptyObject(in, "task_info")) return std::nullopt;
    return ReadAs<TaskInfo>(At(in, "task_info"));
}

/// A pack shows its crystals as one four-colour crystal.
std::vector<MsgGrowUpRewardItemData> PackItems(const Json& lines) {
    std::vector<MsgGrowUpRewardItemData> items;
    bool hasCrystal = false;
    for (MsgGrowUpRewardItemData& item : ReadAs<std::vector<MsgGrowUpRewardItemData>>(lines)) {
        if (RewardId::IsColouredCrystal(item.name)) {
            // Only the first coloured crystal is kept, in its place and with its own count; later
            // ones are dropped and their counts are not added. Blue crystal, coins, red crystal
            // become item:13511, coins.
            if (std::exchange(hasCrystal, true)) continue;
            item.name = "item:13511";
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

// drop_num is not a parameter and stays 0. Inside the parentheses taskInfo is the parameter, so
// the move empties that copy, not the member.
MsgPearlGiftTaskInfo::MsgPearlGiftTaskInfo(TaskInfo taskInfo, int countdown_sec, int fish_id)
    : taskInfo(std::move(taskInfo)), countdown_sec(countdown_sec), fish_id(fish_id) {}

void TaskInfo::Describe(Fields<TaskInfo>& f) {
    f.Field("current_peal_count", &TaskInfo::current_peal_count)
        .Field("require_peal_count", &TaskInfo::require_peal_count)
        .Field("task_id", &TaskInfo::task_id)
        .Field("items", &TaskInfo::items);
}

void MsgPearlGameShowDock::Describe(Fields<MsgPearlGameShowDock>& f) {
    f.In("result").Field("isOpen", &MsgPearlGameShowDock::isOpen, "is_open");
}

void MsgPearlGiftTaskInfo::Describe(Fields<MsgPearlGiftTaskInfo>& f) {
    f.In("result")
        .Field("taskInfo", &MsgPearlGiftTaskInfo::taskInfo, "task_info")
        .Field("countdown_sec", &MsgPearlGiftTaskInfo::countdown_sec)
        .Field("fish_id", &MsgPearlGiftTaskInfo::fish_id)
        .Field("drop_num", &MsgPearlGiftTaskInfo::drop_num);
}

void MsgPearlPresentReward::Describe(Fields<MsgPearlPresentReward>& f) {
    f.In("result")
        .Computed("success", &MsgPearlPresentReward::success, Succeeded)
        .StopIf([](const MsgPearlPresentReward& reply, const Json&) { return !reply.success; })
        .Field("rewards", &MsgPearlPresentReward::rewards)
        .Computed("task_info", &MsgPearlPresentReward::task_info, NextTask)
        .Field("countdown_sec", &MsgPearlPresentReward::countdown_sec);
}

void MsgPearBankruptGiftInfo::Describe(Fields<MsgPearBankruptGiftInfo>& f) {
    // Only packs merge their crystals; the reward lists of the other records keep each line as
    // sent.
    f.Field("list", &MsgPearBankruptGiftInfo::list, "product_items", PackItems)
        .Field("exchange_count", &MsgPearBankruptGiftInfo::exchange_count)
        .Field("exchange_item", &MsgPearBankruptGiftInfo::exchange_item)
        .Field("product_id", &MsgPearBankruptGiftInfo::product_id)
        .Field("buy_count", &MsgPearBankruptGiftInfo::buy_count)
        .Field("buy_limit", &MsgPearBankruptGiftInfo::buy_limit);
}

void MsgPearlBankruptGift::Describe(Fields<MsgPearlBankruptGift>& f) {
    // The offer has no flag of its own here: a code of 0 means open. The check stands before the
    // move to discount_info, which only an open offer needs.
    f.In("result")
        .Computed("isOpen", &MsgPearlBankruptGift::isOpen, Succeeded)
        .StopIf([](const MsgPearlBankruptGift& offer, const Json&) { return !offer.isOpen; })
        .In("result.discount_info")
        .Field("countdown", &MsgPearlBankruptGift::countdown, "left_second")
        .Field("giftList", &MsgPearlBankruptGift::giftList, "product_list");
}

void MsgPearlBankruptFreeGift::Describe(Fields<MsgPearlBankruptFreeGift>& f) {
    // There is no early stop here; rewards is optional instead, so a reply without it can still be
    // read.
    f.In("result")
        .Computed("success", &MsgPearlBankruptFreeGift::success, Succeeded)
        .Optional("list", &MsgPearlBankruptFreeGift::list, "rewards");
}

void AddPearlRecords(RecordTable& table) {
    table.Add<MsgPearlGameShowDock>({"game_peal_present_open_check"});
    table.Add<MsgPearlGiftTaskInfo>({"game_notify_peal_task_info"});
    table.Add<MsgPearlPresentReward>({"game_peal_present_reward"});
    table.Add<MsgPearlBankruptGift>({"game_peal_present_discount_gift_info"});
    table.Add<MsgPearlBankruptFreeGift>({"game_peal_present_free_discount_rewards"});
}

}  // namespace Fish
