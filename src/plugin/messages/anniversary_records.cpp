/*
 * Turns the replies of the anniversary lottery into records: its period and prizes, egg purchases,
 * draws and the ranking. The outer Describe methods start at "result" and hand nested objects to
 * the Describe of the nested type, so a change of shape is made at the level where the key sits.
 * Two messages wrap their main object in a map with a single fixed key. AddAnniversaryRecords
 * links the message names to the types.
 */
#include "plugin/messages/anniversary_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Filters the reward lines before they are counted. A line named "item:7" is copied into a new
// array and one named "coin" is left out, so the id conversion sees only names with the "item:"
// prefix. The test is case-sensitive and includes the colon.
OrderedMap<int, int> ItemsOnly(const Json& lines) {
    Json items = Json::Array();
    for (const Json& line : Elements(lines)) {
        if (MsgBase::String(line, "name").starts_with("item:")) items.Add(line);
    }
    return CountsByItem<RewardId::AfterColonOne>(items);
}

}  // namespace

// Also describes the prizes of MsgSecondAnniversaryLotteryReward, which reuses this type as
// ResReward. A key changed here changes both messages.
void MsgSecondAnniversaryLotteryInfo::ActivityInfo::LotteryRewardInfo::Item::Describe(Fields<Item>& f) {
    f.Field("count", &Item::count).Field("http_id", &Item::http_id).Field("name", &Item::name);
}

void MsgSecondAnniversaryLotteryInfo::ActivityInfo::LotteryRewardInfo::Describe(Fields<LotteryRewardInfo>& f) {
    f.Field("points", &LotteryRewardInfo::points).Field("item", &LotteryRewardInfo::item);
}

void MsgSecondAnniversaryLotteryInfo::ActivityInfo::Describe(Fields<ActivityInfo>& f) {
    // ParsedInt is applied to the values of lottery_count_info, one by one; the keys of the map
    // stay text.
    f.Field("start_time", &ActivityInfo::start_time)
        .Field("end_time", &ActivityInfo::end_time)
        .Field("lottery_count_info", &ActivityInfo::lottery_count_info, ParsedInt)
        .Field("lottery_rewards_info", &ActivityInfo::lottery_rewards_info);
}

void MsgSecondAnniversaryLotteryInfo::Describe(Fields<MsgSecondAnniversaryLotteryInfo>& f) {
    // Computed gives its function the whole "result" object, which is why the key is named again
    // inside. SoleEntry returns a map with that key, so the activity is found at
    // activity_info["activity_info"].
    f.In("result")
        .Field("action", &MsgSecondAnniversaryLotteryInfo::action)
        .Wide("userId", &MsgSecondAnniversaryLotteryInfo::userId)
        .Field("gameId", &MsgSecondAnniversaryLotteryInfo::gameId)
        .Computed("activity_info", &MsgSecondAnniversaryLotteryInfo::activity_info,
                  [](const Json& in) { return SoleEntry<ActivityInfo>(in, "activity_info"); });
}

void MsgSecondAnniversaryLotteryBuyEgg::ResClass::Describe(Fields<ResClass>& f) {
    f.Field("eggCount", &ResClass::eggCount).Field("rewards", &ResClass::rewards, ItemsOnly);
}

void MsgSecondAnniversaryLotteryBuyEgg::Describe(Fields<MsgSecondAnniversaryLotteryBuyEgg>& f) {
    // code must be read before StopUnlessZero, which tests it. With code 0 the chain goes on to
    // res; with code 3, say, it ends and res keeps its defaults: eggCount 0 and no rewards.
    f.In("result")
        .Field("action", &MsgSecondAnniversaryLotteryBuyEgg::action)
        .Wide("userId", &MsgSecondAnniversaryLotteryBuyEgg::userId)
        .Field("gameId", &MsgSecondAnniversaryLotteryBuyEgg::gameId)
        .Unread("buyCount", &MsgSecondAnniversaryLotteryBuyEgg::buyCount)
        .Field("code", &MsgSecondAnniversaryLotteryBuyEgg::code)
        .StopUnlessZero(&MsgSecondAnniversaryLotteryBuyEgg::code)
        .Field("res", &MsgSecondAnniversaryLotteryBuyEgg::res);
}

void MsgSecondAnniversaryLotteryReward::Describe(Fields<MsgSecondAnniversaryLotteryReward>& f) {
    // Nothing stops the chain after res_code, unlike code in the egg purchase, so the order and
    // the prizes are read whatever its value. A handler has to look at res_code itself.
    f.In("result")
        .Field("action", &MsgSecondAnniversaryLotteryReward::action)
        .Wide("userId", &MsgSecondAnniversaryLotteryReward::userId)
        .Field("gameId", &MsgSecondAnniversaryLotteryReward::gameId)
        .Field("res_code", &MsgSecondAnniversaryLotteryReward::res_code)
        .Field("lottery_type", &MsgSecondAnniversaryLotteryReward::lottery_type)
        .Field("res_order", &MsgSecondAnniversaryLotteryReward::res_order, ParsedInt)
        .Field("res_reward", &MsgSecondAnniversaryLotteryReward::res_reward);
}

void MsgSecondAnniversaryLotteryRanking::RankInfo::Rank_Info::Describe(Fields<Rank_Info>& f) {
    // Used both for the rows of the ranking and for the player's own row, which is the same type
    // under the alias MyRankInfo.
    f.Field("rank", &Rank_Info::rank)
        .Field("user_name", &Rank_Info::user_name)
        .Field("head_url", &Rank_Info::head_url)
        .Field("vip_level", &Rank_Info::vip_level)
        .Field("rank_score", &Rank_Info::rank_score)
        .Field("rank_reward", &Rank_Info::rank_reward);
}

void MsgSecondAnniversaryLotteryRanking::RankInfo::Describe(Fields<RankInfo>& f) {
    // The player's own row may be missing. SoleEntryIfAny then leaves the map empty, where
    // SoleEntry is used for entries that are expected, so look the key up with find rather than
    // at.
    f.Field("rank_info", &RankInfo::rank_info).Computed("my_rank_info", &RankInfo::my_rank_info, [](const Json& in) {
        return SoleEntryIfAny<MyRankInfo>(in, "my_rank_info");
    });
}

void MsgSecondAnniversaryLotteryRanking::Describe(Fields<MsgSecondAnniversaryLotteryRanking>& f) {
    f.In("result")
        .Field("action", &MsgSecondAnniversaryLotteryRanking::action)
        .Wide("userId", &MsgSecondAnniversaryLotteryRanking::userId)
        .Field("gameId", &MsgSecondAnniversaryLotteryRanking::gameId)
        .Computed("rankInfo", &MsgSecondAnniversaryLotteryRanking::rankInfo,
                  [](const Json& in) { return SoleEntry<RankInfo>(in, "rankInfo"); });
}

void AddAnniversaryRecords(RecordTable& table) {
    // The names in braces are the message names as sent; they must match exactly, and some differ
    // in wording from the type, as "buy_egg" does here.
    table.Add<MsgSecondAnniversaryLotteryInfo>({"game_second_anniversary_lottery_info"});
    table.Add<MsgSecondAnniversaryLotteryBuyEgg>({"game_second_anniversary_buy_egg"});
    table.Add<MsgSecondAnniversaryLotteryReward>({"game_second_anniversary_lottery_reward"});
    table.Add<MsgSecondAnniversaryLotteryRanking>({"game_second_anniversary_lottery_ranking"});
}

}  // namespace Fish
