#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// The rings of the lucky wheel, as its offer and its result both send them.
struct MsgLuckyWheelRings : MsgBase {
    std::vector<std::vector<int>> wheelInfo;
    int64_t baseChip = 0;  ///< The purchase's gold, which the model keeps in 64 bits.
    int multiple = 0;      ///< The last slot of the last ring.
    int smallReward = 0;   ///< The largest of ring 1.
    int bigReward = 0;     ///< The largest of ring 2.

    static void Describe(Fields<MsgLuckyWheelRings>& f);
};

/// "game_recharge_luck_roulette_info": the lucky wheel is offered.
struct MsgLuckyWheelInfo : MsgLuckyWheelRings {
    int couch = 0;

    static void Describe(Fields<MsgLuckyWheelInfo>& f);
};

/// "game_recharge_luck_roulette_settle_info": a result that is still to be shown.
struct MsgLuckyWheelGetResult : MsgLuckyWheelRings {
    int round = 0;
    int index = 0;
    int other_addition = 0;

    static void Describe(Fields<MsgLuckyWheelGetResult>& f);
};

/// "game_luck_roulette_buy": where a bought spin stops. A refusal has a code other than 0, or no "info".
struct MsgLuckyWheelBuyResult : MsgBase {
    int code = 0;
    bool hasInfo = false;
    int round = 0;
    int index = 0;
    int other_addition = 0;

    static void Describe(Fields<MsgLuckyWheelBuyResult>& f);
};

/// "game_close_luck_roulette_settle_tip": the answer to closing the result.
struct MsgLuckyWheelFinish : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgLuckyWheelFinish>& f);
};

/// "game_abandon_luck_roulette": the answer to turning the offer down.
struct MsgLuckyWheelAbondon : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgLuckyWheelAbondon>& f);
};

/// "game_luck_roulette_pids": the products that come with a lucky wheel.
struct MsgLuckyWheelPidsChg : MsgBase {
    int code = 0;
    std::vector<std::string> pids;

    static void Describe(Fields<MsgLuckyWheelPidsChg>& f);
};

/// "game_lucky_turntable_lottery": where the lucky turntable stops.
struct MsgLuckyTurnTable : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;
    int index = 0;
    int luckyTurntableTimes = 0;
    std::string action;
    engine::OrderedMap<std::string, engine::Json> rw;

    static void Describe(Fields<MsgLuckyTurnTable>& f);
};

}  // namespace Fish
