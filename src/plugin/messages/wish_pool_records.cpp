/*
 * Maps five server replies about the wish pool onto message structs, naming the JSON key behind
 * each field. The Describe functions hold the mapping: In picks the JSON object that the fields
 * after it are read from, and Computed fills a field through one of the helpers at the top. Those
 * helpers turn reward lists into counts by item id and give an unset optional when the result is
 * empty. AddWishPoolRecords adds the five types to the record table.
 */
#include "plugin/messages/wish_pool_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

using Counts = OrderedMap<int, int>;

// An optional made here holds at least one element whenever it is set, so a reader needs no second
// test for emptiness.
template <class Content>
std::optional<Content> UnlessEmpty(Content content) {
    return content.empty() ? std::nullopt : std::optional(std::move(content));
}

std::optional<std::vector<int>> WeekStates(const Json& in) {
    return UnlessEmpty(ReadAs<std::vector<int>>(At(in, "week_lottery_reward_states")));
}

/// The "count" of a card is its id.
MsgGiftItem DrawnReward(const Json& line) {
    // A line named "card_book" with count 1203 gives one piece of item 1203, not 1203 pieces.
    if (MsgBase::String(line, "name") == "card_book") return {MsgBase::Int(line, "count"), 1};
    return GiftLine<RewardId::CurrencyOrFourDigits>(line);
}

// Any name but the wishing coin's falls through to raw crystal, so this rule yields an id for an
// unknown name too.
int CoinOrRawCrystal(std::string_view name) {
    constexpr int kWishingCoin = 3500;
    return name == "user:wishing_coin" ? kWishingCoin : ItemId::CRYSTAL_RAW;
}

// The rule is a template argument, so each instantiation is a plain function of the JSON object,
// the form that Computed is given.
template <RewardId::Rule rule>
std::optional<Counts> CountsIfAny(const Json& result) {
    return UnlessEmpty(CountsByItem<rule>(At(result, "res")));
}

/// Items come singly, whatever their count says.
std::optional<Counts> WeekRewards(const Json& result) {
    Counts rewards;
    for (const Json& line : Elements(result, "rewards")) {
        const std::string name = MsgBase::String(line, "name");
        // Both kinds get their id from the same rule; the currency test only picks the amount.
        // With a count of 500, a currency passes 500 and an item passes 1.
        AddOnce(rewards, RewardId::CurrencyOrFourDigits(name),
                RewardId::Currency(name) ? MsgBase::Int(line, "count") : 1);
    }
    return UnlessEmpty(std::move(rewards));
}

}  // namespace

void MsgWishPoolBaseInfo::Describe(Fields<MsgWishPoolBaseInfo>& f) {
    // In takes the whole path from the root, not a step down from the last one. Moving a field
    // past an In therefore changes the object that it is read from.
    f.In("result")
        .Field("code", &MsgWishPoolBaseInfo::code)
        .Wide("userId", &MsgWishPoolBaseInfo::userId)
        .Field("gameId", &MsgWishPoolBaseInfo::gameId)
        .In("result.info")
        .Field("wishCoinCount", &MsgWishPoolBaseInfo::wishCoinCount, "wishing_coin_count")
        .Field("lotteryEnergy", &MsgWishPoolBaseInfo::lotteryEnergy, "lottery_energy")
        .Field("specifyCardId", &MsgWishPoolBaseInfo::specifyCardId, "specify_card_id")
        .Field("specifyCardOwned", &MsgWishPoolBaseInfo::specifyCardOwned, "specify_card_owned")
        .Field("specifyCardCounter", &MsgWishPoolBaseInfo::specifyCardCounter, "specify_card_counter")
        .In("result.info.week_reward_info")
        .Field("weekEndInterval", &MsgWishPoolBaseInfo::weekEndInterval, "week_end_interval")
        .Field("weekLotteryCount", &MsgWishPoolBaseInfo::weekLotteryCount, "week_lottery_count")
        .Computed("weekLotteryRewardStates", &MsgWishPoolBaseInfo::weekLotteryRewardStates, WeekStates);
}

void MsgWishPoolLottery::Describe(Fields<MsgWishPoolLottery>& f) {
    // The rewards stay a list here, one entry for each line, where the other replies gather theirs
    // into counts by item id.
    f.In("result")
        .Field("code", &MsgWishPoolLottery::code)
        .Wide("userId", &MsgWishPoolLottery::userId)
        .Field("gameId", &MsgWishPoolLottery::gameId)
        .Field("lotteryIndexs", &MsgWishPoolLottery::lotteryIndexs, "reward_index_list")
        .Field("giftItems", &MsgWishPoolLottery::giftItems, "rewards", DrawnReward);
}

void MsgWishPoolCompose::Describe(Fields<MsgWishPoolCompose>& f) {
    f.In("result")
        .Field("code", &MsgWishPoolCompose::code)
        .Wide("userId", &MsgWishPoolCompose::userId)
        .Field("gameId", &MsgWishPoolCompose::gameId)
        .Computed("rewards", &MsgWishPoolCompose::rewards, CountsIfAny<RewardId::CurrencyOrFourDigits>);
}

void MsgWishPoolHuanquCoin::Describe(Fields<MsgWishPoolHuanquCoin>& f) {
    f.In("result")
        .Field("code", &MsgWishPoolHuanquCoin::code)
        .Wide("userId", &MsgWishPoolHuanquCoin::userId)
        .Field("gameId", &MsgWishPoolHuanquCoin::gameId)
        .Computed("huanquRewards", &MsgWishPoolHuanquCoin::huanquRewards, CountsIfAny<CoinOrRawCrystal>);
}

void MsgWishPoolWeekReward::Describe(Fields<MsgWishPoolWeekReward>& f) {
    f.In("result")
        .Field("code", &MsgWishPoolWeekReward::code)
        .Wide("userId", &MsgWishPoolWeekReward::userId)
        .Field("gameId", &MsgWishPoolWeekReward::gameId)
        .Field("rewardId", &MsgWishPoolWeekReward::rewardId, "reward_id")
        .Computed("rewards", &MsgWishPoolWeekReward::rewards, WeekRewards);
}

void AddWishPoolRecords(RecordTable& table) {
    table.Add<MsgWishPoolBaseInfo>();
    table.Add<MsgWishPoolLottery>();
    table.Add<MsgWishPoolCompose>();
    table.Add<MsgWishPoolHuanquCoin>();
    table.Add<MsgWishPoolWeekReward>();
}

}  // namespace Fish
