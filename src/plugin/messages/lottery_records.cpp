/*
 * Describes the messages about bonus-fish draws and enters them in the table. LotteryPrize is
 * shared by two records that find it in different places: inside "result" for MsgLotteryTask, at
 * the top of the message for MsgLotteryReward.
 */
#include "plugin/messages/lottery_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

void MsgLotteryTypes::Describe(Fields<MsgLotteryTypes>& f) {
    f.In("result").Field("lotteryType", &MsgLotteryTypes::lotteryType, "openType");
}

void LotteryPrize::Describe(Fields<LotteryPrize>& f) {
    f.Field("level", &LotteryPrize::level).Field("prize", &LotteryPrize::prize);
}

void MsgLotteryTask::Describe(Fields<MsgLotteryTask>& f) {
    f.In("result")
        .Field("gameId", &MsgLotteryTask::gameId)
        .Wide("userId", &MsgLotteryTask::userId)
        .Field("seatId", &MsgLotteryTask::seatId)
        .Field("reason", &MsgLotteryTask::reason)
        .Field("reward", &MsgLotteryTask::reward);
}

// AtTop has to stand between reason and reward. In {"result": {"seatId": 2}, "reward": {"level":
// 3}} the seat lies below "result" but the prize beside it, so without the step the prize would be
// sought inside "result".
void MsgLotteryReward::Describe(Fields<MsgLotteryReward>& f) {
    f.In("result")
        .Field("gameId", &MsgLotteryReward::gameId)
        .Wide("userId", &MsgLotteryReward::userId)
        .Field("seatId", &MsgLotteryReward::seatId)
        .Field("reason", &MsgLotteryReward::reason)
        .AtTop()
        .Field("reward", &MsgLotteryReward::reward);
}

void MsgGameLotteryShow::Describe(Fields<MsgGameLotteryShow>& f) {
    f.In("result")
        .Field("code", &MsgGameLotteryShow::code)
        .Wide("userId", &MsgGameLotteryShow::userId)
        .Field("gameId", &MsgGameLotteryShow::gameId);
}

void AddLotteryRecords(RecordTable& table) {
    table.Add<MsgLotteryTypes>({"game_update_lottery_types"});
    table.Add<MsgLotteryTask>({"lottery_task"});
    table.Add<MsgLotteryReward>();
    table.Add<MsgGameLotteryShow>();
}

}  // namespace Fish
