/*
 * Maps the messages of the shooting tasks onto records. The next-task description is the base of
 * two others: the refresh takes it over unchanged and the task info adds a field. The check for
 * starting has the same members but a different JSON layout, so it is described separately. The
 * final reward is picked out of a list by a function that runs after the plain fields.
 */
#include "plugin/messages/gun_task_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Each line overwrites the one before, so the last wins: counts of 100 and then 5 leave rewardNum
// at 5. An empty list leaves both members as they were, 0 in a fresh record.
void ReadLastReward(MsgFishTaskReward& record, const Json& in) {
    for (const Json& line : Elements(in, "res")) {
        record.rewardId = NamedItem<RewardId::CurrencyOrColonOne>(line);
        record.rewardNum = MsgBase::Int(line, "count");
    }
}

}  // namespace

void MsgNextFishTaskInfo::Describe(Fields<MsgNextFishTaskInfo>& f) {
    f.In("result")
        .Field("code", &MsgNextFishTaskInfo::code)
        .Wide("userId", &MsgNextFishTaskInfo::userId)
        .Field("gameId", &MsgNextFishTaskInfo::gameId)
        .In("result.res")
        .Field("id", &MsgNextFishTaskInfo::id)
        .Field("progress", &MsgNextFishTaskInfo::progress)
        .Field("state", &MsgNextFishTaskInfo::state)
        .Field("total", &MsgNextFishTaskInfo::total)
        .Field("rewardMutiple", &MsgNextFishTaskInfo::rewardMutiple)
        .Field("isFinalTask", &MsgNextFishTaskInfo::isFinalTask);
}

void MsgRefreshFishTaskInfo::Describe(Fields<MsgRefreshFishTaskInfo>& f) { f.Base<MsgNextFishTaskInfo>(); }

// Names result.res itself for the added field, which sits beside the inherited task fields.
void MsgFishTaskInfo::Describe(Fields<MsgFishTaskInfo>& f) {
    f.Base<MsgNextFishTaskInfo>().In("result.res").Field("notifyChipCount", &MsgFishTaskInfo::notifyChipCount);
}

// id, progress, state and total are read from result here, not from result.res as in
// MsgNextFishTaskInfo; sharing that description would look for them in the wrong object.
void MsgFishCanStartTask::Describe(Fields<MsgFishCanStartTask>& f) {
    f.In("result")
        .Field("code", &MsgFishCanStartTask::code)
        .Wide("userId", &MsgFishCanStartTask::userId)
        .Field("gameId", &MsgFishCanStartTask::gameId)
        .Field("id", &MsgFishCanStartTask::id)
        .Field("progress", &MsgFishCanStartTask::progress)
        .Field("state", &MsgFishCanStartTask::state)
        .Field("total", &MsgFishCanStartTask::total)
        .In("result.res")
        .Field("rewardMutiple", &MsgFishCanStartTask::rewardMutiple)
        .Field("isFinalTask", &MsgFishCanStartTask::isFinalTask);
}

void MsgFishTaskReward::Describe(Fields<MsgFishTaskReward>& f) {
    f.In("result")
        .Field("code", &MsgFishTaskReward::code)
        .Wide("userId", &MsgFishTaskReward::userId)
        .Field("gameId", &MsgFishTaskReward::gameId)
        .Unread("rewardId", &MsgFishTaskReward::rewardId)
        .Unread("rewardNum", &MsgFishTaskReward::rewardNum)
        .Then(ReadLastReward);
}

void AddGunTaskRecords(RecordTable& table) {
    table.Add<MsgNextFishTaskInfo>({"game_beginNextGunTask"});
    table.Add<MsgRefreshFishTaskInfo>({"game_refreshGunTaskInfo"});
    table.Add<MsgFishTaskInfo>({"game_getGunTaskInfo"});
    table.Add<MsgFishCanStartTask>({"checkStartGunTask"});
    table.Add<MsgFishTaskReward>({"game_getGunTaskFinalReward"});
}

}  // namespace Fish
