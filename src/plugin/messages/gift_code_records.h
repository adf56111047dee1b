#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "user_fishExCode": the answer to an exchange code.
struct MsgCodeGift : MsgBase {
    std::string entertype;
    int code = 0;
    std::optional<std::vector<MsgGiftItem>> giftItems;

    static void Describe(Fields<MsgCodeGift>& f);
};

/// "game_certificationReward", "game_bindPhoneReward": the reward for proving who one is.
struct MsgCertificationReward : MsgBase {
    int code = 0;
    std::string action;
    std::optional<std::vector<MsgGiftItem>> giftItems;

    static void Describe(Fields<MsgCertificationReward>& f);
};

}  // namespace Fish
