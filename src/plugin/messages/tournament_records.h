#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "cmTbMatch_start": the room's tournament starts.
struct MsgRoomTournamentStart : MsgBase {
    std::string matchId;
    int gameId = 0;
    int timeLong = 0;

    static void Describe(Fields<MsgRoomTournamentStart>& f);
};

/// "cmTbMatch_countDownStart": the countdown to the start.
struct MsgRoomTournamentCountDownStart : MsgBase {
    int matchConfId = 0;
    int seconds = 0;

    static void Describe(Fields<MsgRoomTournamentCountDownStart>& f);
};

/// "cmTbMatch_countDownEnd": the countdown to the end.
struct MsgRoomTournamentCountDownEnd : MsgBase {
    int gameId = 0;
    int seconds = 0;

    static void Describe(Fields<MsgRoomTournamentCountDownEnd>& f);
};

/// "cmTbMatch_score": a player's score.
struct MsgRoomTournamentScore : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int rank = 0;
    int score = 0;

    static void Describe(Fields<MsgRoomTournamentScore>& f);
};

/// "cmTbMatch_rank": the ranking while the tournament runs.
struct MsgRoomTournamentRank : MsgBase {
    /// A row.
    struct UpdateRMRank {
        int index = 0;
        int rank = 0;
        int score = 0;

        static void Describe(Fields<UpdateRMRank>& f);
    };

    int gameId = 0;
    int len = 0;
    int loc = 0;
    std::vector<UpdateRMRank> rankList;

    static void Describe(Fields<MsgRoomTournamentRank>& f);
};

/// A row of the final ranking.
struct RMRankData {
    int rank = 0;
    std::string id;
    int score = 0;
    int myId = 0;

    static void Describe(Fields<RMRankData>& f);
};

/// "cmTbMatch_end": the tournament is over.
struct MsgRoomTournamentEnd : MsgBase {
    int gameId = 0;
    int rank = 0;
    int score = 0;
    int tableRank = 0;
    std::string nextTime;
    std::vector<RMRankData> rankList;

    static void Describe(Fields<MsgRoomTournamentEnd>& f);
};

/// "cmTbMatch_reward": the tournament's prizes.
struct MsgRoomTournamentReward : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    std::vector<MsgGiftItem> msgGiftItems;

    static void Describe(Fields<MsgRoomTournamentReward>& f);
};

/// "cmtbMatch_info": the tournament's state at this table.
struct MsgRoomMatchInfo : MsgBase {
    /// A seat's score.
    struct RankData {
        int sid = 0;
        int sc = 0;

        static void Describe(Fields<RankData>& f);
    };

    int matchConfId = 0;
    int seconds = 0;
    int state = -2;
    int timerLeft = 0;
    std::string matchId;
    std::vector<RankData> tableRkList;

    static void Describe(Fields<MsgRoomMatchInfo>& f);
};

/// When a room holds its tournament.
struct MsgLobbyMatchInfoData {
    int rid = 0;
    int64_t start = 0;
    int64_t end = 0;

    static void Describe(Fields<MsgLobbyMatchInfoData>& f);
};

/// "cmtb_match_info": the tournaments' schedule.
struct MsgLobbyMatchInfo : MsgBase {
    int bigPrizeTask = 0;
    bool isRtMatchOpen = false;
    std::map<int, MsgLobbyMatchInfoData> info;  ///< By room.

    static void Describe(Fields<MsgLobbyMatchInfo>& f);
};

}  // namespace Fish
