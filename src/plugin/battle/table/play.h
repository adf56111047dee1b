#pragma once

#include "engine/base/math.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The local player's aim, and the skills in force at the table.
struct Play {
    Vec2 lastFirePtUI;  ///< (0, 0) until the first aim.
    bool isSkillFrozen = false;
    bool isSkillAuto = false;
    bool isSkillLock = false;
    bool isSkillFury = false;
    bool isSkillLaser = false;
    bool isSkillDrill = false;
    double frozenBgnTime = 0;  ///< The server time at which the freeze began; 0 for none.
};

}  // namespace Fish
