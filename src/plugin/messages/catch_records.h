#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "fire_response": the answer to the local player's shot.
struct MsgFireResponse : MsgBase {
    int reason = 0;
    int bulletId = 0;
    int weaponId = 0;
    int64_t gold = 0;
    int64_t totalGold = 0;

    static void Describe(Fields<MsgFireResponse>& f);
};

/// "fire_broadcast": another seat's shot.
struct MsgFireBroadcast : MsgBase {
    int seatId = 0;
    int bulletId = 0;
    int weaponId = 0;
    float x = 0;
    float y = 0;
    int64_t gold = 0;

    static void Describe(Fields<MsgFireBroadcast>& f);
};

/// "catch_success": a bullet has caught a fish.
struct MsgCatchSuccess : MsgBase {
    int seatId = 0;
    int bulletId = 0;
    int weaponId = 0;
    int fishId = 0;
    float dirx = 0;  ///< The direction in which the dead fish is thrown.
    float diry = 0;
    int boxId = 0;  ///< Above 0, the settle box that carries the payout.
    std::vector<MsgCommonItem> items;

    static void Describe(Fields<MsgCatchSuccess>& f);
};

/// "catch_failed": the server refuses a hit.
struct MsgCatchFailed : MsgBase {
    int reason = 0;  ///< 3: the fish is not valid.
    int bulletId = 0;
    int fishId = 0;

    static void Describe(Fields<MsgCatchFailed>& f);
};

/// "catch_boss": a seat has killed a boss.
struct MsgCatchBoss : MsgBase {
    int gameId = 0;
    int seatId = 0;
    int fId = 0;  ///< The boss fish.
    int fFlg = 0;
    int rounds = 0;    ///< Payout rounds of the boss scene.
    int64_t gain = 0;  ///< Gold won.
    int boxId = 0;
    int weaponId = 0;
    bool isCarrierBall = false;
    int awake_round = 0;
    int max_rounds = 0;
    std::vector<MsgCommonItem> items;

    static void Describe(Fields<MsgCatchBoss>& f);
};

/// "fire_phoenix_dead": the phoenix takes other fish with it.
struct MsgPhoenixExplode : MsgBase {
    int gameId = 0;
    int seatId = 0;
    int fId = 0;
    int round = 0;
    int64_t chip = 0;
    std::map<int, std::vector<MsgCommonItem>> catchFishes;  ///< By fish id.

    static void Describe(Fields<MsgPhoenixExplode>& f);
};

/// "round_catch_gain": one round of a catch that pays in rounds.
struct MsgRoundCatchGain : MsgPhoenixExplode {
    static void Describe(Fields<MsgRoundCatchGain>& f);
};

/// "dragonplate_get": the dragon plate's wheel and where it stops.
struct MsgDragonPlate : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    int gameId = 0;
    int fishId = 0;
    std::array<int, 11> scores{};
    int index = 0;
    int64_t gain = 0;

    static void Describe(Fields<MsgDragonPlate>& f);
};

/// "specialFish": a special fish strikes others.
struct MsgSpecialFish : MsgBase {
    int seatId = 0;
    std::string fType;
    int fId = 0;
    std::vector<int> struck;
    int64_t chip = 0;

    static void Describe(Fields<MsgSpecialFish>& f);
};

/// "killedFishes": fish that the server has removed.
struct MsgKilledFishes : MsgBase {
    int gameId = 0;
    std::vector<int> fishes;

    static void Describe(Fields<MsgKilledFishes>& f);
};

/// The fish that the fire dragon has swept away.
struct MsgFireDragonClean : MsgBase {
    int gameId = 0;
    int seatId = 0;
    std::vector<int> catched;

    static void Describe(Fields<MsgFireDragonClean>& f);
};

/// The fish that a dragon's roar has caught.
struct MsgLoonglFishRoar : MsgBase {
    int seatId = 0;
    int gameId = 0;
    std::vector<int> catched;

    static void Describe(Fields<MsgLoonglFishRoar>& f);
};

}  // namespace Fish
