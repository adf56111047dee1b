#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// One season of the card book.
struct MsgCardBookInfo : MsgBase {
    /// The player's cards.
    struct Info {
        /// The wild cards.
        struct GeneralCardInfo {
            int interval = 0;
            int flag = 0;
            int count = 0;

            static void Describe(Fields<GeneralCardInfo>& f);
        };

        std::map<std::string, int> user_card_info;
        std::map<std::string, int> flash_card_lottery_info;
        std::map<std::string, int> has_collected;
        GeneralCardInfo general_card_info;

        static void Describe(Fields<Info>& f);
    };

    std::string action;
    int gameId = 0;
    int64_t userId = 0;
    int season_ver = 0;
    Info info;

    static void Describe(Fields<MsgCardBookInfo>& f);
};

/// The seasons of the card book.
struct MsgCardBookMainInfo : MsgBase {
    /// A season.
    struct MainInfo {
        int season_ver = 0;
        int own_count = 0;
        int total_count = 0;
        int is_current_season = 0;

        static void Describe(Fields<MainInfo>& f);
    };

    std::string action;
    int gameId = 0;
    int64_t userId = 0;
    std::vector<MainInfo> info;

    static void Describe(Fields<MsgCardBookMainInfo>& f);
};

/// "card_book_send_extra_card": cards are given to the player.
struct MsgSendCardInfo : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    std::vector<int> cardIds;

    static void Describe(Fields<MsgSendCardInfo>& f);
};

}  // namespace Fish
