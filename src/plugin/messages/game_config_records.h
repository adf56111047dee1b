#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// A reward of the world boss, ready for display.
struct NianReward {
    std::string pic;
    std::string desc;

    static void Describe(Fields<NianReward>& f);
};

/// "game_get_game_config": one of the server's lists; `configType` says which is filled.
struct MsgGameConfig : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    std::string configType;
    std::map<int, std::string> configs;     ///< "vip_desc".
    std::optional<std::vector<int>> wings;  ///< "display_wing", "display_wing_new".
    std::optional<std::vector<int>> guns;   ///< "display_gun_crg", "display_gun_crg_new".
    std::optional<engine::OrderedMap<std::string, std::vector<NianReward>>>
        nianRewards;  ///< "big_nian"; by rank, "0" for the catcher.

    static void Describe(Fields<MsgGameConfig>& f);
};

}  // namespace Fish
