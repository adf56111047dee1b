#include "plugin/messages/membership_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

MsgGiftItem MemberReward(const Json& in) {
    return {RewardId::ItemPrefix(MsgBase::String(in, "itemId")), WideInt(in, "count")};
}

}  // namespace

void MonthMemReward::Describe(Fields<MonthMemReward>& f) {
    f.In("result").Wide("userId", &MonthMemReward::userId).Field("auto_fire_end_ts", &MonthMemReward::auto_fire_end_ts);
}

void MsgMonthMemReward::Describe(Fields<MsgMonthMemReward>& f) {
    f.In("result")
        .Field("code", &MsgMonthMemReward::code)
        .Field("rewards", &MsgMonthMemReward::rewards, "reward", MemberReward)
        .Computed("artifactAddition", &MsgMonthMemReward::artifactAddition, ArtifactBonus);
}

void WeekMemReward::Describe(Fields<WeekMemReward>& f) { f.In("result").Field("code", &WeekMemReward::code); }

void MsgSuperVipReward::Describe(Fields<MsgSuperVipReward>& f) {
    f.In("result")
        .Field("code", &MsgSuperVipReward::code)
        .Field("rewards", &MsgSuperVipReward::rewards, "rwx", ItemMembers);
}

void MsgSuperVipTip::Describe(Fields<MsgSuperVipTip>& f) { f.In("result").Field("state", &MsgSuperVipTip::state); }

void MsgVipAddChipTo::Describe(Fields<MsgVipAddChipTo>& f) {
    f.In("result")
        .Field("toNum", &MsgVipAddChipTo::toNum)
        .Field("artifactToNum", &MsgVipAddChipTo::artifactToNum)
        .Field("vipToNum", &MsgVipAddChipTo::vipToNum);
}

void AddMembershipRecords(RecordTable& table) {
    table.Add<MonthMemReward>({"game_update_auto_fire_end_ts"});
    table.Add<MsgMonthMemReward>({"game_member_daily_reward"});
    table.Add<WeekMemReward>({"game_member_week_reward"});
    table.Add<MsgSuperVipReward>({"user_get_vip_privilege"});
    table.Add<MsgSuperVipTip>({"user_vip_privilege_tip"});
    table.Add<MsgVipAddChipTo>({"vip_addChipTo"});
}

}  // namespace Fish
