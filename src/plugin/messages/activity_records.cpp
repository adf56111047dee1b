/*
 * Maps activity messages from JSON to typed records. AddActivityRecords ties message names to
 * record types, and a type's Describe lists where its members are read from, starting at the
 * object that In selects. The chains are ordered: a later step may test or override members filled
 * by an earlier one.
 */
#include "plugin/messages/activity_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

std::vector<MsgActivityItemData> ActivitiesWithIds(const Json& list) {
    auto activities = ReadAs<std::vector<MsgActivityItemData>>(list);
    // Describe marks Id as optional, so an entry sent without one arrives here with an empty Id
    // and is dropped. Ids "a", "" and "b" leave "a" and "b", in that order.
    std::erase_if(activities, [](const MsgActivityItemData& activity) { return activity.Id.empty(); });
    return activities;
}

void ReadLowerCaseOpen(MsgActivityItemData& activity, const Json& in) {
    // Comes after the "isOpen" step and overrides it: isOpen 0 with isopen 1 ends as 1. Without
    // the lower-case key the earlier value stays.
    if (Has(in, "isopen")) activity.isOpen = ToInt(in["isopen"]);
}

}  // namespace

void MsgActivityItemData::Describe(Fields<MsgActivityItemData>& f) {
    f.Optional("info", &MsgActivityItemData::info)
        .Optional("Id", &MsgActivityItemData::Id)
        .Field("name", &MsgActivityItemData::name)
        .Field("icon", &MsgActivityItemData::icon)
        .Optional("isOpen", &MsgActivityItemData::isOpen)
        .Optional("isNew", &MsgActivityItemData::isNew)
        .Then(ReadLowerCaseOpen);
}

void MsgActivityUpdate::Describe(Fields<MsgActivityUpdate>& f) {
    f.In("result").Field("info", &MsgActivityUpdate::info, ActivitiesWithIds);
}

void MsgActivityReward::Describe(Fields<MsgActivityReward>& f) {
    // activityId has to come before StopIf, whose test reads it from the partly filled record. For
    // anything but "charge" the chain ends there and rewards stays empty.
    f.In("result")
        .Field("code", &MsgActivityReward::code)
        .Field("activityId", &MsgActivityReward::activityId)
        .StopIf([](const MsgActivityReward& record, const Json&) { return record.activityId != "charge"; })
        .Field("rewards", &MsgActivityReward::rewards, "rwx", ItemMembers);
}

void MsgNewActivityUpdate::Describe(Fields<MsgNewActivityUpdate>& f) {
    f.In("result")
        .Field("action", &MsgNewActivityUpdate::action)
        .Field("gameId", &MsgNewActivityUpdate::gameId)
        .Field("openNewAct", &MsgNewActivityUpdate::openNewAct);
}

void MsgCompetitionDrop::Describe(Fields<MsgCompetitionDrop>& f) {
    // The third argument is the key in the JSON; it is needed here because the members start with
    // a capital and the keys don't.
    f.In("result.res")
        .Field("Count", &MsgCompetitionDrop::Count, "count")
        .Field("FishId", &MsgCompetitionDrop::FishId, "fishId")
        .Field("Name", &MsgCompetitionDrop::Name, "name");
}

void AddActivityRecords(RecordTable& table) {
    table.Add<MsgActivityUpdate>({"activity_fish_update"});
    table.Add<MsgActivityReward>({"activity_fish_reward"});
    table.Add<MsgNewActivityUpdate>({"new_activity_update"});
    table.Add<MsgCompetitionDrop>({"cmp_rank_competition_drop_info"});
}

}  // namespace Fish
