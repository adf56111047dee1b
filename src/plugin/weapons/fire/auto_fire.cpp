/*
 * Switches every auto-fire mode off on the one shared settings object, and has the auto-fire tip
 * hidden once none is left.
 */
#include "plugin/weapons/fire/auto_fire.h"

#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/core/events/weapon_events.h"

namespace Fish {

AutoFire AutoFire::inst;

void AutoFire::StopAutoFire(bool isRetNum) {
    isAutoFire = isAutoLock = isAutoFury = false;
    autoMode = AutoMode::AILock;
    // The table's own copy of the flag must drop too, or SkillFire goes on shooting.
    if (Game::play) Game::play->isSkillAuto = false;
    autoLockNum = isRetNum ? 0 : defaultLock;
    autoFuryNum = isRetNum ? 0 : defaultFury;
}

void AutoFire::CheckAutoFire() {
    if (isAutoFire || isAutoLock || isAutoFury) return;
    StopAutoFire(true);
    EventCenter::Trigger(Events::EVT_ON_SHOW_AUTO_FIRE, false);
}

}  // namespace Fish
