#include "plugin/messages/new_year_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

std::map<int, int> PairMap(const Json& pairs) {
    std::map<int, int> map;
    for (const Json& pair : Elements(pairs)) AddOnce(map, ToInt(Element(pair, 0)), ToInt(Element(pair, 1)));
    return map;
}

}  // namespace

void MsgNewYearState::DeadAward::Describe(Fields<DeadAward>& f) {
    f.Field("count", &DeadAward::count).Field("name", &DeadAward::name);
}

void MsgNewYearState::Describe(Fields<MsgNewYearState>& f) {
    f.In("result")
        .Field("gameId", &MsgNewYearState::gameId)
        .Wide("userId", &MsgNewYearState::userId)
        .Field("action", &MsgNewYearState::action)
        .Field("reason", &MsgNewYearState::reason)
        .Field("small_firecrackers", &MsgNewYearState::small_firecrackers)
        .Field("big_firecrackers", &MsgNewYearState::big_firecrackers)
        .Field("can_get_sfirecracker", &MsgNewYearState::can_get_sfirecracker)
        .Field("can_get_bfirecracker", &MsgNewYearState::can_get_bfirecracker)
        .Field("nian_type", &MsgNewYearState::nian_type)
        .Field("nian_hp", &MsgNewYearState::nian_hp)
        .Field("nian_full_hp", &MsgNewYearState::nian_full_hp)
        .Optional("dead_award", &MsgNewYearState::dead_award);
}

void MsgNewYearBattle::Describe(Fields<MsgNewYearBattle>& f) {
    f.Base<MsgNewYearState>()
        .In("result")
        .Field("isReceived", &MsgNewYearBattle::isReceived)
        .Field("is_last_day", &MsgNewYearBattle::is_last_day)
        .Field("isUndead", &MsgNewYearBattle::isUndead)
        .Field("vipPrivilege", &MsgNewYearBattle::vipPrivilege, ParsedInt)
        .Field("fishDrop", &MsgNewYearBattle::fishDrop, ParsedInt);
}

void MsgNewYearHitNian::Describe(Fields<MsgNewYearHitNian>& f) {
    // A refused strike carries its reason and nothing else.
    f.Base<MsgNewYearState>()
        .In("result")
        .StopUnlessZero(&MsgNewYearHitNian::reason)
        .Field("changed", &MsgNewYearHitNian::changed)
        .Field("damage", &MsgNewYearHitNian::damage)
        .Field("cost_diamond", &MsgNewYearHitNian::cost_diamond)
        .Field("isOver", &MsgNewYearHitNian::isOver)
        .Field("rwx", &MsgNewYearHitNian::rwx, GiftLine<RewardId::FromConfig>)
        .Computed("artifactAddition", &MsgNewYearHitNian::artifactAddition, ArtifactBonus);
}

void MsgGetFireCracker::Describe(Fields<MsgGetFireCracker>& f) {
    f.In("result")
        .Field("gameId", &MsgGetFireCracker::gameId)
        .Wide("userId", &MsgGetFireCracker::userId)
        .Field("reason", &MsgGetFireCracker::reason)
        .Field("small_firecrackers", &MsgGetFireCracker::small_firecrackers)
        .Field("big_firecrackers", &MsgGetFireCracker::big_firecrackers)
        .Field("small_inc", &MsgGetFireCracker::small_inc)
        .Field("big_inc", &MsgGetFireCracker::big_inc)
        .Field("action", &MsgGetFireCracker::action);
}

void MsgSeckillingRank::MyselfClass::Describe(Fields<MyselfClass>& f) {
    f.Field("score", &MyselfClass::score).Field("rank", &MyselfClass::rank);
}

void MsgSeckillingRank::RankDataClass::DetailClass::Describe(Fields<DetailClass>& f) {
    f.Field("rankValue", &DetailClass::rankValue)
        .Field("name", &DetailClass::name)
        .Field("vip", &DetailClass::vip)
        .Field("headUrl", &DetailClass::headUrl);
}

void MsgSeckillingRank::RankDataClass::Describe(Fields<RankDataClass>& f) {
    f.Wide("userId", &RankDataClass::userId)
        .Field("rank", &RankDataClass::rank)
        .Field("detail", &RankDataClass::detail);
}

void MsgSeckillingRank::RankRewardClass::Describe(Fields<RankRewardClass>& f) {
    f.Field("count", &RankRewardClass::count).Field("name", &RankRewardClass::name);
}

void MsgSeckillingRank::Describe(Fields<MsgSeckillingRank>& f) {
    f.In("result")
        .Field("gameId", &MsgSeckillingRank::gameId)
        .Wide("userId", &MsgSeckillingRank::userId)
        .Field("reason", &MsgSeckillingRank::reason)
        .Field("action", &MsgSeckillingRank::action)
        .Field("myself", &MsgSeckillingRank::myself, "tabs[0].myself")
        .Field("rankDatas", &MsgSeckillingRank::rankDatas, "tabs[1].rankDatas")
        .Field("rankRewardForClientShow", &MsgSeckillingRank::rankRewardForClientShow,
               "tabs[2].rankRewardForClientShow");
}

void MsgHeroRankData::ResClass::UserInfoClass::Describe(Fields<UserInfoClass>& f) {
    f.Wide("uid", &UserInfoClass::uid).Field("score", &UserInfoClass::score).Field("un", &UserInfoClass::un);
}

void MsgHeroRankData::ResClass::RewardInfoClass::Describe(Fields<RewardInfoClass>& f) {
    f.Field("count", &RewardInfoClass::count)
        .Field("name", &RewardInfoClass::name)
        .Field("textName", &RewardInfoClass::textName);
}

void MsgHeroRankData::ResClass::Describe(Fields<ResClass>& f) {
    f.Field("ownRank", &ResClass::ownRank)
        .Field("ownScore", &ResClass::ownScore)
        .Field("nowTs", &ResClass::nowTs)
        .Field("nowRanks", &ResClass::nowRanks)
        .Field("ysRanks", &ResClass::ysRanks)
        .Field("everydaySuperRewardForClientShow", &ResClass::everydaySuperRewardForClientShow);
}

void MsgHeroRankData::Describe(Fields<MsgHeroRankData>& f) {
    f.In("result")
        .Field("gameId", &MsgHeroRankData::gameId)
        .Wide("userId", &MsgHeroRankData::userId)
        .Field("action", &MsgHeroRankData::action)
        .Field("res", &MsgHeroRankData::res);
}

void MsgNewYearRechargeReward::Info1::Info2::Describe(Fields<Info2>& f) {
    f.Unread("rechargeSum", &Info2::rechargeSum)
        .Field("startTime", &Info2::startTime)
        .Field("endTime", &Info2::endTime);
}

void MsgNewYearRechargeReward::Info1::Describe(Fields<Info1>& f) {
    f.Field("Id", &Info1::Id).Field("isOpen", &Info1::isOpen, "isopen");
}

void MsgNewYearRechargeReward::Describe(Fields<MsgNewYearRechargeReward>& f) {
    f.In("result")
        .Field("gameId", &MsgNewYearRechargeReward::gameId)
        .Field("code", &MsgNewYearRechargeReward::code)
        .Wide("userId", &MsgNewYearRechargeReward::userId)
        .Unread("rewardCharge", &MsgNewYearRechargeReward::rewardCharge)
        .Field("info1", &MsgNewYearRechargeReward::info1, "info")
        .Field("info2", &MsgNewYearRechargeReward::info2, "info.info")
        .Field("tokenInfo", &MsgNewYearRechargeReward::tokenInfo, "info.info")
        .Field("infos", &MsgNewYearRechargeReward::infos, "info.info.gotReward", PairMap)
        .Field("rewards", &MsgNewYearRechargeReward::rewards, "reward", CountsByItem<RewardId::CurrencyOrColonOne>);
}

void AddNewYearRecords(RecordTable& table) {
    table.Add<MsgNewYearState>();
    table.Add<MsgNewYearBattle>({"game_enterCNYDefend"});
    table.Add<MsgNewYearHitNian>({"game_hitNian"});
    table.Add<MsgGetFireCracker>({"game_getFirecracker"});
    table.Add<MsgSeckillingRank>({"game_getCNYRank"});
    table.Add<MsgHeroRankData>({"game_getCNYSingleDamageRank"});
    table.Add<MsgNewYearRechargeReward>({"game_new_year_recharge_reward"});
}

}  // namespace Fish
