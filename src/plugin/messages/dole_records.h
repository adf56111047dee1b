#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_discount_gift_bkrpt", "table_call2_discount_gift_bkrpt": the offer to a bankrupt player.
struct MsgDoleUpdate : MsgBase {
    /// An offer.
    struct GiftInfo {
        std::string prodId;
        int price = 0;  ///< In coupons.
        int gold = 0;
        int maxMultiple = 0;
        int chargeLevel = 0;

        static void Describe(Fields<GiftInfo>& f);
    };

    int code = 0;
    int64_t endTime = 0;
    int showType = 0;
    int wheelShowType = 0;
    bool needLottery = false;
    GiftInfo gift2;  ///< The offer now.
    GiftInfo gift1;  ///< The one before it, or else the same.
    int rightAddItemCount = 0;
    std::string rightAddItemIcon;
    int leftAddItemCount = 0;
    std::string leftAddItemIcon;

    static void Describe(Fields<MsgDoleUpdate>& f);
};

/// "game_dgb_get_lottery_indexs": the discount wheels.
struct MsgDoleReel : MsgBase {
    /// A wheel.
    struct ReelInfo {
        std::array<int, 12> chips{};  ///< The gold of each slot.

        static void Describe(Fields<ReelInfo>& f);
    };

    std::map<int, ReelInfo> infos;

    static void Describe(Fields<MsgDoleReel>& f);
};

/// "game_discount_gift_lottery", "table_call2_discount_gift_lottery": where the discount wheel stops.
struct MsgDoleLottery : MsgBase {
    int code = 0;  ///< 0 for a draw; anything else is a refusal.
    std::array<int, 2> index{};
    std::array<float, 2> multiple{};
    int goldTotal = 0;
    std::optional<MsgArtifactAddition> artifactAddition;
    int addItemId = 0;
    int addItemCount = 0;

    static void Describe(Fields<MsgDoleLottery>& f);
};

}  // namespace Fish
