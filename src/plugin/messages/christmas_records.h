#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_egg_act_lottery": an egg is drawn.
struct MsgChristmasEggLottery : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    int eggIndex = 0;
    int eggId = 0;

    static void Describe(Fields<MsgChristmasEggLottery>& f);
};

/// "game_egg_act_levelup": the answer to raising an egg's level.
struct MsgChristmasEggLevelUp : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    int reward = 0;
    int eggIndex = 0;

    static void Describe(Fields<MsgChristmasEggLevelUp>& f);
};

/// "game_egg_act_get_reward": what an egg held.
struct MsgChristmasEggGetReward : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;
    int eggIndex = 0;
    engine::OrderedMap<int, int> rewards;  ///< Count by item id; one entry at most.

    static void Describe(Fields<MsgChristmasEggGetReward>& f);
};

/// "game_egg_act_buy_yubi": the answer to buying the event's currency.
struct MsgChristmasBuyYuBi : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;

    static void Describe(Fields<MsgChristmasBuyYuBi>& f);
};

/// "game_egg_active_reward": the event's login reward.
struct MsgChristmasLoginReward : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    int actId = 0;
    engine::OrderedMap<int, int> rewards;  ///< Count by item id; one entry.

    static void Describe(Fields<MsgChristmasLoginReward>& f);
};

/// "game_egg_active_info": the Christmas egg event.
struct MsgChristmasEggActInfo : MsgBase {
    /// The activity.
    struct Info1 {
        /// Its period and tasks.
        struct Info2 {
            /// A task.
            struct Task {
                int activeTaskGunLevel = 0;
                int finished = 0;
                int hasReward = 0;
                int Id = 0;

                static void Describe(Fields<Task>& f);
            };

            int buyYubiLeftTimes = 0;
            int endTime = 0;
            int startTime = 0;
            std::vector<Task> Tasks;

            static void Describe(Fields<Info2>& f);
        };

        std::string Id;
        Info2 info2;

        static void Describe(Fields<Info1>& f);
    };

    int64_t userId = 0;
    int gameId = 0;
    Info1 info1;

    static void Describe(Fields<MsgChristmasEggActInfo>& f);
};

/// "game_egg_act_score_rank": the event's ranking.
struct MsgChristmasScoreRank : MsgBase {
    /// The ranking.
    struct RankInfo {
        /// The local player's place.
        struct MyRank {
            int score = 0;
            int rank = 0;

            static void Describe(Fields<MyRank>& f);
        };

        /// A ranked player.
        struct RankData {
            std::string userName;
            std::string userIcon;
            int vip_level = 0;
            int64_t uid = 0;
            int score = 0;

            static void Describe(Fields<RankData>& f);
        };

        MyRank myRank;
        std::vector<RankData> ranks;

        static void Describe(Fields<RankInfo>& f);
    };

    int64_t userId = 0;
    int gameId = 0;
    RankInfo rankInfo;

    static void Describe(Fields<MsgChristmasScoreRank>& f);
};

}  // namespace Fish
