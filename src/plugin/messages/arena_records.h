#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "match_list": the arena's rooms. Requests go to the first.
struct MsgArenaList : MsgBase {
    /// A room.
    struct Rooms {
        int rid = 0;
        std::string sceneName;
        std::string type;

        static void Describe(Fields<Rooms>& f);
    };

    int gameId = 0;
    std::vector<Rooms> rooms;

    static void Describe(Fields<MsgArenaList>& f);
};

/// "match_info": the player's standing in today's arena.
struct MsgArenaInfo : MsgBase {
    /// A ranked player.
    struct RkLst {
        int rk = 0;      ///< Rank.
        int s = 0;       ///< Score.
        std::string nm;  ///< Name.

        static void Describe(Fields<RkLst>& f);
    };

    int gameId = 0;
    int roomId = 0;
    int score = 0;
    int rank = 0;
    int state = 0;  ///< 0 free entry, 1 entry for `fee`, 2 a match is under way.
    int stime = 0;
    int etime = 0;
    std::string type;
    int fee = 0;
    int svTime = 0;                              ///< Server time.
    std::map<std::string, engine::Json> weekCp;  ///< The week's champion: name "nm" and score "s".
    std::vector<RkLst> rkLst;

    static void Describe(Fields<MsgArenaInfo>& f);
};

/// "match_famous": the hall of fame.
struct MsgArenaFamous : MsgBase {
    /// A week's champion.
    struct Lst {
        std::string nm;
        int64_t uid = 0;
        int s = 0;
        std::string wks;  ///< First day of the week.
        std::string wke;  ///< Last day of the week.
        std::string purl;

        static void Describe(Fields<Lst>& f);
    };

    int gameId = 0;
    int roomId = 0;
    std::vector<Lst> lst;

    static void Describe(Fields<MsgArenaFamous>& f);
};

/// "match_info_ystd": yesterday's result.
struct MsgArenaYstd : MsgBase {
    using RkLst = MsgArenaInfo::RkLst;

    int gameId = 0;
    int roomId = 0;
    int score = 0;
    int rank = 0;
    std::map<std::string, engine::Json> weekCp;
    std::vector<RkLst> rkLst;

    static void Describe(Fields<MsgArenaYstd>& f);
};

/// "match_result": the player's match is over.
struct MsgArenaMatchResult : MsgBase {
    int gameId = 0;
    int roomId = 0;
    int rank = 0;
    int score = 0;
    int vipAdd = 0;
    int weaponAdd = 0;
    int artifactAdd = 0;
    int totalScore = 0;
    int topScore = 0;
    int reason = -1;  ///< -1 and 0 are a normal end; otherwise the arena's day ended first.

    static void Describe(Fields<MsgArenaMatchResult>& f);
};

/// "match_reward": the answer to a claim.
struct MsgArenaReward : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int reason = 0;
    std::vector<MsgGiftItem> reward;  ///< Empty when the server leaves it out.

    static void Describe(Fields<MsgArenaReward>& f);
};

/// "match_reward_list": past rankings with their rewards, and the arenas open now.
struct MsgArenaRewardList : MsgBase {
    /// A past ranking.
    struct Lst {
        int rank = 0;
        int stime = 0;
        int etime = 0;
        std::string type;
        int times = 0;
        std::string roomId;
        std::string instId;
        engine::OrderedMap<std::string, int> rwx;  ///< Count by reward name.

        static void Describe(Fields<Lst>& f);
    };

    /// An open arena.
    struct GotoArena {
        bool canEnter = false;
        std::string type;
        int score = 0;
        int rank = 0;
        int state = 0;
        int stime = 0;
        int etime = 0;
        int fee = 0;

        static void Describe(Fields<GotoArena>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    std::vector<Lst> lst;
    std::vector<GotoArena> gotoArena;

    static void Describe(Fields<MsgArenaRewardList>& f);
};

/// "tlmt_task_ready", "tlmt_task_start", "tlmt_task_finish": a timed task of a match.
struct MsgArenaTlmtTask : MsgBase {
    int gameId = 0;
    std::string action;  ///< "ready", "start" or "finish".
    int taskId = 0;
    int score = 0;     ///< At stake, or won; 0 at the finish means that the task failed.
    int timeLong = 0;  ///< Seconds.

    static void Describe(Fields<MsgArenaTlmtTask>& f);
};

}  // namespace Fish
