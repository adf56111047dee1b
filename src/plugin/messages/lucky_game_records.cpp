/*
 * Describes the messages of the lucky games, those named Happy and those named Mammon, and enters
 * their records in the table. Nearly all of them read plain keys below "result". MsgHappyTycoon is
 * the exception: its overview arrives in two shapes, so ReadOverview finds the right object before
 * the usual fields are bound, and ExchangeList then settles whether that object has an exchange
 * list. Nested types describe themselves and get no entry of their own in the table.
 */
#include "plugin/messages/lucky_game_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

// With a "result" the overview is taken from "result.info"; without one the message itself is the
// overview. So {"result": {"info": {"start_time": 5}}} and {"start_time": 5} both end with the
// same start time in record.info.
void ReadOverview(MsgHappyTycoon& record, const Json& message) {
    ReadValue(Has(message, "result") ? At(message, "result.info") : message, record.info);
}

using ExchangeItems = std::vector<MsgHappyTycoon::InfoObject::ItemListObj>;

/// Only an array with items in it is an exchange list: the server says "none" with anything else, `{}` included.
std::optional<ExchangeItems> ExchangeList(const Json& info) {
    const Json& list = Lookup(info, "huanqu_list");
    // The order of the two tests matters: the type is checked first, so that Items is asked of an
    // array only. A caller that gets a value can rely on the server having sent at least one item.
    if (!list.IsArray() || list.Items().empty()) return std::nullopt;
    return ReadAs<ExchangeItems>(list);
}

}  // namespace

void MsgHappyTycoon::InfoObject::ItemListObj::Describe(Fields<ItemListObj>& f) {
    f.Field("name", &ItemListObj::name).Field("stock", &ItemListObj::stock).Field("cost", &ItemListObj::cost);
}

// Three of the numbers go through ParsedInt instead of the default conversion for their type, so a
// new field has to be matched to the form in which the server sends it. ExchangeList is given the
// whole overview object and looks up its own key, because a missing list and an empty one must
// come out alike.
void MsgHappyTycoon::InfoObject::Describe(Fields<InfoObject>& f) {
    f.Field("start_time", &InfoObject::start_time)
        .Field("end_time", &InfoObject::end_time)
        .Field("mine_bonus", &InfoObject::mine_bonus)
        .Field("random_reward", &InfoObject::random_reward, ParsedInt)
        .Field("scratch_off", &InfoObject::scratch_off, ParsedInt)
        .Field("aleatorycontract", &InfoObject::aleatorycontract, ParsedInt)
        .Computed("huanqu_list", &InfoObject::huanqu_list, ExchangeList);
}

// Then must come before the path moves to "result": ReadOverview needs the whole message to tell
// the two shapes apart. The path is optional because the bare shape has no "result", and in that
// case there is no action, user id or code to read.
void MsgHappyTycoon::Describe(Fields<MsgHappyTycoon>& f) {
    f.Unread("info", &MsgHappyTycoon::info)
        .Then(ReadOverview)
        .InOptional("result")
        .Field("action", &MsgHappyTycoon::action)
        .Wide("userId", &MsgHappyTycoon::userId)
        .Field("code", &MsgHappyTycoon::code);
}

// The field names differ from the keys, so the keys are spelled out; "catch" could not be a
// member's name at all, being a reserved word in C++. All four scores are converted by ParsedInt.
void MsgHappyGetHappyScore::Describe(Fields<MsgHappyGetHappyScore>& f) {
    f.In("result")
        .Field("action", &MsgHappyGetHappyScore::action)
        .Wide("userId", &MsgHappyGetHappyScore::userId)
        .Field("code", &MsgHappyGetHappyScore::code)
        .Field("catchDict", &MsgHappyGetHappyScore::catchDict, "catch", ParsedInt)
        .Field("arenaDict", &MsgHappyGetHappyScore::arenaDict, "arena", ParsedInt)
        .Field("treasureDict", &MsgHappyGetHappyScore::treasureDict, "treasure", ParsedInt)
        .Field("otherDict", &MsgHappyGetHappyScore::otherDict, "other", ParsedInt);
}

// Nothing stops the reading on a nonzero code, here or in the other records of this group, so the
// remaining keys are read for a failed reply as well. Whoever uses the record has to look at the
// code first.
void MsgHappyAleatory::Describe(Fields<MsgHappyAleatory>& f) {
    f.In("result")
        .Field("action", &MsgHappyAleatory::action)
        .Field("mine_bonus", &MsgHappyAleatory::mine_bonus)
        .Field("cathectic", &MsgHappyAleatory::cathectic)
        .Field("allCathectic", &MsgHappyAleatory::allCathectic)
        .Field("code", &MsgHappyAleatory::code)
        .Field("gameId", &MsgHappyAleatory::gameId)
        .Field("use", &MsgHappyAleatory::use)
        .Field("remain", &MsgHappyAleatory::remain);
}

void MsgHappyAleatoryContract::RecordObj::Describe(Fields<RecordObj>& f) {
    f.Field("curRound", &RecordObj::curRound)
        .Field("userWinName", &RecordObj::userWinName)
        .Field("winerJoinTimes", &RecordObj::winerJoinTimes)
        .Field("state", &RecordObj::state);
}

// The top level and the entries of record both have a curRound. They are separate fields, read
// from separate objects, and one does not fill in for the other.
void MsgHappyAleatoryContract::Describe(Fields<MsgHappyAleatoryContract>& f) {
    f.In("result")
        .Field("action", &MsgHappyAleatoryContract::action)
        .Field("subAction", &MsgHappyAleatoryContract::subAction)
        .Field("mine_bonus", &MsgHappyAleatoryContract::mine_bonus)
        .Wide("userId", &MsgHappyAleatoryContract::userId)
        .Field("code", &MsgHappyAleatoryContract::code)
        .Field("actState", &MsgHappyAleatoryContract::actState)
        .Field("cathectic", &MsgHappyAleatoryContract::cathectic)
        .Field("allCathectic", &MsgHappyAleatoryContract::allCathectic)
        .Field("curRound", &MsgHappyAleatoryContract::curRound)
        .Field("record", &MsgHappyAleatoryContract::record);
}

void MsgHappyRandomRewards::Describe(Fields<MsgHappyRandomRewards>& f) {
    f.In("result")
        .Field("action", &MsgHappyRandomRewards::action)
        .Field("subAction", &MsgHappyRandomRewards::subAction)
        .Wide("userId", &MsgHappyRandomRewards::userId)
        .Field("mine_bonus", &MsgHappyRandomRewards::mine_bonus)
        .Field("name", &MsgHappyRandomRewards::name)
        .Field("count", &MsgHappyRandomRewards::count)
        .Field("code", &MsgHappyRandomRewards::code);
}

void MsgHappyScratchOff::Describe(Fields<MsgHappyScratchOff>& f) {
    f.In("result")
        .Field("action", &MsgHappyScratchOff::action)
        .Field("subAction", &MsgHappyScratchOff::subAction)
        .Field("mine_bonus", &MsgHappyScratchOff::mine_bonus)
        .Wide("userId", &MsgHappyScratchOff::userId)
        .Field("code", &MsgHappyScratchOff::code)
        .Field("remain", &MsgHappyScratchOff::remain)
        .Field("bonus", &MsgHappyScratchOff::bonus);
}

// No path is set, so these keys are sought directly in the object being read and not below a
// "result" as in the other Mammon records.
void MsgMammonInfo::Describe(Fields<MsgMammonInfo>& f) {
    f.Field("big_slot_rewardid", &MsgMammonInfo::big_slot_rewardid)
        .Field("startTime", &MsgMammonInfo::startTime)
        .Field("endTime", &MsgMammonInfo::endTime)
        .Field("chips", &MsgMammonInfo::chips);
}

// Three Mammon records each have a nested ResClass of their own. These are unrelated types with
// different fields, so a key added to one does not appear in the others.
void MsgMammonGetTotalInfo::ResClass::Describe(Fields<ResClass>& f) {
    f.Field("left_slot_count", &ResClass::left_slot_count)
        .Field("state", &ResClass::state)
        .Field("charged", &ResClass::charged)
        .Field("left_seconds", &ResClass::left_seconds);
}

void MsgMammonGetTotalInfo::Describe(Fields<MsgMammonGetTotalInfo>& f) {
    f.In("result")
        .Field("action", &MsgMammonGetTotalInfo::action)
        .Wide("userId", &MsgMammonGetTotalInfo::userId)
        .Field("gameId", &MsgMammonGetTotalInfo::gameId)
        .Field("code", &MsgMammonGetTotalInfo::code)
        .Field("res", &MsgMammonGetTotalInfo::res);
}

void MsgMammonRecentSlotRecord::ResClass::Describe(Fields<ResClass>& f) {
    f.Field("name", &ResClass::name).Field("count", &ResClass::count).Field("seconds", &ResClass::seconds);
}

void MsgMammonRecentSlotRecord::Describe(Fields<MsgMammonRecentSlotRecord>& f) {
    f.In("result")
        .Field("action", &MsgMammonRecentSlotRecord::action)
        .Wide("userId", &MsgMammonRecentSlotRecord::userId)
        .Field("gameId", &MsgMammonRecentSlotRecord::gameId)
        .Field("code", &MsgMammonRecentSlotRecord::code)
        .Field("res", &MsgMammonRecentSlotRecord::res);
}

void MsgMammonSlotOnce::ResClass::RewardsClass::Describe(Fields<RewardsClass>& f) {
    f.Field("name", &RewardsClass::name).Field("count", &RewardsClass::count);
}

// Rewards here are plain names and counts. Unlike the hatching rewards they are not turned into
// MsgGiftItem, so reading them queues no credit.
void MsgMammonSlotOnce::ResClass::Describe(Fields<ResClass>& f) {
    f.Field("rewardId", &ResClass::rewardId).Field("state", &ResClass::state).Field("rewards", &ResClass::rewards);
}

void MsgMammonSlotOnce::Describe(Fields<MsgMammonSlotOnce>& f) {
    f.In("result")
        .Field("action", &MsgMammonSlotOnce::action)
        .Wide("userId", &MsgMammonSlotOnce::userId)
        .Field("gameId", &MsgMammonSlotOnce::gameId)
        .Field("code", &MsgMammonSlotOnce::code)
        .Field("res", &MsgMammonSlotOnce::res);
}

// None of these records is given a command, in contrast to the lobby's, which all have one. A
// record that is to answer a command needs its name in braces as the argument of Add.
void AddLuckyGameRecords(RecordTable& table) {
    table.Add<MsgHappyTycoon>();
    table.Add<MsgHappyGetHappyScore>();
    table.Add<MsgHappyAleatory>();
    table.Add<MsgHappyAleatoryContract>();
    table.Add<MsgHappyRandomRewards>();
    table.Add<MsgHappyScratchOff>();
    table.Add<MsgMammonInfo>();
    table.Add<MsgMammonGetTotalInfo>();
    table.Add<MsgMammonRecentSlotRecord>();
    table.Add<MsgMammonSlotOnce>();
}

}  // namespace Fish
