/*
 * Maps the monthly sign-in and festival check-in replies onto their records, and enters those
 * records in the table. The replies name rewards in different ways, so each reward field is given
 * its own converter. Signing in produces gift items with queued credits, while the festival's
 * rewards are only counted by item id.
 */
#include "plugin/messages/sign_in_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Calendar entries keep the server's kind id as text; it is not turned into an item id here.
std::string KindId(const Json& in) { return MsgBase::String(in, "kindId"); }

}  // namespace

void MsgSiginUpdate::Describe(Fields<MsgSiginUpdate>& f) {
    f.In("result")
        .Field("isCheckined", &MsgSiginUpdate::isCheckined)
        .Field("days", &MsgSiginUpdate::days)
        .Unread("code", &MsgSiginUpdate::code)
        .Field("especial", &MsgSiginUpdate::especial)
        .Field("count", &MsgSiginUpdate::count)
        .Field("items", &MsgSiginUpdate::items, KindId)
        .Field("doubles", &MsgSiginUpdate::doubles);
}

// The code must be read before `StopUnlessZero` tests it, and the rewards must come after that
// test: a refused sign-in then queues no credit through `GiftLine`. `FromConfig` gives item id 0
// for a name the configuration doesn't know.
void MsgSigninCheckin::Describe(Fields<MsgSigninCheckin>& f) {
    f.In("result")
        .Field("code", &MsgSigninCheckin::code)
        .StopUnlessZero(&MsgSigninCheckin::code)
        .Optional("items", &MsgSigninCheckin::items, "rwd", GiftLine<RewardId::FromConfig>)
        .Computed("artifactAddition", &MsgSigninCheckin::artifactAddition, ArtifactBonus);
}

void MsgFestivalCheckInInfo::FestivalInfo::Describe(Fields<FestivalInfo>& f) {
    f.Field("now_time", &FestivalInfo::now_time)
        .Field("start_time", &FestivalInfo::start_time)
        .Field("end_time", &FestivalInfo::end_time)
        .Field("is_gun_limit", &FestivalInfo::is_gun_limit)
        .Field("has_got", &FestivalInfo::has_got)
        .Field("checkIn_id", &FestivalInfo::checkIn_id);
}

void MsgFestivalCheckInInfo::Describe(Fields<MsgFestivalCheckInInfo>& f) {
    f.In("result")
        .Wide("userId", &MsgFestivalCheckInInfo::userId)
        .Field("gameId", &MsgFestivalCheckInInfo::gameId)
        .Field("festivalInfo", &MsgFestivalCheckInInfo::festivalInfo, "activity_info");
}

// There is no stop on the code here, so `rewards` is described whatever "res_code" says.
// `CountsByItem` just builds a map and queues no credit.
void MsgFestivalCheckInRewards::Describe(Fields<MsgFestivalCheckInRewards>& f) {
    f.In("result")
        .Wide("userId", &MsgFestivalCheckInRewards::userId)
        .Field("gameId", &MsgFestivalCheckInRewards::gameId)
        .Field("code", &MsgFestivalCheckInRewards::code, "res_code")
        .Field("rewards", &MsgFestivalCheckInRewards::rewards, "res_reward", CountsByItem<RewardId::ColonOneOrConfig>);
}

// The two festival records are added without message names.
void AddSignInRecords(RecordTable& table) {
    table.Add<MsgSiginUpdate>({"month_checkin_fish_update_new"});
    table.Add<MsgSigninCheckin>({"month_checkin_fish_checkin_new"});
    table.Add<MsgFestivalCheckInInfo>();
    table.Add<MsgFestivalCheckInRewards>();
}

}  // namespace Fish
