#include "plugin/weapons/skills/skill_gate.h"

#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish::SkillGate {

bool CanPayShot() {
    const auto me = Game::players ? Game::players->me() : nullptr;
    if (!me) return false;
    return HandlerPlayerProperty::inst()->gold >= me->curWeapon.costGold &&
           me->curWeapon.weaponId <= me->maxWeapon.weaponId;
}

bool IsFireFree() { return Game::play && !Game::play->isSkillLaser && !Game::play->isSkillDrill && allowFire; }

}  // namespace Fish::SkillGate
