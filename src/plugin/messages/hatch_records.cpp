/*
 * Fills the records for egg-hatching replies from JSON. Each Describe binds a record's fields to
 * keys, and where a plain binding does not fit it hands over to a helper: HatchReward turns one
 * reward line into a gift item, EndOfHatching derives a time, and ReadSynthesis takes a list of
 * eggs apart. Paths given to In and InOptional count from the top of the message, so a record can
 * read from "result" first and from "result.res" next. AddHatchRecords enters the records in the
 * table, some with the command they answer and some without.
 */
#include "plugin/messages/hatch_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

/// Whichever member is not "count" names the reward.
MsgGiftItem HatchReward(const Json& line) {
    int itemId = 0;
    int64_t count = 0;
    // The members may come in either order. Without a "count" the count stays 0, without another
    // member the item id stays 0, and of several other members the last one visited wins.
    for (const auto& [key, value] : Members(line)) {
        if (key == "count") {
            count = ToLong(value);
        } else {
            itemId = MsgHatchReply::GetRewardId(TextOf(value));
        }
    }
    // This picks MsgGiftItem's two-argument constructor, which registers a deferred credit.
    // Reading a reward line therefore has an effect outside the record, and reading the same
    // message twice queues the credit twice.
    return {itemId, count};
}

// Start plus remaining seconds: "sts" 1000 and "left" 600 give 1600.
int64_t EndOfHatching(const Json& in) { return CheckedSum(MsgBase::Long(in, "sts"), MsgBase::Long(in, "left")); }

void ReadSynthesis(MsgEggSynthesize& record, const Json& in) {
    constexpr int kEggsPerStar = 1000;
    // With fewer than three elements the eggs stay 0 and synthesizeSuccess stays false, so no
    // half-filled record comes out. Elements past the third are ignored.
    if (!Has(in, "res") || Elements(in, "res").size() < 3) return;
    record.used_egg1 = ToInt(At(in, "res[0]"));
    record.used_egg2 = ToInt(At(in, "res[1]"));
    record.get_egg = ToInt(At(in, "res[2]"));
    // Integer division drops the last three digits of an egg id and leaves its star level. Egg
    // 1002 turning into 2001 compares 2 with 1 and gives true; turning into 1005 compares 1 with 1
    // and gives false. The second used egg takes no part, and a lower level counts as a change
    // just like a higher one.
    record.synthesizeSuccess = record.get_egg / kEggsPerStar != record.used_egg1 / kEggsPerStar;
}

}  // namespace

// HatchReward and the "GetRewardId" entry of MsgHatchReply both come through here, so a reward
// name resolves to the same id in either.
int MsgHatchReply::GetRewardId(std::string_view reward_str) { return RewardId::CurrencyOrFourDigits(reward_str); }

void HatchPit::Describe(Fields<HatchPit>& f) {
    f.Field("eggId", &HatchPit::eggId, "egg")
        .Field("left", &HatchPit::left)
        .Field("pos", &HatchPit::pos)
        .Field("start_time", &HatchPit::start_time, "sts");
}

void MysticalEgg::Describe(Fields<MysticalEgg>& f) {
    f.Field("chip", &MysticalEgg::chip)
        .Field("eggId", &MysticalEgg::eggId, "egg")
        .Field("pos", &MysticalEgg::pos)
        .Field("sts", &MysticalEgg::sts);
}

void MatureEgg::Describe(Fields<MatureEgg>& f) {
    f.Unread("eggId", &MatureEgg::eggId).Unread("times", &MatureEgg::times);
}

void HatchTaskInfo::Describe(Fields<HatchTaskInfo>& f) {
    f.Field("taskId", &HatchTaskInfo::taskId, "task_id")
        .Field("percent", &HatchTaskInfo::percent)
        .Field("progress", &HatchTaskInfo::progress)
        .Field("state", &HatchTaskInfo::state)
        .Field("total", &HatchTaskInfo::total);
}

void MsgHatchReply::Describe(Fields<MsgHatchReply>& f) {
    f.In("result")
        .Field("gameId", &MsgHatchReply::gameId)
        .Field("code", &MsgHatchReply::code)
        .Static("GetRewardId", &MsgHatchReply::GetRewardId);
}

// The "positions" list is read twice, once into whole pits and once through EndOfHatching into
// times. Entry i of matureEndTime thus belongs to entry i of hatchPits, as long as both keep the
// order of the message.
void MsgTotalHatchInfo::Describe(Fields<MsgTotalHatchInfo>& f) {
    f.Base<MsgHatchReply>()
        .InOptional("result.res")
        .Field("max_unlock", &MsgTotalHatchInfo::max_unlock)
        .Field("now_ts", &MsgTotalHatchInfo::now_ts)
        .Field("st", &MsgTotalHatchInfo::st, "sts")
        .Field("et", &MsgTotalHatchInfo::et, "ets")
        .Unread("matureEggs", &MsgTotalHatchInfo::matureEggs)
        .Field("hatchPits", &MsgTotalHatchInfo::hatchPits, "positions")
        .Field("hatchTaskInfos", &MsgTotalHatchInfo::hatchTaskInfos, "tasks")
        .Field("matureEndTime", &MsgTotalHatchInfo::matureEndTime, "positions", EndOfHatching);
}

// One key fills two fields: a "max_unlock" of 4 sets max_unlock to 4 and also names pit 4 as the
// position just unlocked.
void MsgHatchUnclockPosition::Describe(Fields<MsgHatchUnclockPosition>& f) {
    f.Base<MsgHatchReply>()
        .InOptional("result.res")
        .Field("max_unlock", &MsgHatchUnclockPosition::max_unlock)
        .Unread("eggId", &MsgHatchUnclockPosition::eggId)
        .Unread("left", &MsgHatchUnclockPosition::left)
        .Field("position", &MsgHatchUnclockPosition::position, "max_unlock")
        .Unread("sts", &MsgHatchUnclockPosition::sts);
}

// The user id stands directly in "result", the egg's data one level deeper, hence the change of
// path halfway.
void MsgStartHatch::Describe(Fields<MsgStartHatch>& f) {
    f.Base<MsgHatchReply>()
        .In("result")
        .Wide("userId", &MsgStartHatch::userId)
        .InOptional("result.res")
        .Field("eggId", &MsgStartHatch::eggId, "egg")
        .Field("left", &MsgStartHatch::left)
        .Field("position", &MsgStartHatch::position)
        .Wide("sts", &MsgStartHatch::sts);
}

// Base must come first, because StopIf tests the code that it has read; a failed reply ends there,
// before "result.res" is asked for. The opened egg arrives in egg, while eggId is not read. Each
// line of rewards passes through HatchReward and so queues its credit during reading.
void MsgGetHatchReawrds::Describe(Fields<MsgGetHatchReawrds>& f) {
    f.Base<MsgHatchReply>()
        .In("result")
        .Wide("userId", &MsgGetHatchReawrds::userId)
        .StopIf([](const MsgGetHatchReawrds& record, const Json&) { return record.code != 0; })
        .In("result.res")
        .Unread("eggId", &MsgGetHatchReawrds::eggId)
        .Unread("left", &MsgGetHatchReawrds::left)
        .Field("position", &MsgGetHatchReawrds::position)
        .Unread("sts", &MsgGetHatchReawrds::sts)
        .Field("egg", &MsgGetHatchReawrds::egg)
        .Field("is_accelerate", &MsgGetHatchReawrds::is_accelerate)
        .Field("cost_diamond", &MsgGetHatchReawrds::cost_diamond)
        .Field("rewards", &MsgGetHatchReawrds::rewards, HatchReward);
}

// The dotted key reaches into "res" while the path stays at "result". MsgGetHatchReawrdsGame
// builds on this record, so a change here reaches it too.
void MsgDelHatchPosition::Describe(Fields<MsgDelHatchPosition>& f) {
    f.Base<MsgHatchReply>()
        .In("result")
        .Wide("userId", &MsgDelHatchPosition::userId)
        .Unread("eggId", &MsgDelHatchPosition::eggId)
        .Unread("left", &MsgDelHatchPosition::left)
        .Field("position", &MsgDelHatchPosition::position, "res.position")
        .Unread("sts", &MsgDelHatchPosition::sts);
}

// This record does not derive from MsgHatchReply and has to bind gameId and code itself.
// ReadSynthesis stands last, behind the check of the code, and fills the four fields marked as
// unread.
void MsgEggSynthesize::Describe(Fields<MsgEggSynthesize>& f) {
    f.In("result")
        .Field("gameId", &MsgEggSynthesize::gameId)
        .Field("code", &MsgEggSynthesize::code)
        .Wide("userId", &MsgEggSynthesize::userId)
        .StopUnlessZero(&MsgEggSynthesize::code)
        .Unread("used_egg1", &MsgEggSynthesize::used_egg1)
        .Unread("used_egg2", &MsgEggSynthesize::used_egg2)
        .Unread("get_egg", &MsgEggSynthesize::get_egg)
        .Unread("synthesizeSuccess", &MsgEggSynthesize::synthesizeSuccess)
        .Then(ReadSynthesis);
}

void MsgGetHatchReawrdsGame::Describe(Fields<MsgGetHatchReawrdsGame>& f) {
    f.Base<MsgDelHatchPosition>().In("result").Field("rewards", &MsgGetHatchReawrdsGame::rewards, "res.rewards",
                                                     HatchReward);
}

void MsgGetHatchTaskRewards::Describe(Fields<MsgGetHatchTaskRewards>& f) {
    f.Base<MsgHatchReply>()
        .In("result")
        .Wide("userId", &MsgGetHatchTaskRewards::userId)
        .InOptional("result.res")
        .Field("task_id", &MsgGetHatchTaskRewards::task_id)
        .Field("rewards", &MsgGetHatchTaskRewards::rewards, HatchReward);
}

void MsgHatchUpdatePlayers::Describe(Fields<MsgHatchUpdatePlayers>& f) {
    f.In("result")
        .Field("gameId", &MsgHatchUpdatePlayers::gameId)
        .Field("userId", &MsgHatchUpdatePlayers::userId)
        .Field("isEnter", &MsgHatchUpdatePlayers::isEnter, "is_enter")
        .Field("mysticalEggList", &MsgHatchUpdatePlayers::mysticalEggList, "res");
}

// The hatching rules are not entered here: MsgStaticHatchInfo has its own AddHatchRulesRecords.
void AddHatchRecords(RecordTable& table) {
    table.Add<MsgHatchReply>();
    table.Add<MsgTotalHatchInfo>({"egg_collect_get_total_info"});
    table.Add<MsgHatchUnclockPosition>({"egg_collect_unlock_position"});
    table.Add<MsgStartHatch>({"egg_collect_start_hatch"});
    table.Add<MsgGetHatchReawrds>({"egg_collect_get_hatch_rewards"});
    table.Add<MsgDelHatchPosition>({"egg_collect_destroy_position"});
    table.Add<MsgEggSynthesize>({"egg_collect_egg_synthesize"});
    table.Add<MsgGetHatchReawrdsGame>();
    table.Add<MsgGetHatchTaskRewards>({"egg_collect_get_task_reward"});
    table.Add<MsgHatchUpdatePlayers>();
}

}  // namespace Fish
