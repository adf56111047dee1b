#pragma once

#include <optional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// The state of the wish pool.
struct MsgWishPoolBaseInfo : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;
    int wishCoinCount = 0;
    int lotteryEnergy = 0;
    int specifyCardId = 0;
    bool specifyCardOwned = false;
    int specifyCardCounter = 0;
    int64_t weekEndInterval = 0;
    int weekLotteryCount = 0;
    std::optional<std::vector<int>> weekLotteryRewardStates;

    static void Describe(Fields<MsgWishPoolBaseInfo>& f);
};

/// What wishes have drawn.
struct MsgWishPoolLottery : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;
    std::vector<int> lotteryIndexs;
    std::vector<MsgGiftItem> giftItems;

    static void Describe(Fields<MsgWishPoolLottery>& f);
};

/// What a composition made.
struct MsgWishPoolCompose : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;
    std::optional<engine::OrderedMap<int, int>> rewards;  ///< Count by item id.

    static void Describe(Fields<MsgWishPoolCompose>& f);
};

/// The answer to exchanging for wishing coins.
struct MsgWishPoolHuanquCoin : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;
    std::optional<engine::OrderedMap<int, int>> huanquRewards;  ///< Count by item id.

    static void Describe(Fields<MsgWishPoolHuanquCoin>& f);
};

/// A weekly reward of the wish pool.
struct MsgWishPoolWeekReward : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;
    int rewardId = 0;
    std::optional<engine::OrderedMap<int, int>> rewards;  ///< Count by item id.

    static void Describe(Fields<MsgWishPoolWeekReward>& f);
};

}  // namespace Fish
