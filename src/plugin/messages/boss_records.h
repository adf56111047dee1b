#pragma once

#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "boss_warning": a boss is near.
struct MsgBossWarning : MsgBase {};

/// "boss_clear": the table is cleared for a boss.
struct MsgBossClear : MsgBase {};

/// "boss_start": a boss enters.
struct MsgBossStart : MsgBase {};

/// "dragonKing_ballSkillEffect": the dragon king's ball takes gold from the seats.
struct MsgDragonKingBall : MsgBase {
    int64_t allPunishChipNow = 0;
    std::vector<int64_t> seatsPunishChipList;

    static void Describe(Fields<MsgDragonKingBall>& f);
};

/// "dragonKing_bossEnd": the dragon king has gone.
struct MsgDragonKingEnd : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgDragonKingEnd>& f);
};

/// "iceDrg_piton": the ice dragon throws icicles.
struct MsgIceDrgPiton : MsgBase {
    int ptStartId = 0;
    int num = 0;

    static void Describe(Fields<MsgIceDrgPiton>& f);
};

/// "iceDrg_shot": a seat has shot an icicle.
struct MsgIceDrgShot : MsgBase {
    int reason = 0;
    int seatId = 0;
    int pitonId = 0;
    int64_t chip = 0;

    static void Describe(Fields<MsgIceDrgShot>& f);
};

/// "iceDrg_frozen": the ice dragon freezes a seat.
struct MsgIceDrgFrozen : MsgBase {
    int seatId = 0;

    static void Describe(Fields<MsgIceDrgFrozen>& f);
};

/// "iceDrg_thaw": a frozen seat thaws.
struct MsgIceDrgthaw : MsgBase {
    int seatId = 0;

    static void Describe(Fields<MsgIceDrgthaw>& f);
};

/// "iceDrg_shlt": a seat gains a shield against the ice dragon.
struct MsgIceDrgShlt : MsgBase {
    int seatId = 0;

    static void Describe(Fields<MsgIceDrgShlt>& f);
};

/// "iceDrg_shltrmv": a seat loses its shield.
struct MsgIceDrgShltRmv : MsgBase {
    int seatId = 0;

    static void Describe(Fields<MsgIceDrgShltRmv>& f);
};

/// "fortune_boss_update": the fortune boss's multiple.
struct MsgFortuneBoss : MsgBase {
    int value = 0;
    int type = 0;
    int level = 0;
    int gameId = 0;
    int maxValue = 0;

    static void Describe(Fields<MsgFortuneBoss>& f);
};

/// "shenniu_boss_update": the divine bull's multiple.
struct MsgShenniu : MsgBase {
    int value = 0;
    int type = 0;
    int gameId = 0;
    int maxValue = 0;

    static void Describe(Fields<MsgShenniu>& f);
};

}  // namespace Fish
