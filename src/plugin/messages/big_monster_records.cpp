/*
 * Maps the JSON of the big monster messages onto their structs. A `Describe` pairs members with
 * keys under the path set by `In`, and `AddBigMonsterRecords` enters the types in the table
 * together with the commands that carry them. Where the JSON doesn't match a member one to one, a
 * helper at the top converts it: summing rewards, unwrapping a name or keeping the order of keys.
 * Some helpers use members of the record that is being filled, so the order of the entries in
 * those `Describe` methods matters.
 */
#include "plugin/messages/big_monster_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Adds up `_rewards` by item id and ignores the JSON, so `_rewards` has to be filled first. Lines
// of 100 and 50 for item 5 and 1 for item 7 give 150 for item 5 and 1 for item 7. No lines give an
// empty map.
OrderedMap<int, int64_t> RewardTotals(const MsgBigMonsterLoseHp& record, const Json&) {
    OrderedMap<int, int64_t> totals;
    // The same item may stand on several lines. The sum goes through `CheckedSum` because signed
    // overflow in a plain `+` would be undefined behaviour.
    for (const MsgCommonItem& line : record._rewards)
        totals[line.itemId] = CheckedSum(totals[line.itemId], line.itemCount);
    return totals;
}

/// The name comes inside an array on the days that have a catcher.
std::string CatcherName(const MsgBigMonsterRankInfo::RankInfo& day, const Json& in) {
    // Without a catcher the key is read as a plain string. The test uses `catchUserId` of the
    // record itself, so that member must already have been read.
    if (day.catchUserId == 0) return MsgBase::String(in, "catchUserName");
    // With a catcher the name is the first element of the array; further elements are ignored, and
    // an empty array gives an empty name.
    const std::vector<Json>& names = Elements(in, "catchUserName");
    return names.empty() ? std::string() : TextOf(names.front());
}

// Returns just the keys of an object, in the order in which `Members` yields them. It complements
// a `std::map` read from the same object, which sorts its keys: days sent as "9", "10" would be
// walked as "10", "9" in the map.
std::vector<std::string> MemberNames(const Json& object) {
    std::vector<std::string> names;
    for (const Json::Member& member : Members(object)) names.push_back(member.key);
    return names;
}

}  // namespace

// `stageHpInfo` is the one entry declared `Optional` here; `MsgBigMonsterStart` takes the same key
// as an ordinary field.
void MsgBigMonsterTableInfo::Describe(Fields<MsgBigMonsterTableInfo>& f) {
    f.In("result")
        .Field("bigNianOpen", &MsgBigMonsterTableInfo::bigNianOpen)
        .Field("bigNianStat", &MsgBigMonsterTableInfo::bigNianStat)
        .Field("bigNianLeftTs", &MsgBigMonsterTableInfo::bigNianLeftTs)
        .Field("bigNianVersion", &MsgBigMonsterTableInfo::bigNianVersion)
        .Field("bigNianHp", &MsgBigMonsterTableInfo::bigNianHp)
        .Optional("stageHpInfo", &MsgBigMonsterTableInfo::stageHpInfo);
}

void MsgBigMonsterInfo::Describe(Fields<MsgBigMonsterInfo>& f) {
    f.In("result")
        .Wide("userId", &MsgBigMonsterInfo::userId)
        .Field("gameId", &MsgBigMonsterInfo::gameId)
        .Field("code", &MsgBigMonsterInfo::code)
        .Field("startDate", &MsgBigMonsterInfo::startDate)
        .Field("endDate", &MsgBigMonsterInfo::endDate)
        .Field("dayList", &MsgBigMonsterInfo::dayList);
}

void MsgBigMonsterReady::Describe(Fields<MsgBigMonsterReady>& f) {
    f.In("result")
        .Wide("userId", &MsgBigMonsterReady::userId)
        .Field("gameId", &MsgBigMonsterReady::gameId)
        .Field("leftTs", &MsgBigMonsterReady::leftTs)
        .Field("bigNianVersion", &MsgBigMonsterReady::bigNianVersion);
}

void MsgBigMonsterStart::Describe(Fields<MsgBigMonsterStart>& f) {
    f.In("result")
        .Field("leftTs", &MsgBigMonsterStart::leftTs)
        .Field("gameId", &MsgBigMonsterStart::gameId)
        .Field("stageHpInfo", &MsgBigMonsterStart::stageHpInfo);
}

void MsgBigMonsterCoHp::Describe(Fields<MsgBigMonsterCoHp>& f) {
    f.In("result").Field("currentHp", &MsgBigMonsterCoHp::currentHp).Field("gameId", &MsgBigMonsterCoHp::gameId);
}

// The key "rewards" feeds `_rewards`, line by line through the id rule `RewardId::MonsterHit`. The
// member called `rewards` is then computed from `_rewards`, so its entry must stay below that one;
// placed above, it would sum an empty list.
void MsgBigMonsterLoseHp::Describe(Fields<MsgBigMonsterLoseHp>& f) {
    f.In("result")
        .Field("gameId", &MsgBigMonsterLoseHp::gameId)
        .Field("catchUserId", &MsgBigMonsterLoseHp::catchUserId)
        .Wide("lose", &MsgBigMonsterLoseHp::lose)
        .Field("fishId", &MsgBigMonsterLoseHp::fishId)
        .Field("leftHp", &MsgBigMonsterLoseHp::leftHp)
        .Field("_rewards", &MsgBigMonsterLoseHp::_rewards, "rewards", ItemLine<RewardId::MonsterHit>)
        .Computed("rewards", &MsgBigMonsterLoseHp::rewards, RewardTotals);
}

void MsgBigMonsterNearEnd::Describe(Fields<MsgBigMonsterNearEnd>& f) {
    f.In("result").Wide("userId", &MsgBigMonsterNearEnd::userId).Field("gameId", &MsgBigMonsterNearEnd::gameId);
}

// Sets no path with `In`, because it describes one element of the "rank" array and its keys are
// relative to that element.
void BigMonsterEndRanking::RankStruct::Describe(Fields<RankStruct>& f) {
    f.Field("userName", &RankStruct::userName)
        .Field("userIcon", &RankStruct::userIcon)
        .Field("vip_level", &RankStruct::vip_level)
        .Wide("userId", &RankStruct::userId)
        .Wide("damage", &RankStruct::damage);
}

// Also relative to its parent: it is read from the "rankInfo" object of `MsgBigMonsterEnd`. The
// array arrives as "rank" but is kept as `rankList`.
void BigMonsterEndRanking::Describe(Fields<BigMonsterEndRanking>& f) {
    f.Wide("catchUserId", &BigMonsterEndRanking::catchUserId)
        .Field("catchUserVipLevel", &BigMonsterEndRanking::catchUserVipLevel)
        .Field("catchUserName", &BigMonsterEndRanking::catchUserName)
        .Field("rankList", &BigMonsterEndRanking::rankList, "rank");
}

// `catchUserId` exists twice in this message: once directly under "result" and once inside
// `rankInfo`. They are read from separate keys, and nothing here compares them.
void MsgBigMonsterEnd::Describe(Fields<MsgBigMonsterEnd>& f) {
    f.In("result")
        .Field("fishId", &MsgBigMonsterEnd::fishId)
        .Field("gameId", &MsgBigMonsterEnd::gameId)
        .Field("hasShareBuff", &MsgBigMonsterEnd::hasShareBuff)
        .Wide("mineDamage", &MsgBigMonsterEnd::mineDamage)
        .Field("nextTs", &MsgBigMonsterEnd::nextTs)
        .Field("startDate", &MsgBigMonsterEnd::startDate)
        .Field("endDate", &MsgBigMonsterEnd::endDate)
        .Wide("catchUserId", &MsgBigMonsterEnd::catchUserId)
        .Field("rankInfo", &MsgBigMonsterEnd::rankInfo);
}

// The ids in these lines follow another rule than those of a monster hit, hence `ColonOneOrConfig`
// as the template argument and not `MonsterHit`.
void MsgBigMonsterGetReward::Describe(Fields<MsgBigMonsterGetReward>& f) {
    f.In("result")
        .Wide("userId", &MsgBigMonsterGetReward::userId)
        .Field("code", &MsgBigMonsterGetReward::code)
        .Field("rewards", &MsgBigMonsterGetReward::rewards, GiftLine<RewardId::ColonOneOrConfig>);
}

void MsgBigMonsterRankInfo::RankInfo::RankData::Describe(Fields<RankData>& f) {
    f.Field("userName", &RankData::userName)
        .Field("userIcon", &RankData::userIcon)
        .Field("vip_level", &RankData::vip_level)
        .Wide("userId", &RankData::userId)
        .Wide("damage", &RankData::damage)
        .Field("hasShareBuff", &RankData::hasShareBuff);
}

// `catchUserId` must stay above `catchUserName`, since `CatcherName` looks at it to choose between
// a string and an array. Read later, it would still be 0 and the array would be treated as a
// string.
void MsgBigMonsterRankInfo::RankInfo::Describe(Fields<RankInfo>& f) {
    f.Wide("catchUserId", &RankInfo::catchUserId)
        .Field("catchUserVipLevel", &RankInfo::catchUserVipLevel)
        .Computed("catchUserName", &RankInfo::catchUserName, CatcherName)
        .Field("ranks", &RankInfo::ranks, "rank");
}

// "rankInfo" is read twice: once as a map from day to ranking, once as the list of its keys. To
// show the days as sent, walk `_bigMonsterRanksKey` and look each one up in `bigMonsterRanks`.
void MsgBigMonsterRankInfo::Describe(Fields<MsgBigMonsterRankInfo>& f) {
    f.In("result")
        .Wide("userId", &MsgBigMonsterRankInfo::userId)
        .Field("gameId", &MsgBigMonsterRankInfo::gameId)
        .Field("bigMonsterRanks", &MsgBigMonsterRankInfo::bigMonsterRanks, "rankInfo")
        .Field("_bigMonsterRanksKey", &MsgBigMonsterRankInfo::_bigMonsterRanksKey, "rankInfo", MemberNames);
}

void MsgGameBigNianDead::Describe(Fields<MsgGameBigNianDead>& f) {
    f.In("result").Field("fishId", &MsgGameBigNianDead::fishId).Field("seatId", &MsgGameBigNianDead::seatId);
}

void MsgGameBigNianEnd::Describe(Fields<MsgGameBigNianEnd>& f) {
    f.In("result").Field("fishId", &MsgGameBigNianEnd::fishId);
}

// `rewards` is declared `Unread`, so it isn't filled from the message and stays an empty optional
// until other code sets it.
void MsgGameBigNianLoseHp::Describe(Fields<MsgGameBigNianLoseHp>& f) {
    f.In("result")
        .Field("fishId", &MsgGameBigNianLoseHp::fishId)
        .Unread("rewards", &MsgGameBigNianLoseHp::rewards)
        .Wide("catchUserId", &MsgGameBigNianLoseHp::catchUserId)
        .Field("lose", &MsgGameBigNianLoseHp::lose);
}

void MsgSmallNianEnd::Describe(Fields<MsgSmallNianEnd>& f) {
    f.In("result").Field("gameId", &MsgSmallNianEnd::gameId).Field("code", &MsgSmallNianEnd::code);
}

// Enters the types of this group in the table. The strings are the command names on the wire and
// must match them exactly; a type may have several names or none.
void AddBigMonsterRecords(RecordTable& table) {
    table.Add<MsgBigMonsterTableInfo>({"bigNianInfo"});
    table.Add<MsgBigMonsterInfo>({"game_get_bigNianInfo"});
    table.Add<MsgBigMonsterReady>({"game_big_nian_ready"});
    table.Add<MsgBigMonsterStart>({"game_big_nian_start"});
    table.Add<MsgBigMonsterCoHp>({"game_big_nian_co_hp"});
    table.Add<MsgBigMonsterLoseHp>({"game_big_nian_lose_hp"});
    table.Add<MsgBigMonsterNearEnd>({"game_big_nian_near_end"});
    // Both commands fill the same struct, so a handler can't tell from the type alone whether the
    // monster was killed or left.
    table.Add<MsgBigMonsterEnd>({"game_big_nian_end", "game_big_nian_dead"});
    table.Add<MsgBigMonsterGetReward>({"game_server_big_nian_get_reward"});
    table.Add<MsgBigMonsterRankInfo>({"game_big_nian_rank_info"});
    // This type and the three after it are added without a command, so no incoming name leads to
    // them through this table entry.
    table.Add<MsgBigMonsterDead>();
    table.Add<MsgGameBigNianDead>();
    table.Add<MsgGameBigNianEnd>();
    table.Add<MsgGameBigNianLoseHp>();
    table.Add<MsgSmallNianEnd>({"smallNian_smallNianEnd"});
}

}  // namespace Fish
