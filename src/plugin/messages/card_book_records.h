#pragma once

#include <vector>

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

}  // namespace Fish
