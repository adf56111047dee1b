#include "plugin/messages/monopoly_records.h"

#include <algorithm>

#include "plugin/config/config.h"
#include "plugin/core/player/property_credits.h"
#include "plugin/messages/monopoly_data.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

int QueueCredit(const MonoPolyRewardItem& item, float seconds) {
    return PropertyCredits::RegisterPropertyEvent(seconds, item.itemCount, item.itemId);
}

MonoPolyRewardItem CreditedItem(const Json& line) {
    auto item = ReadAs<MonoPolyRewardItem>(line);
    item.evtId = QueueCredit(item, MsgGiftItem::kCreditSeconds);
    return item;
}

/// The server pays the final prize with the last mission's, but doesn't list it.
void CreditFinalPrize() {
    if (MonopolyData::missionId != std::ssize(MonopolyData::mission_rewards)) return;
    for (const MonoPolyRewardItem& item : MonopolyData::finalRewards) QueueCredit(item, 0);
}

std::vector<MonoPolyRewardItem> MoveRewards(const Json& in) {
    const std::string type = MsgBase::String(in, "type");
    if (type == "empty") return {};
    if (type == "ratio") return {{.addition = MsgBase::Float(in, "reward"), .type = MonoPolyRewardItem::kRatio}};
    std::vector<MonoPolyRewardItem> items;
    ReadValue(At(in, "reward"), items, CreditedItem);
    if (type == "mission") {
        for (MonoPolyRewardItem& item : items) item.type = MonoPolyRewardItem::kMission;
        CreditFinalPrize();
    }
    return items;
}

std::vector<MonoPolyRewardItem> ItemsIfAny(const Json& in, std::string_view key) {
    return Has(in, key) ? ReadAs<std::vector<MonoPolyRewardItem>>(in[key]) : std::vector<MonoPolyRewardItem>();
}

using Task = MsgMonopolyGetTaskInfo::Item;

enum class TaskRank { Claimable, InProgress, Rewarded };

TaskRank RankOf(const Task& task) {
    if (task.rewarded) return TaskRank::Rewarded;
    return task.curValue >= task.maxValue ? TaskRank::Claimable : TaskRank::InProgress;
}

std::vector<Task> SortedTasks(const Json& list) {
    auto tasks = ReadAs<std::vector<Task>>(list);
    std::ranges::stable_sort(tasks, {}, RankOf);
    return tasks;
}

MsgGiftItem TaskReward(const Json& line) {
    return {RewardId::FromConfig(TextOf(At(line, "name"))), WideInt(line, "count")};
}

}  // namespace

int MsgMonopolyGetTaskInfo::Item::CompareTo(const Item& other) const {
    return (RankOf(*this) > RankOf(other)) - (RankOf(*this) < RankOf(other));
}

void MonoPolyRewardItem::Describe(Fields<MonoPolyRewardItem>& f) {
    f.Computed("itemId", &MonoPolyRewardItem::itemId, NamedItem<RewardId::FromConfig>)
        .Field("itemCount", &MonoPolyRewardItem::itemCount, "count")
        .Unread("addition", &MonoPolyRewardItem::addition)
        .Unread("isGangzhu", &MonoPolyRewardItem::isGangzhu)
        .Unread("type", &MonoPolyRewardItem::type)
        .Unread("evtId", &MonoPolyRewardItem::evtId);
}

void MsgMonopolyInfo::Describe(Fields<MsgMonopolyInfo>& f) {
    f.In("result.monopoly_info")
        .Field("spinLeft", &MsgMonopolyInfo::spinLeft, "lottery_count")
        .Field("spinBarValue", &MsgMonopolyInfo::spinBarValue, "lottery_pool")
        .Field("spinBarTotal", &MsgMonopolyInfo::spinBarTotal, "lottery_pool_cap")
        .Field("chessIndex", &MsgMonopolyInfo::chessIndex, "pos")
        .Field("poolChips", &MsgMonopolyInfo::poolChips, "mission_prize")
        .Field("drop_count", &MsgMonopolyInfo::drop_count)
        .Field("fishId", &MsgMonopolyInfo::fishId, "fish_id");
}

void MsgMonopolyMap::Describe(Fields<MsgMonopolyMap>& f) {
    f.In("result")
        .Field("code", &MsgMonopolyMap::code)
        .StopUnlessZero(&MsgMonopolyMap::code)
        .Field("pos", &MsgMonopolyMap::pos)
        .Field("lottery_count", &MsgMonopolyMap::lottery_count)
        .Computed("finalRewards", &MsgMonopolyMap::finalRewards,
                  [](const Json& in) { return ItemsIfAny(in, "final_mission_prize"); })
        .Optional("missionRewards", &MsgMonopolyMap::missionRewards, "mission_prize_summary")
        .Field("addition", &MsgMonopolyMap::addition, "mission_add_ratio")
        .Field("activityLeftSeconds", &MsgMonopolyMap::activityLeftSeconds, "left_seconds")
        .In("result.maps")
        .Field("mission_id", &MsgMonopolyMap::mission_id)
        .Direct("pointers", &MsgMonopolyMap::pointers, "10001")
        .Direct("rewards", &MsgMonopolyMap::rewards, "10002")
        .Field("fianlIndex", &MsgMonopolyMap::fianlIndex, "10003")
        .Field("transfers", &MsgMonopolyMap::transfers, "10004");
}

void MsgMonopolyMove::Describe(Fields<MsgMonopolyMove>& f) {
    f.In("result")
        .Field("code", &MsgMonopolyMove::code)
        .StopUnlessZero(&MsgMonopolyMove::code)
        .In("result.move_result")
        .Field("spinNum", &MsgMonopolyMove::spinNum, "spin_num")
        .Field("lottery_count", &MsgMonopolyMove::lottery_count)
        .Optional("cur_mission_prize", &MsgMonopolyMove::cur_mission_prize, "mission_prize")
        .Direct("move_list", &MsgMonopolyMove::move_list, "move_path_list")
        .Optional("move_rewards", &MsgMonopolyMove::move_rewards, "move_reward_list", MoveRewards);
}

void MsgMonopolyNotifyDailyReward::Describe(Fields<MsgMonopolyNotifyDailyReward>& f) {
    f.In("result")
        .Field("gameId", &MsgMonopolyNotifyDailyReward::gameId)
        .Wide("userId", &MsgMonopolyNotifyDailyReward::userId)
        .Field("code", &MsgMonopolyNotifyDailyReward::code)
        .StopUnlessZero(&MsgMonopolyNotifyDailyReward::code)
        .Field("totalCount", &MsgMonopolyNotifyDailyReward::totalCount)
        .Field("dayUseCount", &MsgMonopolyNotifyDailyReward::dayUseCount)
        .Field("recvFlag", &MsgMonopolyNotifyDailyReward::recvFlag)
        .Field("leftSeconds", &MsgMonopolyNotifyDailyReward::leftSeconds)
        .Field("task_id", &MsgMonopolyNotifyDailyReward::task_id)
        .Optional("items", &MsgMonopolyNotifyDailyReward::items, "reward");
}

void MsgMonopolyGetDailyReward::Describe(Fields<MsgMonopolyGetDailyReward>& f) {
    f.In("result")
        .Unread("gameId", &MsgMonopolyGetDailyReward::gameId)
        .Unread("userId", &MsgMonopolyGetDailyReward::userId)
        .Field("code", &MsgMonopolyGetDailyReward::code)
        .StopUnlessZero(&MsgMonopolyGetDailyReward::code)
        .Optional("items", &MsgMonopolyGetDailyReward::items, "reward", CreditedItem);
}

void MsgMonopolyGetTaskInfo::Item::Describe(Fields<Item>& f) {
    f.Field("taskId", &Item::taskId, "task_id")
        .Computed("itemIcon", &Item::itemIcon,
                  [](const Json& in) { return Config::GetItemIcon(String(At(in, "reward_items[0]"), "name")); })
        .Field("itemCount", &Item::itemCount, "reward_items[0].count")
        .Field("desc", &Item::desc)
        .Field("curValue", &Item::curValue, "cur_progress")
        .Field("maxValue", &Item::maxValue, "max_progress")
        .Field("rewarded", &Item::rewarded)
        .Method("CompareTo", &Item::CompareTo);
}

void MsgMonopolyGetTaskInfo::Describe(Fields<MsgMonopolyGetTaskInfo>& f) {
    f.In("result")
        .Field("code", &MsgMonopolyGetTaskInfo::code)
        .StopUnlessZero(&MsgMonopolyGetTaskInfo::code)
        .Direct("items", &MsgMonopolyGetTaskInfo::items, "quest_task_info", SortedTasks);
}

void MsgMonopolyGetTaskReward::Describe(Fields<MsgMonopolyGetTaskReward>& f) {
    f.In("result")
        .Field("code", &MsgMonopolyGetTaskReward::code)
        .StopUnlessZero(&MsgMonopolyGetTaskReward::code)
        .Direct("rewards", &MsgMonopolyGetTaskReward::rewards, "reward_items", TaskReward);
}

void AddMonopolyRecords(RecordTable& table) {
    table.Add<MsgMonopolyInfo>({"game_notify_monopoly_info"});
    table.Add<MsgMonopolyMap>({"game_monopoly_map"});
    table.Add<MsgMonopolyMove>({"game_monopoly_move"});
    table.Add<MsgMonopolyNotifyDailyReward>({"game_monopoly_task_notify"});
    table.Add<MsgMonopolyGetDailyReward>({"game_monopoly_task_get"});
    table.Add<MsgMonopolyGetTaskInfo>({"game_monopoly_quest_task_info", "table_call2_monopoly_quest_task_info"});
    table.Add<MsgMonopolyGetTaskReward>({"game_monopoly_quest_task_reward", "table_call2_monopoly_quest_task_reward"});
}

}  // namespace Fish
