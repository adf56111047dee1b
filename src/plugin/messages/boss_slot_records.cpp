/*
 * Maps the messages of the boss slot machine onto their structs: the pulls left, a single pull and
 * ten pulls. The reward lines of a pull are read several times over, once for the artifact flag
 * and again for ids and counts. `AddBossSlotRecords` links the types to their commands.
 */
#include "plugin/messages/boss_slot_records.h"

#include <algorithm>

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// A line counts as an artifact when `RewardId::Currency` finds no currency for its name.
bool IsArtifact(const Json& line) { return !RewardId::Currency(MsgBase::String(line, "name")); }

// One such line is enough; an empty list gives false.
bool HasArtifact(const Json& lines) { return std::ranges::any_of(Elements(lines), IsArtifact); }

int Count(const Json& line) { return MsgBase::Int(line, "count"); }

}  // namespace

void MsgGetBossSlotLeftTimes::Describe(Fields<MsgGetBossSlotLeftTimes>& f) {
    f.In("result")
        .Field("seatId", &MsgGetBossSlotLeftTimes::seatId)
        .Wide("userId", &MsgGetBossSlotLeftTimes::userId)
        .Field("gameId", &MsgGetBossSlotLeftTimes::gameId)
        .Field("code", &MsgGetBossSlotLeftTimes::code)
        .Field("leftTimes", &MsgGetBossSlotLeftTimes::leftTimes);
}

void MsgGetBossSlotRewards::GetBossSlotRewardsRes::Describe(Fields<GetBossSlotRewardsRes>& f) {
    f.Field("leftTimes", &GetBossSlotRewardsRes::leftTimes).Field("rewardId", &GetBossSlotRewardsRes::rewardId);
}

// "res.reward" reaches into the nested object for the flag and the counts, while `res` takes the
// other keys of that same object.
void MsgGetBossSlotRewards::Describe(Fields<MsgGetBossSlotRewards>& f) {
    f.In("result")
        .Wide("userId", &MsgGetBossSlotRewards::userId)
        .Field("gameId", &MsgGetBossSlotRewards::gameId)
        .Field("code", &MsgGetBossSlotRewards::code)
        .Field("isArtifact", &MsgGetBossSlotRewards::isArtifact, "res.reward", HasArtifact)
        .Field("res", &MsgGetBossSlotRewards::res)
        .Field("rewards", &MsgGetBossSlotRewards::rewards, "res.reward", CountsByItem<RewardId::CurrencyOrColonOne>);
}

// The second `In` moves the path down, so "rewards" means "result.res.rewards". `rewardIds` and
// `rewardCounts` are both built from that array, one entry per line, so index 3 in one belongs to
// index 3 in the other. `isArtifact` is a single flag for the whole set of pulls and doesn't say
// which line caused it.
void MsgGetBossSlotTenRewards::Describe(Fields<MsgGetBossSlotTenRewards>& f) {
    f.In("result")
        .Wide("userId", &MsgGetBossSlotTenRewards::userId)
        .Field("gameId", &MsgGetBossSlotTenRewards::gameId)
        .Field("code", &MsgGetBossSlotTenRewards::code)
        .In("result.res")
        .Field("leftTimes", &MsgGetBossSlotTenRewards::leftTimes)
        .Field("isArtifact", &MsgGetBossSlotTenRewards::isArtifact, "rewards", HasArtifact)
        .Field("rewardIds", &MsgGetBossSlotTenRewards::rewardIds, "rewards", NamedItem<RewardId::CurrencyOrColonOne>)
        .Field("rewardCounts", &MsgGetBossSlotTenRewards::rewardCounts, "rewards", Count);
}

void AddBossSlotRecords(RecordTable& table) {
    table.Add<MsgGetBossSlotLeftTimes>({"game_getBossSlotLeftTimes"});
    table.Add<MsgGetBossSlotRewards>({"game_getBossSlotRewards"});
    table.Add<MsgGetBossSlotTenRewards>({"game_getBossMutipleSlotRewards"});
}

}  // namespace Fish
