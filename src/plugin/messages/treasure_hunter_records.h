#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// The player's maps of one kind.
struct TreasureMapData {
    std::string treasure_map_id;
    int treasure_map_count = 0;
    int treasure_map_dig_1 = 0;
    int treasure_map_dig_10 = 0;
    int treasure_map_dig_base = 0;

    static void Describe(Fields<TreasureMapData>& f);
};

/// The player's treasure maps.
struct TreasureMapInfo : MsgBase {
    int treasure_map_check_in = 0;
    std::vector<TreasureMapData> treasure_map_list;

    TreasureMapInfo() = default;
    /// `token` is the array of maps.
    TreasureMapInfo(int check, const engine::Json& token);

    static void Describe(Fields<TreasureMapInfo>& f);
};

/// The answer to buying a map.
struct MsgTreasureHunterBuyMap : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgTreasureHunterBuyMap>& f);
};

/// The answer to refreshing the market.
struct MsgTreasureRefreshMarket : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgTreasureRefreshMarket>& f);
};

/// The treasure hunt's state, unread.
struct MsgTreasureHunterUpdate : MsgBase {
    engine::Json activity_info;  ///< Absent when none is sent.

    static void Describe(Fields<MsgTreasureHunterUpdate>& f);
};

/// What a dig found.
struct MsgTreasureHunterDigReward : MsgBase {
    /// A find.
    struct RewardItem {
        std::string name;
        int count = 0;
        int is_higher_value = 0;

        static void Describe(Fields<RewardItem>& f);
    };

    int code = 0;
    std::vector<RewardItem> dig_rewards;

    static void Describe(Fields<MsgTreasureHunterDigReward>& f);
};

/// The treasure hunt's login rewards.
struct MsgTreasureLoginRewardInfo : MsgBase {
    int code = 0;
    std::vector<MsgTreasureHunterDigReward::RewardItem> login_rewards;

    static void Describe(Fields<MsgTreasureLoginRewardInfo>& f);
};

/// The marquee of other players' finds.
struct MsgTreasureHunterLed : MsgBase {
    /// A find.
    struct LedItem {
        std::string user_name;
        std::string treasure_map_type;
        std::string item_name;

        static void Describe(Fields<LedItem>& f);
    };

    int code = 0;
    std::vector<LedItem> led_msg_list;

    static void Describe(Fields<MsgTreasureHunterLed>& f);
};

/// The treasure hunt's ranking.
struct MsgTreasureRankInfo : MsgBase {
    /// A ranked player.
    struct rank_info_item {
        int rank = 0;
        int vip_level = 0;
        int rank_score = 0;
        int reward_count = 0;
        std::string user_name;
        std::string head_url;
        std::string reward_name;
        std::string reward_text_name;

        static void Describe(Fields<rank_info_item>& f);
    };

    std::optional<rank_info_item> my_rank_info;
    std::vector<rank_info_item> rank_info;

    static void Describe(Fields<MsgTreasureRankInfo>& f);
};

}  // namespace Fish
