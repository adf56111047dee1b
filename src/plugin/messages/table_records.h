#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "table_info": the snapshot of a table, sent when the local player is seated.
struct MsgTableInfo : MsgBase {
    /// A seated player.
    struct Player {
        /// The wings that a player owns.
        struct WingInfo {
            std::map<int, int> remain_seconds;  ///< By wing id; not sent with "sit".
            int dress = 0;

            static void Describe(Fields<WingInfo>& f);
        };

        /// A timed product of a player.
        struct LevelInfo {
            int64_t timestamp = 0;
            std::string proId;

            static void Describe(Fields<LevelInfo>& f);
        };

        int64_t uid = 0;
        int sid = 0;         ///< Seat.
        std::string nm;      ///< Name.
        int uLv = 0;         ///< Level.
        int gLv = 0;         ///< Highest unlocked weapon id.
        int gLvNow = 0;      ///< Weapon id in use.
        int64_t chip = 0;    ///< Gold.
        int64_t dmd = 0;     ///< Diamonds.
        bool bkrpt = false;  ///< Bankrupt.
        int crgId = 0;       ///< Cannon id.
        int crgLevel = 0;
        int charm = 0;
        int sex = 0;
        int vipLv = 0;
        std::string purl;  ///< Address of the head picture.
        WingInfo wingInfo;
        int dressWing = 0;  ///< Worn wing id + 10000.
        int focus = 0;      ///< The locked fish; -1 for none, but 0 after "sit".
        std::map<std::string, int> rareGunDict;
        std::string inviter_id;
        int leftBullet = -1;
        int score = -1;
        std::vector<int> dailyTask;

        static void Describe(Fields<Player>& f);
    };

    /// The next weapon to unlock.
    struct GunUp {
        /// What it costs.
        struct Csm {
            int dmd = 0;

            static void Describe(Fields<Csm>& f);
        };

        /// What it pays.
        struct Prst {
            int chip = 0;

            static void Describe(Fields<Prst>& f);
        };

        int gLv = 0;
        std::optional<Csm> csm;
        std::optional<Prst> prst;

        static void Describe(Fields<GunUp>& f);
    };

    /// A fish group in flight.
    struct Group {
        std::string grpId;      ///< Name of its track table.
        int enT = 0;            ///< Second of the server's elapsed clock at which it entered.
        int fishesStartId = 0;  ///< The fish of the track's line i has this id + i.
        std::vector<int> died;

        static void Describe(Fields<Group>& f);
    };

    /// The golden pig's state at this table.
    struct GoldenPigInfo {
        int goldenPigState = 0;
        std::vector<int64_t> goldenPigLotteryPool;

        static void Describe(Fields<GoldenPigInfo>& f);
    };

    /// The newcomer's running task.
    struct NewUserMissionInfo {
        int missionId = 0;
        int progress = 0;
        int isFinish = 0;
        int isRewarded = 0;

        static void Describe(Fields<NewUserMissionInfo>& f);
    };

    /// The tournament that runs at this table.
    struct CTTableMatch {
        /// A seat's score.
        struct RankData {
            int sid = 0;
            int sc = 0;

            static void Describe(Fields<RankData>& f);
        };

        int state = -10;
        int matchConfId = 0;
        std::string matchId;
        int timerLeft = -10;
        std::vector<RankData> tableRkList;

        static void Describe(Fields<CTTableMatch>& f);
    };

    /// A card mini-game in progress.
    struct MiniGame {
        int level = 0;
        int roomId = 0;
        int cardNum = 0;
        int multi = 0;

        static void Describe(Fields<MiniGame>& f);
    };

    int gameId = 0;
    int roomId = 0;
    int64_t tableId = 0;
    int seatId = 0;  ///< The local player's.
    int seatNum = 0;
    int minGunLevel = 0;  ///< The table's lowest weapon id.
    bool isMatch = false;
    bool isRtMatch = false;
    std::string matchType;
    double tStartTime = 0;  ///< The server's start, in seconds.
    double nowServerTime = 0;
    bool frozen = false;
    float frozenSeconds = 0;
    double frozenTime = 0;  ///< Server time at which the freeze began; 0 for none.
    bool isNewbiePlayer = false;
    int fireCount = 0;
    int lotteryFishNum = 0;
    int64_t lotteryPool = 0;
    std::optional<MiniGame> miniGame;
    std::vector<int> allMiniGameSids;
    std::vector<Player> players;
    GunUp gunUp;
    std::vector<Group> groups;
    int bigNianOpen = 0;
    int bigNianStat = -1;
    int bigNianLeftTs = 0;
    std::string bigNianVersion;
    int64_t bigNianHp = 0;
    std::vector<int64_t> stageHpInfo;
    std::optional<GoldenPigInfo> goldenPigInfo;
    int dragonKingPunishChips = 0;
    bool isUnionRooms = false;
    int mbPrmtTs = 0;
    bool isNewUserGuideFinish = false;
    std::optional<NewUserMissionInfo> newUserMissionInfo;
    int activity_icon_show = 0;
    std::optional<CTTableMatch> cmTBMatch;

    static void Describe(Fields<MsgTableInfo>& f);
};

/// "sit": a player takes a seat.
struct MsgSit : MsgBase {
    int gameId = 0;
    MsgTableInfo::Player player;
    std::map<std::string, int> rareGunDict;

    static void Describe(Fields<MsgSit>& f);
};

/// "leave": a player leaves the table.
struct MsgLeave : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int seatId = 0;
    bool isForce = false;

    static void Describe(Fields<MsgLeave>& f);
};

/// "quick_start": the answer to a request for a seat.
struct MsgQuickStart : MsgBase {
    int reason = 0;
    int roomId = 0;
    int64_t tableId = 0;
    int seatId = 0;

    static void Describe(Fields<MsgQuickStart>& f);
};

/// "game_fish_sync": the fish groups and the clock, sent afresh.
struct MsgFishSync : MsgBase {
    using Group = MsgTableInfo::Group;

    double nowServerTime = 0;
    double frozenTime = 0;
    std::vector<Group> groups;

    static void Describe(Fields<MsgFishSync>& f);
};

/// "add_group": fish groups enter the table.
struct MsgAddGroup : MsgBase {
    /// An entering group.
    struct Group {
        std::string grpId;  ///< Name of its track table; "boss" or "special" in it marks such a fish.
        float enT = 0;      ///< Entry time on the table's timeline.
        int fStartId = 0;   ///< Id of its first fish.

        static void Describe(Fields<Group>& f);
    };

    int gameId = 0;
    std::vector<Group> groups;

    static void Describe(Fields<MsgAddGroup>& f);
};

/// "gchg": a seat changes its weapon.
struct MsgGchg : MsgBase {
    int gameId = 0;
    int gLv = 0;     ///< The new weapon id.
    int seatId = 0;  ///< The local seat when the message names none.
    int reason = 0;

    static void Describe(Fields<MsgGchg>& f);
};

/// "lvup": a player's level rises.
struct MsgLevelUp : MsgBase {
    /// What the new level pays.
    struct Gain {
        int chip = 0;
        int dmd = 0;
        engine::OrderedMap<int, int> items;  ///< Count by item id.

        static void Describe(Fields<Gain>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    int uLv = 0;  ///< The new level.
    std::optional<Gain> gain;

    static void Describe(Fields<MsgLevelUp>& f);
};

/// "bkrpt": a seat has run out of gold.
struct MsgBankRupt : MsgBase {
    int seatId = 0;

    static void Describe(Fields<MsgBankRupt>& f);
};

/// "table_chat": a seat says something.
struct MsgTableChat : MsgBase {
    int gameId = 0;
    int seatId = 0;
    int isFace = 0;  ///< Above 0, `msg` is an emoji id.
    std::string msg;

    static void Describe(Fields<MsgTableChat>& f);
};

/// "table_smile": one seat throws an emoji at another.
struct MsgTableSmile : MsgBase {
    int gameId = 0;
    int smileId = 0;
    int seatId = 0;
    int toSeatId = 0;
    int code = 0;
    std::string str;  ///< Display-text key of a failure.
    int fromCharm = 0;
    int toCharm = 0;
    int fromAdd = 0;
    int toAdd = 0;

    static void Describe(Fields<MsgTableSmile>& f);
};

/// An emoji said at the table. No message is read as one; scripts may build it.
struct MsgChatEmoji : MsgBase {
    int gameId = 0;
    int seatId = 0;
    std::string msg;

    static void Describe(Fields<MsgChatEmoji>& f);
};

/// "tide_start": a fish tide begins.
struct MsgTideStart : MsgBase {};

/// "tide_clear": the table is cleared for a tide.
struct MsgTideClear : MsgBase {};

/// "tide_warning": a fish tide is near.
struct MsgTideWarning : MsgBase {};

}  // namespace Fish
