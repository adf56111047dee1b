#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/big_monster_records.h"
#include "plugin/messages/game_config_records.h"

namespace Fish {

struct MsgTableInfo;

/// The world boss: the round under way at this table, the event's days and the rankings of the day on show. The
/// server's messages fill it; the table's views and the windows read it.
class NianMonster {
public:
    using Rewards = engine::OrderedMap<std::string, std::vector<NianReward>>;

    static void Describe(Class<NianMonster>& c);
    static const std::shared_ptr<NianMonster>& inst() {
        static const auto monster = std::make_shared<NianMonster>();
        return monster;
    }

    void SetTableInfo(const MsgTableInfo& record);
    /// Forgets the round and the rankings when the table's scene goes.
    void Destory();
    /// The reward table: "0" for the killing blow, "1", "2", ... for the ranks.
    void InitNianRewards(const Rewards& rewards) { nianRewards = rewards; }
    /// The rewards under that key; empty when there are none.
    const std::vector<NianReward>& RewardsOf(const std::string& key) const;

    /// The sum of the stages that the server sent, at most three.
    static int64_t SumStages(const std::vector<int64_t>& stages);

    /// At least 1 while the event runs at this table.
    int bigNianOpen = 0;
    /// 0 none, 1 ready, 2 on the table; -1 when the table's message lacks it.
    int bigNianStat = -1;
    int bigNianLeftTs = 0;
    std::string bigNianVersion;
    int64_t bigNianHp = 0;
    int64_t totalHp = 0;
    std::vector<int64_t> stageHpInfo;
    /// Unix seconds, as text, of the next round.
    std::string nextTime;
    std::string openTime;
    /// "yyyyMMdd".
    std::vector<std::string> openDateList;
    /// The rounds of the day on show, in text order.
    std::vector<std::string> ransKeyList;
    std::map<std::string, MsgBigMonsterRankInfo::RankInfo> bigMonsterRanks;
    Rewards nianRewards;
};

/// The boss's classes, its views and the handlers of its messages.
void RegisterNianMonster();

}  // namespace Fish
