#pragma once

#include <optional>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_get_free_coin_info": the daily free coins.
struct MsgFreeCoinGetInfo : MsgBase {
    int rouletteCounter = 0;
    int diceCounter = 0;
    int freeCoinCounter = 0;
    int freeCoinGain = 0;

    static void Describe(Fields<MsgFreeCoinGetInfo>& f);
};

/// "game_get_free_coin_rewards": what the roulette or the dice paid.
struct MsgFreeCoinReward : MsgBase {
    int code = 0;
    int type = 0;
    int gain = 0;
    int vipReward = 0;
    int vipLevel = 0;
    int baseChip = 0;
    int factor = 0;
    int artifactChip = 0;
    std::optional<MsgArtifactAddition> artifactItem;

    static void Describe(Fields<MsgFreeCoinReward>& f);
};

}  // namespace Fish
