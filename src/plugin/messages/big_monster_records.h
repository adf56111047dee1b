#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "bigNianInfo": the state of the big monster event.
struct MsgBigMonsterTableInfo : MsgBase {
    int bigNianOpen = 0;
    int bigNianStat = -1;
    int bigNianLeftTs = 0;
    std::string bigNianVersion;
    int64_t bigNianHp = 0;
    std::vector<int64_t> stageHpInfo;

    static void Describe(Fields<MsgBigMonsterTableInfo>& f);
};

/// "game_get_bigNianInfo": the event's calendar.
struct MsgBigMonsterInfo : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    std::string startDate;
    std::string endDate;
    std::vector<std::string> dayList;

    static void Describe(Fields<MsgBigMonsterInfo>& f);
};

/// "game_big_nian_ready": the monster is about to come.
struct MsgBigMonsterReady : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int leftTs = 0;
    std::string bigNianVersion;

    static void Describe(Fields<MsgBigMonsterReady>& f);
};

/// "game_big_nian_start": the monster comes.
struct MsgBigMonsterStart : MsgBase {
    int leftTs = 0;
    int gameId = 0;
    std::vector<int64_t> stageHpInfo;

    static void Describe(Fields<MsgBigMonsterStart>& f);
};

/// "game_big_nian_co_hp": the hit points that all tables share.
struct MsgBigMonsterCoHp : MsgBase {
    int64_t currentHp = 0;
    int gameId = 0;

    static void Describe(Fields<MsgBigMonsterCoHp>& f);
};

/// "game_big_nian_lose_hp": one hit on the monster and what it paid.
struct MsgBigMonsterLoseHp : MsgBase {
    int gameId = 0;
    int64_t catchUserId = 0;
    int64_t lose = 0;  ///< Hit points.
    int fishId = 0;
    int64_t leftHp = 0;
    std::vector<MsgCommonItem> _rewards;       ///< Gold is `ItemId::COIN` here.
    engine::OrderedMap<int, int64_t> rewards;  ///< The same, summed by id.

    static void Describe(Fields<MsgBigMonsterLoseHp>& f);
};

/// "game_big_nian_near_end": the monster's time is nearly up.
struct MsgBigMonsterNearEnd : MsgBase {
    int64_t userId = 0;
    int gameId = 0;

    static void Describe(Fields<MsgBigMonsterNearEnd>& f);
};

/// The final ranking of a big monster. It stands outside its record so that the events that carry it can name it.
struct BigMonsterEndRanking {
    /// A ranked player.
    struct RankStruct {
        std::string userName;
        std::string userIcon;
        int vip_level = 0;
        int64_t userId = 0;
        int64_t damage = 0;

        static void Describe(Fields<RankStruct>& f);
    };

    int64_t catchUserId = 0;
    int catchUserVipLevel = 0;
    std::string catchUserName;
    std::vector<RankStruct> rankList;

    static void Describe(Fields<BigMonsterEndRanking>& f);
};

/// "game_big_nian_end", "game_big_nian_dead": the monster has gone.
struct MsgBigMonsterEnd : MsgBase {
    using RankInfo = BigMonsterEndRanking;

    int fishId = 0;
    int gameId = 0;
    int hasShareBuff = 0;
    int64_t mineDamage = 0;
    std::string nextTs;
    std::string startDate;
    std::string endDate;
    int64_t catchUserId = 0;
    RankInfo rankInfo;

    static void Describe(Fields<MsgBigMonsterEnd>& f);
};

/// "game_server_big_nian_get_reward": the answer to claiming the ranking's reward.
struct MsgBigMonsterGetReward : MsgBase {
    int64_t userId = 0;
    int code = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Fields<MsgBigMonsterGetReward>& f);
};

/// "game_big_nian_rank_info": the rankings of several days.
struct MsgBigMonsterRankInfo : MsgBase {
    /// A day's ranking.
    struct RankInfo {
        /// A ranked player.
        struct RankData {
            std::string userName;
            std::string userIcon;
            int vip_level = 0;
            int64_t userId = 0;
            int64_t damage = 0;
            int hasShareBuff = 0;

            static void Describe(Fields<RankData>& f);
        };

        int64_t catchUserId = 0;
        int catchUserVipLevel = 0;
        std::string catchUserName;
        std::vector<RankData> ranks;

        static void Describe(Fields<RankInfo>& f);
    };

    int64_t userId = 0;
    int gameId = 0;
    std::map<std::string, RankInfo> bigMonsterRanks;
    std::vector<std::string> _bigMonsterRanksKey;  ///< The days, in the order sent.

    static void Describe(Fields<MsgBigMonsterRankInfo>& f);
};

/// The monster has died. "game_big_nian_dead" is read as `MsgBigMonsterEnd`, with its ranking; this one holds
/// nothing, for the scripts that build it.
struct MsgBigMonsterDead : MsgBase {};

/// Which seat has killed the monster.
struct MsgGameBigNianDead : MsgBase {
    int fishId = 0;
    int seatId = 0;

    static void Describe(Fields<MsgGameBigNianDead>& f);
};

/// Which fish was the monster that has gone.
struct MsgGameBigNianEnd : MsgBase {
    int fishId = 0;

    static void Describe(Fields<MsgGameBigNianEnd>& f);
};

/// A hit on the monster, without its rewards.
struct MsgGameBigNianLoseHp : MsgBase {
    int fishId = 0;
    std::optional<std::vector<MsgCommonItem>> rewards;
    int64_t catchUserId = 0;
    int lose = 0;

    static void Describe(Fields<MsgGameBigNianLoseHp>& f);
};

/// "smallNian_smallNianEnd": the small monster has gone.
struct MsgSmallNianEnd : MsgBase {
    int gameId = 0;
    int code = 0;

    static void Describe(Fields<MsgSmallNianEnd>& f);
};

}  // namespace Fish
