/*
 * Turns the server's replies about the pirate board into records. Each Describe is a chain read
 * from top to bottom: In names the JSON object whose keys the next steps read, Field and its kin
 * fill one member, and a stop leaves the members after it at their defaults. The order therefore
 * matters, above all for computed members that use what earlier steps have filled.
 * AddRarevuvRecords binds the records to the dispatch keys by which MsgBase::Convert finds them.
 */
#include "plugin/messages/rarevuv_records.h"

#include "engine/base/log.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Reads the record and not the JSON, so it must come after the steps that fill pos and nodes. The
// range tests guard the index: with nodes {1, 5, 2}, pos 1 gives true, while pos -1, pos 3 or an
// empty board gives false.
bool StandsOnPirate(const MsgRarevuvMap& board, const Json&) {
    return board.pos >= 0 && static_cast<size_t>(board.pos) < board.nodes.size() &&
           board.nodes[board.pos] == MsgRarevuvMap::kPirateNode;
}

// A missing or empty "dir" leaves the direction at 0, 0; [1, -1] gives dirX 1 and dirY -1.
void ReadDirection(MsgRarevuvMove& move, const Json& in) {
    if (Elements(in, "dir").empty()) return;
    move.dirX = ToInt(At(in, "dir[0]"));
    move.dirY = ToInt(At(in, "dir[1]"));
}

bool MeetsPirate(const Json& in) {
    const bool meets = Has(in, "pirate");
    Log::Debug(meets ? "_pirate != null" : "_pirate == null");
    return meets;
}

}  // namespace

// A third argument to Field is the wire key where it differs from the member's name: totalGain is
// read from "totalChip". Two values are called "leftSeconds" on the wire, the board's and the
// pirate's, and the second goes to huntingLeftSeconds so that it doesn't overwrite the first.
void MsgRarevuvMap::Describe(Fields<MsgRarevuvMap>& f) {
    f.In("result")
        .Field("gameId", &MsgRarevuvMap::gameId)
        .Wide("userId", &MsgRarevuvMap::userId)
        .In("result.res")
        .Field("level", &MsgRarevuvMap::level)
        .Field("mission", &MsgRarevuvMap::mission)
        .Field("pos", &MsgRarevuvMap::pos)
        .Computed("score", &MsgRarevuvMap::score, [](const Json& in) { return static_cast<float>(Int(in, "score")); })
        .Field("totalGain", &MsgRarevuvMap::totalGain, "totalChip")
        .Field("leftSeconds", &MsgRarevuvMap::leftSeconds)
        .Field("levelGains", &MsgRarevuvMap::levelGains, "chips")
        .Field("nodes", &MsgRarevuvMap::nodes, "map")
        .Computed("isPirate", &MsgRarevuvMap::isPirate, StandsOnPirate)
        .InOptional("result.res.pirate")
        .Computed("isOver", &MsgRarevuvMap::isOver, [](const Json& pirate) { return Bool(pirate, "isOver"); })
        .Field("totalBlood", &MsgRarevuvMap::totalBlood)
        .Field("startTs", &MsgRarevuvMap::startTs)
        .Field("hurt", &MsgRarevuvMap::hurt)
        .Field("hitTimes", &MsgRarevuvMap::hitTimes)
        .Field("type", &MsgRarevuvMap::type)
        .Field("round", &MsgRarevuvMap::round)
        .Field("huntingLeftSeconds", &MsgRarevuvMap::huntingLeftSeconds, "leftSeconds")
        .Optional("pirateItems", &MsgRarevuvMap::pirateItems, "killRewards", ItemLine<RewardId::FromConfig>);
}

// A code other than 0 ends the reading before the move itself. No key is read for dirX and dirY;
// ReadDirection fills them from one array. MeetsPirate has to run while the chain is still in
// "result.res", because one step further down it would look for "pirate" inside the pirate.
void MsgRarevuvMove::Describe(Fields<MsgRarevuvMove>& f) {
    f.In("result")
        .Field("gameId", &MsgRarevuvMove::gameId)
        .Wide("userId", &MsgRarevuvMove::userId)
        .Field("code", &MsgRarevuvMove::code)
        .StopUnlessZero(&MsgRarevuvMove::code)
        .In("result.res")
        .Field("nextPos", &MsgRarevuvMove::nextPos)
        .Field("moveType", &MsgRarevuvMove::moveType)
        .Unread("dirX", &MsgRarevuvMove::dirX)
        .Unread("dirY", &MsgRarevuvMove::dirY)
        .Then(ReadDirection)
        .Optional("items", &MsgRarevuvMove::items, "rewards", ItemLine<RewardId::FromConfig>)
        .Computed("isPirate", &MsgRarevuvMove::isPirate, MeetsPirate)
        .InOptional("result.res.pirate")
        .Field("isOver", &MsgRarevuvMove::isOver)
        .Field("totalBlood", &MsgRarevuvMove::totalBlood)
        .Field("startTs", &MsgRarevuvMove::startTs)
        .Field("hurt", &MsgRarevuvMove::hurt)
        .Field("hitTimes", &MsgRarevuvMove::hitTimes)
        .Field("type", &MsgRarevuvMove::type)
        .Field("round", &MsgRarevuvMove::round)
        .Field("leftSeconds", &MsgRarevuvMove::leftSeconds)
        .Optional("pirateItems", &MsgRarevuvMove::pirateItems, "killRewards", ItemLine<RewardId::FromConfig>);
}

// Nothing stops at a code other than 0 here, so the chain goes on to "result.res" whatever the
// code is.
void MsgRarevuvHuntingAttack::Describe(Fields<MsgRarevuvHuntingAttack>& f) {
    f.In("result")
        .Field("gameId", &MsgRarevuvHuntingAttack::gameId)
        .Wide("userId", &MsgRarevuvHuntingAttack::userId)
        .Field("code", &MsgRarevuvHuntingAttack::code)
        .In("result.res")
        .Field("leftBlood", &MsgRarevuvHuntingAttack::leftBlood)
        .Field("attackType", &MsgRarevuvHuntingAttack::attackType)
        .Field("hitValue", &MsgRarevuvHuntingAttack::hitValue)
        .Field("isDouble", &MsgRarevuvHuntingAttack::isDouble)
        .Optional("items", &MsgRarevuvHuntingAttack::items, "rewards", ItemLine<RewardId::FromConfig>);
}

// The chain stays in "result" and reaches the rewards by the path "res.rewards". With a code other
// than 0, items stays empty.
void MsgRarevuvGetDailyReward::Describe(Fields<MsgRarevuvGetDailyReward>& f) {
    f.In("result")
        .Field("code", &MsgRarevuvGetDailyReward::code)
        .StopUnlessZero(&MsgRarevuvGetDailyReward::code)
        .Optional("items", &MsgRarevuvGetDailyReward::items, "res.rewards", ItemLine<RewardId::FromConfig>);
}

void MsgRarevuvNotifyDailyReward::Describe(Fields<MsgRarevuvNotifyDailyReward>& f) {
    f.In("result")
        .Field("gameId", &MsgRarevuvNotifyDailyReward::gameId)
        .Wide("userId", &MsgRarevuvNotifyDailyReward::userId)
        .In("result.res")
        .Field("totalCount", &MsgRarevuvNotifyDailyReward::totalCount)
        .Field("dayUseCount", &MsgRarevuvNotifyDailyReward::dayUseCount)
        .Field("leftSeconds", &MsgRarevuvNotifyDailyReward::leftSeconds, "dayLeftSeconds")
        .Field("recvFlag", &MsgRarevuvNotifyDailyReward::recvFlag)
        .Optional("items", &MsgRarevuvNotifyDailyReward::items, "rewards", ItemLine<RewardId::FromConfig>);
}

// Without "rewards" the reading ends, and itemCount 0 and isGetReward false remain. Otherwise the
// first reward's count alone is taken, and isGetReward follows from it, so it must stay after
// itemCount: a count of 3 gives true, 0 gives false.
void MsgRarevuvNotifyItem::Describe(Fields<MsgRarevuvNotifyItem>& f) {
    f.In("result")
        .Field("gameId", &MsgRarevuvNotifyItem::gameId)
        .Wide("userId", &MsgRarevuvNotifyItem::userId)
        .In("result.res")
        .Field("fishId", &MsgRarevuvNotifyItem::fishId)
        .Field("itemTotalCount", &MsgRarevuvNotifyItem::itemTotalCount, "compassCount")
        .Field("isShowTip", &MsgRarevuvNotifyItem::isShowTip)
        .StopIf([](const MsgRarevuvNotifyItem&, const Json& in) { return !Has(in, "rewards"); })
        .Field("itemCount", &MsgRarevuvNotifyItem::itemCount, "rewards[0].count")
        .Computed("isGetReward", &MsgRarevuvNotifyItem::isGetReward,
                  [](const MsgRarevuvNotifyItem& record, const Json&) { return record.itemCount != 0; });
}

// A key that another record already has makes AddKeys throw while the table is built.
void AddRarevuvRecords(RecordTable& table) {
    table.Add<MsgRarevuvMap>({"game_get_pirate_mission"});
    table.Add<MsgRarevuvMove>({"game_pirate_move"});
    table.Add<MsgRarevuvHuntingAttack>({"game_attack_pirate"});
    table.Add<MsgRarevuvGetDailyReward>({"game_get_pirate_daily_reward"});
    table.Add<MsgRarevuvNotifyDailyReward>({"game_notify_pirate_daily_reward"});
    table.Add<MsgRarevuvNotifyItem>({"game_notify_pirate_info"});
}

}  // namespace Fish
