/*
 * Maps the Christmas egg event's messages to their JSON and turns its rewards into counts by item
 * id. Each message's Describe starts at "result" and hands nested objects to the Describe of their
 * own struct. The two reward messages use the helpers at the top, because their lines name an item
 * in more than one way. AddChristmasRecords ties each type to its message name.
 */
#include "plugin/messages/christmas_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// The "type" decides how "kindId" is read: as a number for an "item", as a currency name for an
// "asset". An asset with kindId "user:chip" gives ItemId::kGold. Another type gives 0.
int EggRewardId(const Json& in) {
    const std::string type = MsgBase::String(in, "type");
    if (type == "item") return RewardId::FromKind(MsgBase::Int(in, "kindId"));
    if (type != "asset") return 0;
    // The event itself names only gold and diamonds; another currency, such as coupons, is the configuration's.
    const std::string name = MsgBase::String(in, "kindId");
    if (name == "user:chip") return ItemId::kGold;
    return name == "user:diamond" ? ItemId::kDiamond : RewardId::FromConfig(name);
}

// Only the first line counts, and further ones are ignored. An empty list gives an empty map,
// which is why the member holds one entry at most.
OrderedMap<int, int> EggReward(const Json& list) {
    OrderedMap<int, int> reward;
    if (!Elements(list).empty()) reward[EggRewardId(list[0])] = MsgBase::Int(list[0], "count");
    return reward;
}

OrderedMap<int, int> LoginReward(const Json& lines) {
    // Unlike an egg's reward, this one may not be empty. The check comes first because the line
    // below takes the first item for granted.
    if (Elements(lines).empty()) throw Error("the login reward is empty");
    return FirstItemCount<RewardId::ColonOneOrConfig>(lines);
}

}  // namespace

void MsgChristmasEggLottery::Describe(Fields<MsgChristmasEggLottery>& f) {
    f.In("result")
        .Wide("userId", &MsgChristmasEggLottery::userId)
        .Field("gameId", &MsgChristmasEggLottery::gameId)
        .Field("code", &MsgChristmasEggLottery::code)
        .Field("eggIndex", &MsgChristmasEggLottery::eggIndex)
        .Field("eggId", &MsgChristmasEggLottery::eggId);
}

// The reward is a plain number in this message, not a list of items as in
// MsgChristmasEggGetReward.
void MsgChristmasEggLevelUp::Describe(Fields<MsgChristmasEggLevelUp>& f) {
    f.In("result")
        .Wide("userId", &MsgChristmasEggLevelUp::userId)
        .Field("gameId", &MsgChristmasEggLevelUp::gameId)
        .Field("code", &MsgChristmasEggLevelUp::code)
        .Field("reward", &MsgChristmasEggLevelUp::reward)
        .Field("eggIndex", &MsgChristmasEggLevelUp::eggIndex);
}

void MsgChristmasEggGetReward::Describe(Fields<MsgChristmasEggGetReward>& f) {
    f.In("result")
        .Field("code", &MsgChristmasEggGetReward::code)
        .Wide("userId", &MsgChristmasEggGetReward::userId)
        .Field("gameId", &MsgChristmasEggGetReward::gameId)
        .Field("eggIndex", &MsgChristmasEggGetReward::eggIndex)
        .Field("rewards", &MsgChristmasEggGetReward::rewards, EggReward);
}

// The reply carries only the outcome; the purchases left are in buyYubiLeftTimes of
// MsgChristmasEggActInfo.
void MsgChristmasBuyYuBi::Describe(Fields<MsgChristmasBuyYuBi>& f) {
    f.In("result")
        .Wide("userId", &MsgChristmasBuyYuBi::userId)
        .Field("gameId", &MsgChristmasBuyYuBi::gameId)
        .Field("code", &MsgChristmasBuyYuBi::code);
}

void MsgChristmasLoginReward::Describe(Fields<MsgChristmasLoginReward>& f) {
    f.In("result")
        .Wide("userId", &MsgChristmasLoginReward::userId)
        .Field("gameId", &MsgChristmasLoginReward::gameId)
        .Field("code", &MsgChristmasLoginReward::code)
        .Field("actId", &MsgChristmasLoginReward::actId)
        .Field("rewards", &MsgChristmasLoginReward::rewards, "reward", LoginReward);
}

// The key here is "id" in lower case, whereas Info1 reads "Id" with a capital. JSON keys are
// case-sensitive, so the two must not be made alike.
void MsgChristmasEggActInfo::Info1::Info2::Task::Describe(Fields<Task>& f) {
    f.Field("activeTaskGunLevel", &Task::activeTaskGunLevel)
        .Field("finished", &Task::finished)
        .Field("hasReward", &Task::hasReward)
        .Field("Id", &Task::Id, "id");
}

void MsgChristmasEggActInfo::Info1::Info2::Describe(Fields<Info2>& f) {
    f.Field("buyYubiLeftTimes", &Info2::buyYubiLeftTimes)
        .Field("endTime", &Info2::endTime)
        .Field("startTime", &Info2::startTime)
        .Field("Tasks", &Info2::Tasks, "task");
}

// The key "info" occurs at two levels, and the members info1 and info2 keep them apart. The tasks,
// for example, come from result.info.info.task.
void MsgChristmasEggActInfo::Info1::Describe(Fields<Info1>& f) {
    f.Field("Id", &Info1::Id).Field("info2", &Info1::info2, "info");
}

void MsgChristmasEggActInfo::Describe(Fields<MsgChristmasEggActInfo>& f) {
    f.In("result")
        .Wide("userId", &MsgChristmasEggActInfo::userId)
        .Field("gameId", &MsgChristmasEggActInfo::gameId)
        .Field("info1", &MsgChristmasEggActInfo::info1, "info");
}

void MsgChristmasScoreRank::RankInfo::MyRank::Describe(Fields<MyRank>& f) {
    f.Field("score", &MyRank::score).Field("rank", &MyRank::rank);
}

void MsgChristmasScoreRank::RankInfo::RankData::Describe(Fields<RankData>& f) {
    f.Field("userName", &RankData::userName)
        .Field("userIcon", &RankData::userIcon)
        .Field("vip_level", &RankData::vip_level)
        .Wide("uid", &RankData::uid)
        .Field("score", &RankData::score);
}

// The key "rankInfo" is also used twice: the outer one is this object, the inner one the list of
// ranked players. An entry of ranks thus comes from result.rankInfo.rankInfo, and the local
// player's place from result.rankInfo.mineRank.
void MsgChristmasScoreRank::RankInfo::Describe(Fields<RankInfo>& f) {
    f.Field("myRank", &RankInfo::myRank, "mineRank").Field("ranks", &RankInfo::ranks, "rankInfo");
}

void MsgChristmasScoreRank::Describe(Fields<MsgChristmasScoreRank>& f) {
    f.In("result")
        .Wide("userId", &MsgChristmasScoreRank::userId)
        .Field("gameId", &MsgChristmasScoreRank::gameId)
        .Field("rankInfo", &MsgChristmasScoreRank::rankInfo);
}

// A name here must match the one the server sends, as it is what links a message to its type.
void AddChristmasRecords(RecordTable& table) {
    table.Add<MsgChristmasEggLottery>({"game_egg_act_lottery"});
    table.Add<MsgChristmasEggLevelUp>({"game_egg_act_levelup"});
    table.Add<MsgChristmasEggGetReward>({"game_egg_act_get_reward"});
    table.Add<MsgChristmasBuyYuBi>({"game_egg_act_buy_yubi"});
    table.Add<MsgChristmasLoginReward>({"game_egg_active_reward"});
    table.Add<MsgChristmasEggActInfo>({"game_egg_active_info"});
    table.Add<MsgChristmasScoreRank>({"game_egg_act_score_rank"});
}

}  // namespace Fish
