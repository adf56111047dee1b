#include "plugin/messages/hatch_records.h"

#include "engine/base/text.h"
#include "plugin/config/config.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

/// Whichever member is not "count" names the reward.
MsgGiftItem HatchReward(const Json& line) {
    int itemId = 0;
    int64_t count = 0;
    for (const auto& [key, value] : Members(line)) {
        if (key == "count") {
            count = ToLong(value);
        } else {
            itemId = MsgHatchReply::GetRewardId(TextOf(value));
        }
    }
    return {itemId, count};
}

HatchCostType CostType(const Json& in) {
    return MsgBase::String(in, "cost_type") == "chip" ? HatchCostType::CostChip : HatchCostType::CostTime;
}

std::map<int, MatureInfo> RulesByStar(const Json& list) {
    std::map<int, MatureInfo> rules;
    for (const MatureInfo& rule : ReadAs<std::vector<MatureInfo>>(list)) AddOnce(rules, rule.star, rule);
    return rules;
}

/// The display text reads "reward：odds|reward：odds", with full-width colons.
std::vector<EggTips> Odds(const Json& textKey) {
    std::vector<EggTips> tips;
    for (const std::string& entry : Split(Config::Str(TextOf(textKey)), '|')) {
        const std::vector<std::string> parts = Split(entry, "：");
        tips.push_back({.probability = parts.at(1), .reward = parts.at(0)});
    }
    return tips;
}

int64_t EndOfHatching(const Json& in) { return CheckedSum(MsgBase::Long(in, "sts"), MsgBase::Long(in, "left")); }

void ReadSynthesis(MsgEggSynthesize& record, const Json& in) {
    constexpr int kEggsPerStar = 1000;
    if (!Has(in, "res") || Elements(in, "res").size() < 3) return;
    record.used_egg1 = ToInt(At(in, "res[0]"));
    record.used_egg2 = ToInt(At(in, "res[1]"));
    record.get_egg = ToInt(At(in, "res[2]"));
    record.synthesizeSuccess = record.get_egg / kEggsPerStar != record.used_egg1 / kEggsPerStar;
}

}  // namespace

int MsgHatchReply::GetRewardId(std::string_view reward_str) { return RewardId::CurrencyOrFourDigits(reward_str); }

void MatureInfo::Describe(Fields<MatureInfo>& f) {
    f.Field("cost_count", &MatureInfo::cost_count)
        .Computed("cost_type", &MatureInfo::cost_type, CostType)
        .Field("star", &MatureInfo::star)
        .Field("synthesize_cost", &MatureInfo::synthesize_cost);
}

void UnclockHatchPosConfig::Describe(Fields<UnclockHatchPosConfig>& f) {
    f.Field("conch_count", &UnclockHatchPosConfig::conch_count, "count");
}

void EggTips::Describe(Fields<EggTips>& f) {
    f.Unread("probability", &EggTips::probability).Unread("reward", &EggTips::reward);
}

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

void HatchTaskConfigInfo::Describe(Fields<HatchTaskConfigInfo>& f) {
    f.Unread("desc", &HatchTaskConfigInfo::desc)
        .Unread("desc_str", &HatchTaskConfigInfo::desc_str)
        .Unread("task_id", &HatchTaskConfigInfo::task_id)
        .Unread("reward_id", &HatchTaskConfigInfo::reward_id)
        .Unread("reward_count", &HatchTaskConfigInfo::reward_count)
        .Unread("total_pro", &HatchTaskConfigInfo::total_pro);
}

void HatchTaskInfo::Describe(Fields<HatchTaskInfo>& f) {
    f.Unread("taskId", &HatchTaskInfo::taskId)
        .Unread("percent", &HatchTaskInfo::percent)
        .Unread("progress", &HatchTaskInfo::progress)
        .Unread("state", &HatchTaskInfo::state)
        .Unread("total", &HatchTaskInfo::total);
}

void MsgHatchReply::Describe(Fields<MsgHatchReply>& f) {
    f.In("result")
        .Field("gameId", &MsgHatchReply::gameId)
        .Field("code", &MsgHatchReply::code)
        .Static("GetRewardId", &MsgHatchReply::GetRewardId);
}

void MsgStaticHatchInfo::Describe(Fields<MsgStaticHatchInfo>& f) {
    f.Base<MsgHatchReply>()
        .In("result.res")
        .Unread("userId", &MsgStaticHatchInfo::userId)
        .Field("matureInfoDict", &MsgStaticHatchInfo::matureInfoDict, "mature", RulesByStar)
        .Unread("hatchTaskInfoDict", &MsgStaticHatchInfo::hatchTaskInfoDict)
        .Field("unclockHatchPosConfigs", &MsgStaticHatchInfo::unclockHatchPosConfigs, "unlock_prices")
        .Field("eggTipsDict", &MsgStaticHatchInfo::eggTipsDict, "egg_tips", Odds)
        .Field("eggDropTimes", &MsgStaticHatchInfo::eggDropTimes, "egg_drop_times");
}

void MsgTotalHatchInfo::Describe(Fields<MsgTotalHatchInfo>& f) {
    f.Base<MsgHatchReply>()
        .InOptional("result.res")
        .Field("max_unlock", &MsgTotalHatchInfo::max_unlock)
        .Field("now_ts", &MsgTotalHatchInfo::now_ts)
        .Field("st", &MsgTotalHatchInfo::st, "sts")
        .Field("et", &MsgTotalHatchInfo::et, "ets")
        .Unread("matureEggs", &MsgTotalHatchInfo::matureEggs)
        .Field("hatchPits", &MsgTotalHatchInfo::hatchPits, "positions")
        .Unread("hatchTaskInfos", &MsgTotalHatchInfo::hatchTaskInfos)
        .Field("matureEndTime", &MsgTotalHatchInfo::matureEndTime, "positions", EndOfHatching);
}

void MsgHatchUnclockPosition::Describe(Fields<MsgHatchUnclockPosition>& f) {
    f.Base<MsgHatchReply>()
        .In("result.res")
        .Field("max_unlock", &MsgHatchUnclockPosition::max_unlock)
        .Unread("eggId", &MsgHatchUnclockPosition::eggId)
        .Unread("left", &MsgHatchUnclockPosition::left)
        .Field("position", &MsgHatchUnclockPosition::position, "max_unlock")
        .Unread("sts", &MsgHatchUnclockPosition::sts);
}

void MsgStartHatch::Describe(Fields<MsgStartHatch>& f) {
    f.Base<MsgHatchReply>()
        .In("result")
        .Wide("userId", &MsgStartHatch::userId)
        .In("result.res")
        .Field("eggId", &MsgStartHatch::eggId, "egg")
        .Field("left", &MsgStartHatch::left)
        .Field("position", &MsgStartHatch::position)
        .Wide("sts", &MsgStartHatch::sts);
}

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

void MsgDelHatchPosition::Describe(Fields<MsgDelHatchPosition>& f) {
    f.Base<MsgHatchReply>()
        .In("result")
        .Wide("userId", &MsgDelHatchPosition::userId)
        .Unread("eggId", &MsgDelHatchPosition::eggId)
        .Unread("left", &MsgDelHatchPosition::left)
        .Field("position", &MsgDelHatchPosition::position, "res.position")
        .Unread("sts", &MsgDelHatchPosition::sts);
}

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
        .In("result.res")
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

void AddHatchRecords(RecordTable& table) {
    table.Add<MsgHatchReply>();
    table.Add<MsgStaticHatchInfo>({"egg_collect_get_static_info"});
    table.Add<MsgTotalHatchInfo>({"egg_collect_get_total_info"});
    table.Add<MsgHatchUnclockPosition>({"egg_collect_unlock_position"});
    table.Add<MsgStartHatch>({"egg_collect_start_hatch"});
    table.Add<MsgGetHatchReawrds>({"egg_collect_get_hatch_rewards"});
    table.Add<MsgDelHatchPosition>({"egg_collect_destroy_position"});
    table.Add<MsgEggSynthesize>({"egg_collect_egg_synthesize"});
    table.Add<MsgGetHatchReawrdsGame>();
    table.Add<MsgGetHatchTaskRewards>();
    table.Add<MsgHatchUpdatePlayers>();
}

}  // namespace Fish
