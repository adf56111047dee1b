#include "plugin/messages/free_coin_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

MsgArtifactAddition ArtifactItem(const Json& in) {
    return {RewardId::FromConfig(MsgBase::String(in, "itemId")), MsgBase::Int(in, "ratio")};
}

}  // namespace

void MsgFreeCoinGetInfo::Describe(Fields<MsgFreeCoinGetInfo>& f) {
    f.In("result.res")
        .Field("rouletteCounter", &MsgFreeCoinGetInfo::rouletteCounter, "wheel.current")
        .Field("diceCounter", &MsgFreeCoinGetInfo::diceCounter, "dice.current")
        .Field("freeCoinCounter", &MsgFreeCoinGetInfo::freeCoinCounter, "left_seconds")
        .Field("freeCoinGain", &MsgFreeCoinGetInfo::freeCoinGain, "baseChip");
}

void MsgFreeCoinReward::Describe(Fields<MsgFreeCoinReward>& f) {
    f.In("result")
        .Field("code", &MsgFreeCoinReward::code)
        .Field("type", &MsgFreeCoinReward::type)
        .InOptional("result.res")
        .Computed("gain", &MsgFreeCoinReward::gain,
                  [](const Json& in) { return Has(in, "rewards") ? Int(At(in, "rewards[0]"), "count") : 0; })
        .Field("vipReward", &MsgFreeCoinReward::vipReward, "vipAdd")
        .Field("vipLevel", &MsgFreeCoinReward::vipLevel, "vip")
        .Field("baseChip", &MsgFreeCoinReward::baseChip)
        .Field("factor", &MsgFreeCoinReward::factor)
        .InOptional("result.artifact_addition")
        .Field("artifactChip", &MsgFreeCoinReward::artifactChip, "add_chip")
        .Computed("artifactItem", &MsgFreeCoinReward::artifactItem, ArtifactItem);
}

void AddFreeCoinRecords(RecordTable& table) {
    table.Add<MsgFreeCoinGetInfo>({"game_get_free_coin_info"});
    table.Add<MsgFreeCoinReward>({"game_get_free_coin_rewards"});
}

}  // namespace Fish
