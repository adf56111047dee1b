#pragma once

#include <map>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_update_wing_info": the local player's wings.
struct MsgUserWingInfo : MsgBase {
    int code = 0;
    std::map<int, int64_t> wingExpire;  ///< Unix seconds of the local clock, by wing id.
    std::map<int, int> wingState;       ///< By wing id.

    static void Describe(Fields<MsgUserWingInfo>& f);
};

/// "game_dressWing": a player puts on a wing.
struct MsgWingDress : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int wingId = 0;

    static void Describe(Fields<MsgWingDress>& f);
};

}  // namespace Fish
