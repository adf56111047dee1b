/*
 * Binds the quest, tutorial and contest records to the JSON they are read from. Each message
 * record looks up its keys below "result"; where the JSON's shape differs from the member, a
 * converter from the anonymous namespace is passed along. AddTaskRecords then ties the records to
 * their message names.
 */
#include "plugin/messages/task_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Turns an object of rewards into a list of gifts. With {"card_book": 7, "x": 500} it yields item
// 7 once, then 500 of the item that RewardId::DailyQuest gives for "x".
std::vector<MsgGiftItem> QuestGifts(const Json& rwx) {
    std::vector<MsgGiftItem> gifts;
    for (const auto& [name, value] : Members(rwx)) {
        // Here the value is the item's id, not a count, so the count is fixed at 1.
        if (name == "card_book") {
            gifts.emplace_back(ToInt(value), 1);
        } else {
            gifts.emplace_back(RewardId::DailyQuest(name), ToLong(value));
        }
    }
    return gifts;
}

// Maps the text "null" to mission 0 before Int reads the key. It takes the enclosing object, not
// the key's value as QuestGifts does, because it looks the key up itself.
int NextMission(const Json& in) {
    return MsgBase::String(in, "next_mission_id") == "null" ? 0 : MsgBase::Int(in, "next_mission_id");
}

}  // namespace

void MsgDailyTaskItemData::Describe(Fields<MsgDailyTaskItemData>& f) {
    f.Field("Id", &MsgDailyTaskItemData::Id).Field("v", &MsgDailyTaskItemData::v);
}

void MsgDailyTaskUpdate::Describe(Fields<MsgDailyTaskUpdate>& f) {
    f.In("result")
        .Field("list", &MsgDailyTaskUpdate::list)
        .Field("gotReward", &MsgDailyTaskUpdate::gotReward)
        .Field("totalValue", &MsgDailyTaskUpdate::totalValue);
}

void MsgDailyTaskReward::Describe(Fields<MsgDailyTaskReward>& f) {
    f.In("result")
        .Field("reason", &MsgDailyTaskReward::reason, "totalValue")
        .Field("position_id", &MsgDailyTaskReward::position_id)
        .Wide("userId", &MsgDailyTaskReward::userId)
        .Field("rewardLevel", &MsgDailyTaskReward::rewardLevel)
        .Field("gotReward", &MsgDailyTaskReward::gotReward)
        .Field("gifts", &MsgDailyTaskReward::gifts, "rwx", QuestGifts);
}

void MsgGuideStep::Describe(Fields<MsgGuideStep>& f) {
    f.In("result")
        .Field("reason", &MsgGuideStep::reason)
        .Wide("userId", &MsgGuideStep::userId)
        .Computed("next_mission_id", &MsgGuideStep::next_mission_id, NextMission);
}

// `catch` is a C++ keyword, so the member cannot bear the key's name.
void MsgTreasureTask::Ranks::Describe(Fields<Ranks>& f) {
    f.Wide("uid", &Ranks::uid).Field("catchDic", &Ranks::catchDic, "catch");
}

void MsgTreasureTask::Describe(Fields<MsgTreasureTask>& f) {
    f.In("result")
        .Field("gameId", &MsgTreasureTask::gameId)
        .Field("taskId", &MsgTreasureTask::taskId)
        .Field("action", &MsgTreasureTask::action)
        .Field("timeLong", &MsgTreasureTask::timeLong)
        .Optional("ranks", &MsgTreasureTask::ranks)
        .Optional("reward", &MsgTreasureTask::reward);
}

void AddTaskRecords(RecordTable& table) {
    table.Add<MsgDailyTaskUpdate>({"daily_quest_update"});
    table.Add<MsgDailyTaskReward>({"daily_quest_reward"});
    table.Add<MsgGuideStep>({"game_commit_user_guide_mission"});
    // Four messages share this type, so the type alone does not tell the contest's phase.
    table.Add<MsgTreasureTask>({"cmptt_task_ready", "cmptt_task_start", "cmptt_task_rank", "cmptt_task_finish"});
}

}  // namespace Fish
