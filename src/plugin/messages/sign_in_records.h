#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "month_checkin_fish_update_new": the month's sign-in calendar.
struct MsgSiginUpdate : MsgBase {
    int isCheckined = 0;
    int days = 0;
    int code = 0;
    std::vector<int> especial;
    std::vector<int> count;
    std::vector<std::string> items;
    std::map<std::string, int> doubles;

    static void Describe(Fields<MsgSiginUpdate>& f);
};

/// "month_checkin_fish_checkin_new": the answer to signing in.
struct MsgSigninCheckin : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> items;
    std::optional<MsgArtifactAddition> artifactAddition;

    static void Describe(Fields<MsgSigninCheckin>& f);
};

/// A festival's check-in.
struct MsgFestivalCheckInInfo : MsgBase {
    /// Its period and the player's state.
    struct FestivalInfo {
        int now_time = 0;
        int start_time = 0;
        int end_time = 0;
        int is_gun_limit = 0;
        int has_got = 0;
        int checkIn_id = 0;

        static void Describe(Fields<FestivalInfo>& f);
    };

    int64_t userId = 0;
    int gameId = 0;
    FestivalInfo festivalInfo;

    static void Describe(Fields<MsgFestivalCheckInInfo>& f);
};

/// What a festival's check-in paid.
struct MsgFestivalCheckInRewards : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    engine::OrderedMap<int, int> rewards;  ///< Count by item id.

    static void Describe(Fields<MsgFestivalCheckInRewards>& f);
};

}  // namespace Fish
