/*
 * Reads the arena's messages: rooms, standings, match results, claims, past rankings and timed
 * tasks. The Describe methods pair members with JSON keys, and AddArenaRecords enters the types in
 * the table under their message names. Today's and yesterday's standings share the row type and
 * the champion reader, but pass that reader different objects. Members declared Optional may be
 * missing without losing the rest of the message.
 */
#include "plugin/messages/arena_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Copies two keys and ignores the others: {"nm": "abc", "s": 50, "x": 1} gives nm "abc" and s 50.
// The map has JSON values because one entry is text and the other a number.
std::map<std::string, Json> WeekChampion(const Json& in) {
    return {{"nm", MsgBase::String(in, "nm")}, {"s", MsgBase::Int(in, "s")}};
}

}  // namespace

void MsgArenaList::Rooms::Describe(Fields<Rooms>& f) {
    f.Field("rid", &Rooms::rid).Field("sceneName", &Rooms::sceneName).Field("type", &Rooms::type);
}

void MsgArenaList::Describe(Fields<MsgArenaList>& f) {
    f.In("result").Field("gameId", &MsgArenaList::gameId).Field("rooms", &MsgArenaList::rooms);
}

// MsgArenaYstd uses this row type too, so a change here affects both today's and yesterday's
// ranking.
void MsgArenaInfo::RkLst::Describe(Fields<RkLst>& f) {
    f.Field("rk", &RkLst::rk).Field("s", &RkLst::s).Field("nm", &RkLst::nm);
}

void MsgArenaInfo::Describe(Fields<MsgArenaInfo>& f) {
    // weekCp and rkLst are optional and stay empty when left out. Test weekCp before looking up
    // "nm" or "s"; when it is filled, it has both keys. WeekChampion gets the object under
    // "weekCp" here.
    f.In("result")
        .Field("gameId", &MsgArenaInfo::gameId)
        .Field("roomId", &MsgArenaInfo::roomId)
        .Field("score", &MsgArenaInfo::score)
        .Field("rank", &MsgArenaInfo::rank)
        .Field("state", &MsgArenaInfo::state)
        .Field("stime", &MsgArenaInfo::stime)
        .Field("etime", &MsgArenaInfo::etime)
        .Field("type", &MsgArenaInfo::type)
        .Field("fee", &MsgArenaInfo::fee)
        .Field("svTime", &MsgArenaInfo::svTime)
        .Optional("weekCp", &MsgArenaInfo::weekCp, WeekChampion)
        .Optional("rkLst", &MsgArenaInfo::rkLst);
}

// The user id is read with Wide to match its 64-bit member; the other numbers use Field.
void MsgArenaFamous::Lst::Describe(Fields<Lst>& f) {
    f.Field("nm", &Lst::nm)
        .Wide("uid", &Lst::uid)
        .Field("s", &Lst::s)
        .Field("wks", &Lst::wks)
        .Field("wke", &Lst::wke)
        .Field("purl", &Lst::purl);
}

void MsgArenaFamous::Describe(Fields<MsgArenaFamous>& f) {
    f.In("result")
        .Field("gameId", &MsgArenaFamous::gameId)
        .Field("roomId", &MsgArenaFamous::roomId)
        .Field("lst", &MsgArenaFamous::lst);
}

void MsgArenaYstd::Describe(Fields<MsgArenaYstd>& f) {
    // Computed passes the enclosing object, not the value under the key. WeekChampion therefore
    // takes "nm" and "s" from "result" itself here, and weekCp gets its two entries on this path
    // without an Optional step. The ranking rows, optional in MsgArenaInfo, are a plain Field
    // here.
    f.In("result")
        .Field("gameId", &MsgArenaYstd::gameId)
        .Field("roomId", &MsgArenaYstd::roomId)
        .Field("score", &MsgArenaYstd::score)
        .Field("rank", &MsgArenaYstd::rank)
        .Computed("weekCp", &MsgArenaYstd::weekCp, WeekChampion)
        .Field("rkLst", &MsgArenaYstd::rkLst);
}

void MsgArenaMatchResult::Describe(Fields<MsgArenaMatchResult>& f) {
    f.In("result")
        .Field("gameId", &MsgArenaMatchResult::gameId)
        .Field("roomId", &MsgArenaMatchResult::roomId)
        .Field("rank", &MsgArenaMatchResult::rank)
        .Field("score", &MsgArenaMatchResult::score)
        .Field("vipAdd", &MsgArenaMatchResult::vipAdd)
        .Field("weaponAdd", &MsgArenaMatchResult::weaponAdd)
        .Field("artifactAdd", &MsgArenaMatchResult::artifactAdd)
        .Field("totalScore", &MsgArenaMatchResult::totalScore)
        .Field("topScore", &MsgArenaMatchResult::topScore)
        .Field("reason", &MsgArenaMatchResult::reason);
}

void MsgArenaReward::Describe(Fields<MsgArenaReward>& f) {
    // reason is read ahead of the optional reward and doesn't stop the chain. An empty reward can
    // thus mean a refusal, so judge the claim by reason. The lines are converted with the arena's
    // own id rule, RewardId::Arena, not the FromConfig used for gun boxes.
    f.In("result")
        .Field("gameId", &MsgArenaReward::gameId)
        .Wide("userId", &MsgArenaReward::userId)
        .Field("reason", &MsgArenaReward::reason)
        // A refused claim may come without its lines, and must still reach the handler that says so.
        .Optional("reward", &MsgArenaReward::reward, GiftLine<RewardId::Arena>);
}

void MsgArenaRewardList::Lst::Describe(Fields<Lst>& f) {
    // roomId is text in this list, while the other arena records hold it as an int; convert before
    // comparing them. ParsedInt turns the counts in rwx into ints and leaves the reward names as
    // keys.
    f.Field("rank", &Lst::rank)
        .Field("stime", &Lst::stime)
        .Field("etime", &Lst::etime)
        .Field("type", &Lst::type)
        .Field("times", &Lst::times)
        .Field("roomId", &Lst::roomId)
        .Field("instId", &Lst::instId)
        .Field("rwx", &Lst::rwx, ParsedInt);
}

void MsgArenaRewardList::GotoArena::Describe(Fields<GotoArena>& f) {
    f.Field("canEnter", &GotoArena::canEnter)
        .Field("type", &GotoArena::type)
        .Field("score", &GotoArena::score)
        .Field("rank", &GotoArena::rank)
        .Field("state", &GotoArena::state)
        .Field("stime", &GotoArena::stime)
        .Field("etime", &GotoArena::etime)
        .Field("fee", &GotoArena::fee);
}

void MsgArenaRewardList::Describe(Fields<MsgArenaRewardList>& f) {
    // The key "goto" is a reserved word in C++ and can't name a member, so the member is gotoArena
    // and the key is given apart.
    f.In("result")
        .Field("gameId", &MsgArenaRewardList::gameId)
        .Wide("userId", &MsgArenaRewardList::userId)
        .Field("lst", &MsgArenaRewardList::lst)
        .Field("gotoArena", &MsgArenaRewardList::gotoArena, "goto");
}

void MsgArenaTlmtTask::Describe(Fields<MsgArenaTlmtTask>& f) {
    f.In("result")
        .Field("gameId", &MsgArenaTlmtTask::gameId)
        .Field("action", &MsgArenaTlmtTask::action)
        .Field("taskId", &MsgArenaTlmtTask::taskId)
        .Field("score", &MsgArenaTlmtTask::score)
        .Field("timeLong", &MsgArenaTlmtTask::timeLong);
}

void AddArenaRecords(RecordTable& table) {
    table.Add<MsgArenaList>({"match_list"});
    table.Add<MsgArenaInfo>({"match_info"});
    table.Add<MsgArenaFamous>({"match_famous"});
    table.Add<MsgArenaYstd>({"match_info_ystd"});
    table.Add<MsgArenaMatchResult>({"match_result"});
    table.Add<MsgArenaReward>({"match_reward"});
    table.Add<MsgArenaRewardList>({"match_reward_list"});
    // Three messages share one record type since their members are the same. The record's action
    // tells the stages apart.
    table.Add<MsgArenaTlmtTask>({"tlmt_task_ready", "tlmt_task_start", "tlmt_task_finish"});
}

}  // namespace Fish
