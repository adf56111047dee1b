#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// What the answers to the use of a skill have in common.
struct MsgSkillStart : MsgBase {
    int reason = 0;  ///< 0 is success.
    int seatId = 0;
    std::string str;  ///< Display-text key of a failure.

    static void Describe(Fields<MsgSkillStart>& f);
};

/// "skill_freeze": the fish are frozen.
struct MsgFreeze : MsgSkillStart {
    double frozenTime = 0;  ///< Server time at which the freeze began.
    bool isUseDiamond = false;

    static void Describe(Fields<MsgFreeze>& f);
};

/// "freeze_release": the freeze ends.
struct MsgFreezeRelease : MsgBase {
    double releaseTime = 0;  ///< Server time.

    static void Describe(Fields<MsgFreezeRelease>& f);
};

/// "magicLamp": a fish is summoned.
struct MsgSummon : MsgSkillStart {
    std::string groupId;
    bool isUseDiamond = false;

    static void Describe(Fields<MsgSummon>& f);
};

/// "focus_use", "storm_use": lock or fury begins.
struct MsgLockUse : MsgSkillStart {
    bool isUseDiamond = false;

    static void Describe(Fields<MsgLockUse>& f);
};

/// "focus_fish", "storm_fish": lock or fury takes a target.
struct MsgLockFish : MsgBase {
    int seatId = 0;
    int fId = 0;

    static void Describe(Fields<MsgLockFish>& f);
};

/// "focus_release", "storm_release": lock or fury ends.
struct MsgLockRelease : MsgBase {
    int seatId = 0;

    static void Describe(Fields<MsgLockRelease>& f);
};

/// "skill_return": a skill's prop is refunded.
struct MsgSkillReturn : MsgBase {
    int skillId = 0;
    MsgCommonItem item;

    static void Describe(Fields<MsgSkillReturn>& f);
};

/// "unionHorn": the guild horn summons fish.
struct MsgUnionHornSummon : MsgBase {
    int reason = 0;
    int seatId = 0;

    static void Describe(Fields<MsgUnionHornSummon>& f);
};

/// The use of a timed promotion.
struct MsgMbPrmtUse : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int code = 0;
    int remain = 0;

    static void Describe(Fields<MsgMbPrmtUse>& f);
};

/// "laser_use": a laser is readied.
struct MsgLaserUse : MsgSkillStart {
    int skillId = 0;

    static void Describe(Fields<MsgLaserUse>& f);
};

/// "laser_shot": a laser fires at a point.
struct MsgLaserShot : MsgBase {
    int seatId = 0;
    float x = 0;
    float y = 0;

    static void Describe(Fields<MsgLaserShot>& f);
};

/// "laser_penetrate": a laser meets a fish.
struct MsgLaserHit : MsgBase {
    bool isCatched = false;
    int seatId = 0;
    int fId = 0;
    std::vector<MsgCommonItem> items;  ///< Gold is `ItemId::COIN` here.
    int64_t gain = 0;

    static void Describe(Fields<MsgLaserHit>& f);
};

/// "laser_release": a laser ends.
struct MsgLaserEnd : MsgBase {
    int seatId = 0;
    int64_t win = 0;

    static void Describe(Fields<MsgLaserEnd>& f);
};

/// "nbomb_use", "supper_nbomb_use": a nuclear bomb is readied.
struct MsgNbombBegin : MsgSkillStart {
    bool isUseDiamond = false;

    static void Describe(Fields<MsgNbombBegin>& f);
};

/// "nbomb_shot", "supper_nbomb_shot": a nuclear bomb is dropped on a point.
struct MsgNbombFire : MsgBase {
    int seatId = 0;
    int64_t win = 0;
    float x = 0;
    float y = 0;
    std::map<int, int> items;

    static void Describe(Fields<MsgNbombFire>& f);
};

/// "nbomb_explode", "supper_nbomb_explode": what a nuclear bomb has caught.
struct MsgNbombExplode : MsgBase {
    int seatId = 0;
    int64_t win = 0;
    float x = 0;
    float y = 0;
    std::map<int, int64_t> items;  ///< Gold by fish id.

    static void Describe(Fields<MsgNbombExplode>& f);
};

/// A bomb reply that carries only its code. No message is read as one; scripts may build it.
struct MsgComboNbomb : MsgBase {
    int code = 0;  ///< 0 is success.

    static void Describe(Fields<MsgComboNbomb>& f);
};

}  // namespace Fish
