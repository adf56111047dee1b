/*
 * Holds the results of the anniversary lottery messages as plain data, filled through the static
 * Describe methods. Nested types follow the nesting of the JSON and are declared before the
 * members that hold them. Numbers start at 0 and containers empty, so a record whose reading
 * stopped early still has defined values. Because 0 is also a possible sent value, it doesn't
 * prove that a member was read.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_second_anniversary_lottery_info": the anniversary lottery.
struct MsgSecondAnniversaryLotteryInfo : MsgBase {
    /// Its period and prizes.
    struct ActivityInfo {
        /// The prizes for a number of points.
        struct LotteryRewardInfo {
            /// A prize.
            struct Item {
                int count = 0;
                int http_id = 0;
                std::string name;

                static void Describe(Fields<Item>& f);
            };

            int points = 0;
            std::vector<Item> item;

            static void Describe(Fields<LotteryRewardInfo>& f);
        };

        int start_time = 0;
        int end_time = 0;
        // std::map walks its keys in text order, so "10" comes before "5"; convert the keys first
        // if numeric order matters.
        std::map<std::string, int> lottery_count_info;
        std::vector<LotteryRewardInfo> lottery_rewards_info;

        static void Describe(Fields<ActivityInfo>& f);
    };

    std::string action;
    // 64 bits wide and read with Wide rather than Field; keep the two together when changing the
    // type.
    int64_t userId = 0;
    int gameId = 0;
    std::map<std::string, ActivityInfo> activity_info;  ///< One entry, "activity_info".

    static void Describe(Fields<MsgSecondAnniversaryLotteryInfo>& f);
};

/// "game_second_anniversary_buy_egg": the answer to buying eggs.
struct MsgSecondAnniversaryLotteryBuyEgg : MsgBase {
    /// What was bought.
    struct ResClass {
        int eggCount = 0;
        // Holds just the lines whose name starts with "item:". Other rewards of the purchase don't
        // show up here, so an empty map doesn't mean that nothing was won.
        engine::OrderedMap<int, int> rewards;  ///< Count by item id.

        static void Describe(Fields<ResClass>& f);
    };

    std::string action;
    int64_t userId = 0;
    int gameId = 0;
    int buyCount = 0;
    // Decides whether res is read at all: any value but 0 leaves res at its defaults. Check it
    // before using res.
    int code = 0;
    ResClass res;

    static void Describe(Fields<MsgSecondAnniversaryLotteryBuyEgg>& f);
};

/// "game_second_anniversary_lottery_reward": what a draw won.
struct MsgSecondAnniversaryLotteryReward : MsgBase {
    using ResReward = MsgSecondAnniversaryLotteryInfo::ActivityInfo::LotteryRewardInfo::Item;

    std::string action;
    int64_t userId = 0;
    int gameId = 0;
    int res_code = 0;
    int lottery_type = 0;
    std::vector<int> res_order;
    std::vector<ResReward> res_reward;

    static void Describe(Fields<MsgSecondAnniversaryLotteryReward>& f);
};

/// "game_second_anniversary_lottery_ranking": the lottery's ranking.
struct MsgSecondAnniversaryLotteryRanking : MsgBase {
    /// The ranking.
    struct RankInfo {
        /// A ranked player.
        struct Rank_Info {
            int rank = 0;
            std::string user_name;
            std::string head_url;
            int vip_level = 0;
            int rank_score = 0;
            // The values stay as JSON, so code that uses them has to check and convert their
            // types.
            engine::OrderedMap<std::string, engine::Json> rank_reward;

            static void Describe(Fields<Rank_Info>& f);
        };

        using MyRankInfo = Rank_Info;

        std::vector<Rank_Info> rank_info;
        std::map<std::string, MyRankInfo> my_rank_info;  ///< Under "my_rank_info", if any.

        static void Describe(Fields<RankInfo>& f);
    };

    std::string action;
    int64_t userId = 0;
    int gameId = 0;
    // The ranking is one level deeper than the name suggests: rankInfo["rankInfo"].rank_info is
    // the list of rows.
    std::map<std::string, RankInfo> rankInfo;  ///< One entry, "rankInfo".

    static void Describe(Fields<MsgSecondAnniversaryLotteryRanking>& f);
};

}  // namespace Fish
