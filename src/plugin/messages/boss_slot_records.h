#pragma once

#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_getBossSlotLeftTimes": the pulls left at the boss slot machine.
struct MsgGetBossSlotLeftTimes : MsgBase {
    int seatId = 0;
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    int leftTimes = 0;

    static void Describe(Fields<MsgGetBossSlotLeftTimes>& f);
};

/// "game_getBossSlotRewards": one pull.
struct MsgGetBossSlotRewards : MsgBase {
    /// Where it stopped.
    struct GetBossSlotRewardsRes {
        int leftTimes = 0;
        int rewardId = 0;

        static void Describe(Fields<GetBossSlotRewardsRes>& f);
    };

    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    bool isArtifact = false;  ///< Some reward is no currency.
    GetBossSlotRewardsRes res;
    engine::OrderedMap<int, int> rewards;  ///< Count by item id.

    static void Describe(Fields<MsgGetBossSlotRewards>& f);
};

/// "game_getBossMutipleSlotRewards": ten pulls.
struct MsgGetBossSlotTenRewards : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    int leftTimes = 0;
    bool isArtifact = false;
    std::vector<int> rewardIds;
    std::vector<int> rewardCounts;  ///< For each of `rewardIds`.

    static void Describe(Fields<MsgGetBossSlotTenRewards>& f);
};

}  // namespace Fish
