#pragma once

#include <optional>
#include <string>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_update_lottery_types": which bonus-fish draws are open.
struct MsgLotteryTypes : MsgBase {
    std::string lotteryType;

    static void Describe(Fields<MsgLotteryTypes>& f);
};

/// The prize of a bonus-fish draw. It stands outside its record so that the events that carry it can name it.
struct LotteryPrize {
    int level = 0;
    std::string prize;

    static void Describe(Fields<LotteryPrize>& f);
};

/// "lottery_task": the outcome of a bonus-fish draw.
struct MsgLotteryTask : MsgBase {
    using Reward = LotteryPrize;

    int gameId = 0;
    int64_t userId = 0;
    int seatId = 0;
    int reason = 0;
    std::optional<Reward> reward;

    static void Describe(Fields<MsgLotteryTask>& f);
};

/// A bonus-fish draw whose prize stands beside the result.
struct MsgLotteryReward : MsgBase {
    using Reward = MsgLotteryTask::Reward;

    int gameId = 0;
    int64_t userId = 0;
    int seatId = 0;
    int reason = 0;
    Reward reward;

    static void Describe(Fields<MsgLotteryReward>& f);
};

/// The bonus-fish draw is to be shown.
struct MsgGameLotteryShow : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int gameId = 0;

    static void Describe(Fields<MsgGameLotteryShow>& f);
};

}  // namespace Fish
