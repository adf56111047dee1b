#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "card_book_send_extra_card": cards are given to the player.
struct MsgSendCardInfo : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    std::vector<int> cardIds;

    static void Describe(Fields<MsgSendCardInfo>& f);
};

/// One season of the card book. No key builds it: the scripts that hold a card book reply do.
struct MsgCardBookInfo : MsgBase {
    /// What the player holds of the season.
    struct Info {
        /// The general card that the lottery gives.
        struct GeneralCardInfo {
            int interval = 0;
            int flag = 0;
            int count = 0;

            static void Describe(Fields<GeneralCardInfo>& f);
        };

        // By card id, in the order sent. The server sends the counts as numbers or as their text.
        engine::OrderedMap<std::string, int> user_card_info;
        engine::OrderedMap<std::string, int> flash_card_lottery_info;
        engine::OrderedMap<std::string, int> has_collected;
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

/// The card book's seasons at a glance. No key builds it: the scripts that hold a card book reply do.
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

}  // namespace Fish
