/*
 * Maps the golden pig messages, from record board and state to jackpot changes and the kill
 * reward, onto records and registers them. No description stops on a result code, so the fields
 * are read the same way whatever the outcome. The jackpots are kept in different types: 64-bit
 * numbers for the record board, strings for the state, change and start messages, and ints in the
 * last record.
 */
#include "plugin/messages/golden_pig_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

// Has no In step, unlike the messages here, because it describes one object inside another record:
// highestRecord directly and the elements of recordList.
void MsgAuPigRecordItemData::Describe(Fields<MsgAuPigRecordItemData>& f) {
    f.Field("name", &MsgAuPigRecordItemData::name)
        .Field("purl", &MsgAuPigRecordItemData::purl)
        .Field("vipLevel", &MsgAuPigRecordItemData::vipLevel)
        .Field("lotteryChip", &MsgAuPigRecordItemData::lotteryChip)
        .Field("minGunLv", &MsgAuPigRecordItemData::minGunLv)
        .Field("spoils", &MsgAuPigRecordItemData::spoils)
        .Field("fromNow", &MsgAuPigRecordItemData::fromNow);
}

void MsgAuPigBossUpdate::Describe(Fields<MsgAuPigBossUpdate>& f) {
    f.In("result")
        .Field("highestRecord", &MsgAuPigBossUpdate::highestRecord)
        .Field("lotteryPool", &MsgAuPigBossUpdate::lotteryPool)
        .Field("recordList", &MsgAuPigBossUpdate::recordList);
}

// A fresh record holds -1 for goldenPigState, distinct from a received 0.
void MsgPigBossInfo::Describe(Fields<MsgPigBossInfo>& f) {
    f.In("result")
        .Field("goldenPigState", &MsgPigBossInfo::goldenPigState)
        .Field("lotteryPool", &MsgPigBossInfo::lotteryPool, "goldenPigLotteryPool");
}

void MsgGameCoLotteryPool::Describe(Fields<MsgGameCoLotteryPool>& f) {
    f.In("result")
        .Field("gameId", &MsgGameCoLotteryPool::gameId)
        .Field("action", &MsgGameCoLotteryPool::action)
        .Field("lotteryPool", &MsgGameCoLotteryPool::lotteryPool);
}

void MsgPigBossStart::Describe(Fields<MsgPigBossStart>& f) {
    f.In("result")
        .Field("action", &MsgPigBossStart::action)
        .Field("gameId", &MsgPigBossStart::gameId)
        .Field("lotteryPool", &MsgPigBossStart::lotteryPool);
}

// code is stored beside the reward and stops nothing here, so whoever uses the record has to look
// at it.
void MsgPigBossKillReward::Describe(Fields<MsgPigBossKillReward>& f) {
    f.In("result")
        .Field("gameId", &MsgPigBossKillReward::gameId)
        .Field("seatId", &MsgPigBossKillReward::seatId)
        .Field("action", &MsgPigBossKillReward::action)
        .Field("rewardChip", &MsgPigBossKillReward::rewardChip)
        .Field("scoreDouble", &MsgPigBossKillReward::scoreDouble)
        .Field("code", &MsgPigBossKillReward::code)
        .Field("lotteryList", &MsgPigBossKillReward::lotteryList, ParsedInt)
        .Field("lotteryScore", &MsgPigBossKillReward::lotteryScore, ParsedInt);
}

// Keeps ints where MsgGameCoLotteryPool keeps the same field as strings, hence ParsedInt.
void MsgPigBossLotteryPool::Describe(Fields<MsgPigBossLotteryPool>& f) {
    f.In("result")
        .Field("gameId", &MsgPigBossLotteryPool::gameId)
        .Field("action", &MsgPigBossLotteryPool::action)
        .Field("lotteryPool", &MsgPigBossLotteryPool::lotteryPool, ParsedInt);
}

void AddGoldenPigRecords(RecordTable& table) {
    table.Add<MsgAuPigBossUpdate>({"game_get_golden_pig_lottery_record"});
    table.Add<MsgPigBossInfo>({"goldenPigInfo"});
    table.Add<MsgGameCoLotteryPool>({"game_co_lottery_pool"});
    table.Add<MsgPigBossStart>({"game_gold_pig_start"});
    table.Add<MsgPigBossKillReward>({"game_golden_pig_kill_reward"});
    // Added without a message name, unlike the records above.
    table.Add<MsgPigBossLotteryPool>();
}

}  // namespace Fish
