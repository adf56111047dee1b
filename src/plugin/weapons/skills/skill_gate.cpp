/*
 * Answers false while Game::play is null: without a game there is no shot.
 */
#include "plugin/weapons/skills/skill_gate.h"

#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"

namespace Fish::SkillGate {

bool IsFireFree() { return Game::play && !Game::play->isSkillLaser && !Game::play->isSkillDrill && allowFire; }

}  // namespace Fish::SkillGate
