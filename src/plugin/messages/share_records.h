#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_rate_praise": the server asks for praise.
struct MsgRatePraise : MsgBase {
    std::string eventName;

    static void Describe(Fields<MsgRatePraise>& f);
};

/// The server asks for five stars.
struct MsgFiveStarPraise : MsgRatePraise {
    static void Describe(Fields<MsgFiveStarPraise>& f);
};

/// "game_pop_tu_cao": the server asks for a rating.
struct MsgRatingPopup : MsgBase {
    int source = 0;

    static void Describe(Fields<MsgRatingPopup>& f);
};

/// "game_tu_cao": the answer to a rating.
struct MsgRatingResult : MsgBase {
    int code = 0;
    int64_t userId = 0;

    static void Describe(Fields<MsgRatingResult>& f);
};

/// "get_share_info_get": what to share.
struct MsgGetShareInfo : MsgBase {
    int gameId = 0;
    int shareType = 0;
    int code = 0;
    int bossId = 0;
    std::string title;
    std::string page;
    std::string url;
    std::string prefix;
    std::string contents;
    std::string share_res_type;
    std::string from;
    int entityId = 0;
    int round = 0;
    int64_t gain = 0;

    static void Describe(Fields<MsgGetShareInfo>& f);
};

/// "get_share_info_share_complete_reward": the reward for a share.
struct MsgGetShareReward : MsgBase {
    int code = 0;
    std::optional<std::vector<MsgGiftItem>> giftItems;

    static void Describe(Fields<MsgGetShareReward>& f);
};

}  // namespace Fish
