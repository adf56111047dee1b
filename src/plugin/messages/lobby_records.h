#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "room_list": the rooms of the lobby.
struct MsgRoomList : MsgBase {
    /// A room.
    struct Room {
        int min_chip = 0;  ///< Gold needed to enter.
        int gLv = 0;       ///< Weapon id needed to enter.
        int rid = 0;
        std::string sceneName;
        int ol = 0;  ///< Players on line.

        static void Describe(Fields<Room>& f);
    };

    int gameId = 0;
    std::vector<Room> rooms;

    static void Describe(Fields<MsgRoomList>& f);
};

/// "menu_list": the entries of the lobby's menu.
struct MsgMenuList : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    std::vector<std::string> menus;

    static void Describe(Fields<MsgMenuList>& f);
};

/// "update_notify": which of the user's data have changed.
struct MsgUpdateNotify : MsgBase {
    std::vector<std::string> changes;

    static void Describe(Fields<MsgUpdateNotify>& f);
};

/// "user_hallNotice": the lobby's notice.
struct MsgLobbyNotice : MsgBase {
    std::string notice;

    static void Describe(Fields<MsgLobbyNotice>& f);
};

/// "fish_ranking": the lobby's rankings.
struct MsgLobbyRanking : MsgBase {
    /// One ranking.
    struct Tabs {
        /// The local player's place.
        struct Myself {
            int rank = 0;
            std::string score;

            static void Describe(Fields<Myself>& f);
        };

        /// A ranked player.
        struct RankDatas {
            /// What is shown of the player.
            struct Detail {
                std::string name;
                std::string headUrl;
                int uLv = 0;
                int vipLv = 0;
                std::string rankValue;

                static void Describe(Fields<Detail>& f);
            };

            int rank = 0;
            std::string rankPic;
            int64_t userId = 0;
            std::map<std::string, Detail> detail;  ///< One entry, "detail".

            static void Describe(Fields<RankDatas>& f);
        };

        std::string rankId;
        std::string issueNum;
        std::string name;
        std::map<std::string, std::string> type;  ///< "rankValueIcon" and "typeName".
        std::map<std::string, Myself> myself;     ///< One entry, "myself".
        std::vector<RankDatas> rankDatas;

        static void Describe(Fields<Tabs>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    std::string rankKey;
    std::vector<Tabs> tabs;

    static void Describe(Fields<MsgLobbyRanking>& f);
};

}  // namespace Fish
