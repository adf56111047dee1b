#pragma once

#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// A win from the golden pig.
struct MsgAuPigRecordItemData {
    std::string name;
    std::string purl;
    int vipLevel = 0;
    int64_t lotteryChip = 0;
    int minGunLv = 0;     ///< Names the room.
    int spoils = 0;       ///< The share of the jackpot that it took.
    int64_t fromNow = 0;  ///< Seconds ago.

    static void Describe(Fields<MsgAuPigRecordItemData>& f);
};

/// "game_get_golden_pig_lottery_record": the golden pig's record board.
struct MsgAuPigBossUpdate : MsgBase {
    MsgAuPigRecordItemData highestRecord;
    std::vector<int64_t> lotteryPool;  ///< The three jackpots.
    std::vector<MsgAuPigRecordItemData> recordList;

    static void Describe(Fields<MsgAuPigBossUpdate>& f);
};

/// "goldenPigInfo": the golden pig's state and jackpots.
struct MsgPigBossInfo : MsgBase {
    int goldenPigState = -1;
    std::vector<std::string> lotteryPool;

    static void Describe(Fields<MsgPigBossInfo>& f);
};

/// "game_co_lottery_pool": the jackpots have changed.
struct MsgGameCoLotteryPool : MsgBase {
    int gameId = 0;
    std::string action;
    std::vector<std::string> lotteryPool;

    static void Describe(Fields<MsgGameCoLotteryPool>& f);
};

/// "game_gold_pig_start": the golden pig visits the table.
struct MsgPigBossStart : MsgBase {
    std::string action;
    int gameId = 0;
    std::vector<std::string> lotteryPool;

    static void Describe(Fields<MsgPigBossStart>& f);
};

/// "game_golden_pig_kill_reward": the slot machine that pays for the golden pig.
struct MsgPigBossKillReward : MsgBase {
    int gameId = 0;
    int seatId = 0;
    std::string action;
    int64_t rewardChip = 0;
    int scoreDouble = 0;  ///< The score's multiplier.
    int code = 0;
    std::vector<int> lotteryList;  ///< The symbols.
    std::vector<int> lotteryScore;

    static void Describe(Fields<MsgPigBossKillReward>& f);
};

/// The jackpots, as numbers.
struct MsgPigBossLotteryPool : MsgBase {
    int gameId = 0;
    std::string action;
    std::vector<int> lotteryPool;

    static void Describe(Fields<MsgPigBossLotteryPool>& f);
};

}  // namespace Fish
