/*
 * Plain data records for the new-year event: the battle state, a strike, the collecting of
 * firecrackers, two rankings and a recharge reward. Each struct declares a static Describe that
 * takes a Fields object typed for that same struct, so a nested object is described apart from the
 * record that holds it. The battle and strike records extend one common state and add only what
 * differs. Numbers start from fixed values, so a newly made record is well defined before anything
 * is read into it.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// The player's firecrackers and the new-year monster.
struct MsgNewYearState : MsgBase {
    /// What its death pays.
    struct DeadAward {
        int count = 0;
        std::string name;

        static void Describe(Fields<DeadAward>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    std::string action;
    int reason = 0;
    int small_firecrackers = 0;
    int big_firecrackers = 0;
    int can_get_sfirecracker = 0;
    int can_get_bfirecracker = 0;
    std::string nian_type;
    int nian_hp = 0;
    int nian_full_hp = 0;
    // Held by value, so it exists even when there is no award: it is then count 0 with an empty
    // name, and its presence alone tells nothing.
    DeadAward dead_award;

    static void Describe(Fields<MsgNewYearState>& f);
};

/// "game_enterCNYDefend": the player enters the new-year battle.
struct MsgNewYearBattle : MsgNewYearState {
    int isReceived = 0;
    int is_last_day = 0;
    int isUndead = 0;
    // std::map sorts these keys as text, so "10" comes before "9"; a walk over the map is not in
    // numeric order.
    std::map<std::string, int> vipPrivilege;
    std::map<std::string, int> fishDrop;

    // A static function is hidden, not overridden: this one replaces the inherited Describe, which
    // takes Fields<MsgNewYearState>, so its definition has to bring in the base's fields itself.
    static void Describe(Fields<MsgNewYearBattle>& f);
};

/// "game_hitNian": a firecracker strikes the monster.
struct MsgNewYearHitNian : MsgNewYearState {
    int changed = 0;
    int damage = 0;
    int cost_diamond = 0;
    int isOver = 0;
    std::vector<MsgGiftItem> rwx;
    // Optional, so a strike without an addition can be told from one whose addition holds only
    // default values.
    std::optional<MsgArtifactAddition> artifactAddition;

    static void Describe(Fields<MsgNewYearHitNian>& f);
};

/// "game_getFirecracker": the answer to collecting firecrackers.
struct MsgGetFireCracker : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int reason = 0;
    int small_firecrackers = 0;
    int big_firecrackers = 0;
    int small_inc = 0;
    int big_inc = 0;
    std::string action;

    static void Describe(Fields<MsgGetFireCracker>& f);
};

/// "game_getCNYRank": the ranking of heroes.
struct MsgSeckillingRank : MsgBase {
    /// The local player's place.
    struct MyselfClass {
        int score = 0;
        int rank = 0;

        static void Describe(Fields<MyselfClass>& f);
    };

    /// A ranked player.
    struct RankDataClass {
        /// What is shown of the player.
        struct DetailClass {
            int rankValue = 0;
            std::string name;
            int vip = 0;
            std::string headUrl;

            static void Describe(Fields<DetailClass>& f);
        };

        int64_t userId = 0;
        int rank = 0;
        DetailClass detail;

        static void Describe(Fields<RankDataClass>& f);
    };

    /// A reward of a rank.
    struct RankRewardClass {
        int count = 0;
        std::string name;

        static void Describe(Fields<RankRewardClass>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    int reason = 0;
    std::string action;
    MyselfClass myself;
    std::vector<RankDataClass> rankDatas;
    // Two levels: an entry of the outer list is itself a list, so one entry can hold several
    // rewards or none.
    std::vector<std::vector<RankRewardClass>> rankRewardForClientShow;

    static void Describe(Fields<MsgSeckillingRank>& f);
};

/// "game_getCNYSingleDamageRank": the ranking of single strikes.
struct MsgHeroRankData : MsgBase {
    /// The rankings.
    struct ResClass {
        /// A ranked player.
        struct UserInfoClass {
            int64_t uid = 0;
            int score = 0;
            std::string un;

            static void Describe(Fields<UserInfoClass>& f);
        };

        /// A daily reward.
        struct RewardInfoClass {
            int count = 0;
            std::string name;
            std::string textName;

            static void Describe(Fields<RewardInfoClass>& f);
        };

        int ownRank = 0;
        int ownScore = 0;
        int nowTs = 0;
        // Has the same type as ysRanks, so the compiler does not notice if the two are swapped.
        std::vector<UserInfoClass> nowRanks;
        std::vector<UserInfoClass> ysRanks;  ///< Yesterday's.
        std::vector<RewardInfoClass> everydaySuperRewardForClientShow;

        static void Describe(Fields<ResClass>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    std::string action;
    ResClass res;

    static void Describe(Fields<MsgHeroRankData>& f);
};

/// "game_new_year_recharge_reward": a reward for recharging.
struct MsgNewYearRechargeReward : MsgBase {
    /// The activity.
    struct Info1 {
        /// Its period.
        struct Info2 {
            int rechargeSum = 0;
            std::string startTime;
            std::string endTime;

            static void Describe(Fields<Info2>& f);
        };

        std::string Id;
        bool isOpen = false;

        static void Describe(Fields<Info1>& f);
    };

    int gameId = 0;
    // Starts at -1 rather than 0, so a record that was never filled does not pass for one whose
    // code is 0.
    int code = -1;
    int64_t userId = 0;
    int rewardCharge = 0;
    Info1 info1;
    // Info2 is declared inside Info1, but Info1 has no member of that type: the period is kept
    // here, beside info1, and copying info1 alone leaves it behind.
    Info1::Info2 info2;
    engine::Json tokenInfo;
    // Sorted by key as numbers, 2 before 10, whatever the order of insertion.
    std::map<int, int> infos;
    engine::OrderedMap<int, int> rewards;  ///< Count by item id.

    static void Describe(Fields<MsgNewYearRechargeReward>& f);
};

}  // namespace Fish
