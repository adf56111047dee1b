/*
 * Reads the fixed rules of egg hatching and reshapes them for lookup. The reply carries lists of
 * star rules and tasks, which RulesByStar and TasksById turn into maps, while Odds expands a text
 * key into lines of odds for one egg. MsgStaticHatchInfo ties these helpers to the keys of
 * "result.res".
 */
#include "engine/base/text.h"
#include "plugin/config/config.h"
#include "plugin/messages/hatch_records.h"
#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

// Only the exact text "chip" means gold; any other text falls back to waiting time.
HatchCostType CostType(const Json& in) {
    return MsgBase::String(in, "cost_type") == "chip" ? HatchCostType::CostChip : HatchCostType::CostTime;
}

std::map<int, MatureInfo> RulesByStar(const Json& list) {
    std::map<int, MatureInfo> rules;
    // The key repeats the rule's own star, so rules for stars 1 and 3 land under 1 and 3 whatever
    // their place in the list. Iterating over the temporary list is sound, since the range-based
    // for keeps it alive until the loop ends.
    for (const MatureInfo& rule : ReadAs<std::vector<MatureInfo>>(list)) AddOnce(rules, rule.star, rule);
    return rules;
}

std::map<int, HatchTaskConfigInfo> TasksById(const Json& list) {
    std::map<int, HatchTaskConfigInfo> tasks;
    for (const HatchTaskConfigInfo& task : ReadAs<std::vector<HatchTaskConfigInfo>>(list))
        AddOnce(tasks, task.task_id, task);
    return tasks;
}

/// The display text reads "reward：odds|reward：odds", with full-width colons. A stray "|" is skipped and a line
/// without odds shows none: failing here would drop the hatchery's rules, which come in the same message.
std::vector<EggTips> Odds(const Json& textKey) {
    std::vector<EggTips> tips;
    for (const std::string& entry : Split(Config::Str(TextOf(textKey)), '|')) {
        if (entry.empty()) continue;
        // The full-width colon takes several bytes in UTF-8, so the separator is a string and not
        // a char as above.
        const std::vector<std::string> parts = Split(entry, "：");
        // "gold：50%||pearl" yields gold with 50% and pearl with an empty probability. Parts after
        // the second are dropped. The initializers must keep the order in which EggTips declares
        // its members, or this does not compile.
        tips.push_back({.probability = parts.size() > 1 ? parts[1] : std::string(), .reward = parts[0]});
    }
    return tips;
}

}  // namespace

void MatureInfo::Describe(Fields<MatureInfo>& f) {
    f.Field("cost_count", &MatureInfo::cost_count)
        .Computed("cost_type", &MatureInfo::cost_type, CostType)
        .Field("star", &MatureInfo::star)
        .Field("synthesize_cost", &MatureInfo::synthesize_cost);
}

void UnclockHatchPosConfig::Describe(Fields<UnclockHatchPosConfig>& f) {
    f.Field("conch_count", &UnclockHatchPosConfig::conch_count, "count");
}

// Odds fills both fields from the display text, so neither has a key.
void EggTips::Describe(Fields<EggTips>& f) {
    f.Unread("probability", &EggTips::probability).Unread("reward", &EggTips::reward);
}

void HatchTaskConfigInfo::Describe(Fields<HatchTaskConfigInfo>& f) {
    f.Field("desc", &HatchTaskConfigInfo::desc)
        .Field("desc_str", &HatchTaskConfigInfo::desc_str)
        .Field("task_id", &HatchTaskConfigInfo::task_id)
        .Field("reward_id", &HatchTaskConfigInfo::reward_id)
        .Field("reward_count", &HatchTaskConfigInfo::reward_count)
        .Field("total_pro", &HatchTaskConfigInfo::total_pro);
}

// RulesByStar and TasksById each return a whole map and so convert the complete list, whereas Odds
// returns the lines of one egg and converts a single entry of "egg_tips".
void MsgStaticHatchInfo::Describe(Fields<MsgStaticHatchInfo>& f) {
    f.Base<MsgHatchReply>()
        .In("result.res")
        .Unread("userId", &MsgStaticHatchInfo::userId)
        .Field("matureInfoDict", &MsgStaticHatchInfo::matureInfoDict, "mature", RulesByStar)
        .Field("hatchTaskInfoDict", &MsgStaticHatchInfo::hatchTaskInfoDict, "tasks", TasksById)
        .Field("unclockHatchPosConfigs", &MsgStaticHatchInfo::unclockHatchPosConfigs, "unlock_prices")
        .Field("eggTipsDict", &MsgStaticHatchInfo::eggTipsDict, "egg_tips", Odds)
        .Field("eggDropTimes", &MsgStaticHatchInfo::eggDropTimes, "egg_drop_times");
}

void AddHatchRulesRecords(RecordTable& table) { table.Add<MsgStaticHatchInfo>({"egg_collect_get_static_info"}); }

}  // namespace Fish
