#include "plugin/messages/dragon_boat_records.h"

#include "engine/base/log.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

void MsgDuanWuActiveInfo::Describe(Fields<MsgDuanWuActiveInfo>& f) {
    f.In("result")
        .Field("gameId", &MsgDuanWuActiveInfo::gameId)
        .Wide("userId", &MsgDuanWuActiveInfo::userId)
        .In("result.info.info")
        .Field("vipLevel", &MsgDuanWuActiveInfo::vipLevel)
        .Field("hasGotVipBox", &MsgDuanWuActiveInfo::hasGotVipBox)
        .Field("boxCount", &MsgDuanWuActiveInfo::boxCount)
        .Field("startTimes", &MsgDuanWuActiveInfo::startTimes, "startTime")
        .Field("endTime", &MsgDuanWuActiveInfo::endTime);
}

void MsgDuanWuActiveBuy::Describe(Fields<MsgDuanWuActiveBuy>& f) {
    f.In("result")
        .Then([](MsgDuanWuActiveBuy&, const Json&) { Log::Debug("MsgDuanWuActiveBuy"); })
        .Field("gameId", &MsgDuanWuActiveBuy::gameId)
        .Wide("userId", &MsgDuanWuActiveBuy::userId)
        .Field("code", &MsgDuanWuActiveBuy::code)
        .In("result.res")
        .Field("superBoxCount", &MsgDuanWuActiveBuy::superBoxCount)
        .Optional("rewards", &MsgDuanWuActiveBuy::rewards, GiftLine<RewardId::ItemPrefixOrConfig>);
}

void MsgDuanWuActiveLottery::Describe(Fields<MsgDuanWuActiveLottery>& f) {
    f.In("result")
        .Field("gameId", &MsgDuanWuActiveLottery::gameId)
        .Wide("userId", &MsgDuanWuActiveLottery::userId)
        .Field("zongziType", &MsgDuanWuActiveLottery::zongziType)
        .Field("code", &MsgDuanWuActiveLottery::code)
        .Field("rewards", &MsgDuanWuActiveLottery::rewards, "reward", GiftLine<RewardId::ItemPrefixOrConfig>);
}

void MsgDuanWuActiveReward::Describe(Fields<MsgDuanWuActiveReward>& f) {
    f.In("result")
        .Field("gameId", &MsgDuanWuActiveReward::gameId)
        .Wide("userId", &MsgDuanWuActiveReward::userId)
        .Field("actId", &MsgDuanWuActiveReward::actId)
        .Field("code", &MsgDuanWuActiveReward::code)
        .Field("rewards", &MsgDuanWuActiveReward::rewards, "reward", GiftLine<RewardId::ColonOneOrConfig>);
}

void MsgDuanWuSuperList::RewardData::Describe(Fields<RewardData>& f) {
    f.Field("rewardDate", &RewardData::rewardDate)
        .Field("userIcon", &RewardData::userIcon)
        .Field("userName", &RewardData::userName)
        .Field("vip_level", &RewardData::vip_level)
        .Field("uLevel", &RewardData::uLevel);
}

void MsgDuanWuSuperList::Describe(Fields<MsgDuanWuSuperList>& f) {
    f.In("result")
        .Field("gameId", &MsgDuanWuSuperList::gameId)
        .Wide("userId", &MsgDuanWuSuperList::userId)
        .Field("listData", &MsgDuanWuSuperList::listData, "rewardList");
}

void AddDragonBoatRecords(RecordTable& table) {
    table.Add<MsgDuanWuActiveInfo>({"game_duanwu_active_info"});
    table.Add<MsgDuanWuActiveBuy>({"game_duanwu_buy_super_box"});
    table.Add<MsgDuanWuActiveLottery>({"game_duanwu_lottery"});
    table.Add<MsgDuanWuActiveReward>({"game_duanwu_active_reward"});
    table.Add<MsgDuanWuSuperList>({"game_duanwu_super_reward_list"});
}

}  // namespace Fish
