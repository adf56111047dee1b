#pragma once

#include <map>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "sbomb_get": a seat has caught the bomb crab.
struct MsgSbombGet : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    int fishId = 0;
    int burstTimes = 0;

    static void Describe(Fields<MsgSbombGet>& f);
};

/// "sbomb_locs": where the bomb crab will burst.
struct MsgSbombLoc : MsgBase {
    std::vector<int> locs;

    static void Describe(Fields<MsgSbombLoc>& f);
};

/// "sbomb_burst": one burst of the bomb crab.
struct MsgSbombBurst : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    int loc = 0;
    std::map<int, int64_t> items;  ///< Gold by fish id.
    int weaponId = 0;
    int64_t gain = 0;

    static void Describe(Fields<MsgSbombBurst>& f);
};

/// "drill_get": a seat has caught the drill crab.
struct MsgDrillGet : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    int fishId = 0;

    static void Describe(Fields<MsgDrillGet>& f);
};

/// "drill_fire": a drill is launched at a point.
struct MsgDrillFire : MsgBase {
    int reason = 0;
    int64_t userId = 0;
    int seatId = 0;
    int drillFishId = 0;
    float x = 0;
    float y = 0;

    static void Describe(Fields<MsgDrillFire>& f);
};

/// "drill_hit": a drill meets a fish.
struct MsgDrillHit : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    int fishId = 0;
    int isCatched = 0;
    int leftEnegy = 0;
    int64_t gain = 0;
    int weaponId = 0;
    int drillFishId = 0;
    std::vector<MsgCommonItem> items;  ///< Always one line, of `gain`.

    static void Describe(Fields<MsgDrillHit>& f);
};

/// "drill_explode": a drill explodes.
struct MsgDrillExplode : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    float x = 0;
    float y = 0;
    std::map<int, int64_t> items;  ///< Gold by fish id.
    int64_t gain = 0;
    int weaponId = 0;
    int drillFishId = 0;

    static void Describe(Fields<MsgDrillExplode>& f);
};

/// "drill_over": a drill is spent.
struct MsgDrillOver : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    int drillFishId = 0;

    static void Describe(Fields<MsgDrillOver>& f);
};

/// "drammer_get": a seat has caught the hammer.
struct MsgHammerGet : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    int gameId = 0;
    int fishId = 0;

    static void Describe(Fields<MsgHammerGet>& f);
};

/// "drammer_fire": what a blow of the hammer has caught.
struct MsgHammerFire : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    std::map<int, int64_t> items;  ///< Gold by fish id.
    int64_t gain = 0;
    int weaponId = 0;

    static void Describe(Fields<MsgHammerFire>& f);
};

/// "rulaishenzhang_get": a seat has caught the palm.
struct MsgRuLaiShenZhangStart : MsgBase {
    int64_t userId = 0;
    int seatId = 0;
    int gameId = 0;
    int fishId = 0;
    int rounds = 0;
    int64_t chip = 0;

    static void Describe(Fields<MsgRuLaiShenZhangStart>& f);
};

/// "rulaishenzhang_fire": what a strike of the palm has caught.
struct MsgRuLaiShenZhangFire : MsgHammerFire {
    static void Describe(Fields<MsgRuLaiShenZhangFire>& f);
};

}  // namespace Fish
