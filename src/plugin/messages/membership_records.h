#pragma once

#include <optional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_update_auto_fire_end_ts": when the monthly card's automatic fire ends.
struct MonthMemReward : MsgBase {
    int64_t userId = 0;
    int auto_fire_end_ts = 0;  ///< Unix seconds.

    static void Describe(Fields<MonthMemReward>& f);
};

/// "game_member_daily_reward": the monthly card's daily reward.
struct MsgMonthMemReward : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> rewards;
    std::optional<MsgArtifactAddition> artifactAddition;

    static void Describe(Fields<MsgMonthMemReward>& f);
};

/// "game_member_week_reward": the answer to claiming the weekly card's reward.
struct WeekMemReward : MsgBase {
    int code = 0;

    static void Describe(Fields<WeekMemReward>& f);
};

/// "user_get_vip_privilege": the rewards of a VIP privilege.
struct MsgSuperVipReward : MsgBase {
    int code = 0;
    engine::OrderedMap<int, int> rewards;  ///< Count by item id.

    static void Describe(Fields<MsgSuperVipReward>& f);
};

/// "user_vip_privilege_tip": whether a VIP privilege can be claimed.
struct MsgSuperVipTip : MsgBase {
    int state = 0;

    static void Describe(Fields<MsgSuperVipTip>& f);
};

/// "vip_addChipTo": the gold that a VIP is topped up to.
struct MsgVipAddChipTo : MsgBase {
    int toNum = 0;
    int artifactToNum = 0;
    int vipToNum = 0;

    static void Describe(Fields<MsgVipAddChipTo>& f);
};

}  // namespace Fish
