/*
 * Maps the replies about a returning high VIP player to their structs. Both messages read the ids
 * and the code from "result" first, and go on to the details in "result.res" only when the code is
 * 0. Neither type is registered under a message name.
 */
#include "plugin/messages/come_back_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Reads the days from an object keyed by "1", "2" and so on up to kDays, so the map's keys start
// at 1.
std::map<int, MsgHighVipBackStatus::DayInfo> DaysWithoutTargets(const Json& in) {
    std::map<int, MsgHighVipBackStatus::DayInfo> days;
    for (int day = 1; day <= MsgHighVipBackStatus::kDays; ++day) {
        days[day] = ReadAs<MsgHighVipBackStatus::DayInfo>(At(in, std::to_string(day)));
        // This must follow the read, which fills target along with the rest of the day.
        days[day].target = 0;
    }
    return days;
}

}  // namespace

void MsgHighVipBackStatus::DayInfo::Describe(Fields<DayInfo>& f) {
    f.Field("day", &DayInfo::day)
        .Field("value", &DayInfo::value)
        .Field("target", &DayInfo::target)
        .Field("state", &DayInfo::state);
}

void MsgHighVipBackStatus::Describe(Fields<MsgHighVipBackStatus>& f) {
    f.In("result")
        .Field("gameId", &MsgHighVipBackStatus::gameId)
        .Wide("userId", &MsgHighVipBackStatus::userId)
        .Field("code", &MsgHighVipBackStatus::code)
        .StopUnlessZero(&MsgHighVipBackStatus::code)
        .In("result.res")
        .Field("uidType", &MsgHighVipBackStatus::uidType)
        .Field("leftSeconds", &MsgHighVipBackStatus::leftSeconds)
        .Field("dayIndex", &MsgHighVipBackStatus::dayIndex)
        .Field("days", &MsgHighVipBackStatus::days, DaysWithoutTargets);
}

// The item id is worked out from how the line names its item, while the count is copied from
// "count".
void MsgHighVipBackReward::RewardItem::Describe(Fields<RewardItem>& f) {
    f.Computed("itemId", &RewardItem::itemId, NamedItem<RewardId::CurrencyOrColonOne>)
        .Field("itemCount", &RewardItem::itemCount, "count");
}

void MsgHighVipBackReward::Describe(Fields<MsgHighVipBackReward>& f) {
    f.In("result")
        .Field("gameId", &MsgHighVipBackReward::gameId)
        .Wide("userId", &MsgHighVipBackReward::userId)
        .Field("code", &MsgHighVipBackReward::code)
        .StopUnlessZero(&MsgHighVipBackReward::code)
        .In("result.res")
        .Field("dayIndex", &MsgHighVipBackReward::dayIndex)
        .Field("rewards", &MsgHighVipBackReward::rewards);
}

void AddComeBackRecords(RecordTable& table) {
    table.Add<MsgHighVipBackStatus>();
    table.Add<MsgHighVipBackReward>();
}

}  // namespace Fish
