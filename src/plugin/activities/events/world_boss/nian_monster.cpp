/*
 * Holds the behaviour of the shared boss model: a table message overwrites its status, Destory
 * wipes the round, and rewards are looked up by key. RegisterNianMonster connects the class, its
 * views and windows and the message handlers; from then on a table message reaches the model
 * through a free function that fetches the single instance.
 */
#include "plugin/activities/events/world_boss/nian_monster.h"

#include "plugin/activities/events/world_boss/big_monster_view.h"
#include "plugin/activities/events/world_boss/big_monster_windows.h"
#include "plugin/core/message_keys.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/table_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

constexpr size_t kStages = 3;

void OnTableInfo(const MsgTableInfo& record) { NianMonster::inst()->SetTableInfo(record); }

}  // namespace

void NianMonster::Describe(Class<NianMonster>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("bigNianOpen", &NianMonster::bigNianOpen)
        .RuntimeField("bigNianStat", &NianMonster::bigNianStat)
        .RuntimeField("bigNianLeftTs", &NianMonster::bigNianLeftTs)
        .RuntimeField("bigNianVersion", &NianMonster::bigNianVersion)
        .RuntimeField("nextTime", &NianMonster::nextTime)
        .RuntimeField("openTime", &NianMonster::openTime);
}

void NianMonster::SetTableInfo(const MsgTableInfo& record) { bigNianStat = record.bigNianStat; }

// Clears only part of the model: the open flag, the hit points, the times and dates and the reward
// table keep their values. The status becomes 0, not the -1 that it starts with.
void NianMonster::Destory() {
    bigNianStat = 0;
    bigNianLeftTs = 0;
    bigNianVersion.clear();
    stageHpInfo.clear();
    ransKeyList.clear();
    bigMonsterRanks.clear();
}

const std::vector<NianReward>& NianMonster::RewardsOf(const std::string& key) const {
    // Static, because the method returns a reference, and a local vector would be gone before the
    // caller could read it.
    static const std::vector<NianReward> none;
    const auto found = nianRewards.find(key);
    return found == nianRewards.end() ? none : found->second;
}

int64_t NianMonster::SumStages(const std::vector<int64_t>& stages) {
    int64_t total = 0;
    // A shorter list adds what it has and later stages are ignored: {5, 7} gives 12, {1, 2, 3, 4}
    // gives 6, an empty list 0.
    for (size_t i = 0; i < std::min(stages.size(), kStages); ++i) total += stages[i];
    return total;
}

void RegisterNianMonster() {
    Register<NianMonster>();
    RegisterBigMonsterViews();
    RegisterBigMonsterWindows();
    NetCenter::Listen(Messages::table_info, OnTableInfo);
    Handlers::InitNianMonster();
}

}  // namespace Fish
