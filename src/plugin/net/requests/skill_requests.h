#pragma once

#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "plugin/net/requests/envelope.h"

/// What the skills ask of the server.
namespace Fish::NetSender {

/// Any step of a skill, for the local seat or a hosted robot's.
void SendSkill(int seatId, std::string_view subAction, int skillId, const engine::Json& params);
void LockFish(int fishId);
/// `useDmd` is 1 when the skill is paid with diamonds, else 0.
void UseSkill(int skillId, int useDmd);
void LaserFire(engine::Vec2 pt);
void LaserHitFish(int fishId);
void NbombFire(int skillId, engine::Vec2 pt);
void NbombExplode(int skillId, const std::vector<int>& fishIds, int seatId);
void DrillFire(engine::Vec2 pt, int drillFishId, int skillId, int seatId);
void DrillHit(int fishId, int drillFishId, int skillId, int seatId);
void DrillExplode(const std::vector<int>& fishIds, engine::Vec2 pt, int drillFishId, int skillId, int seatId);
void SbombLocs(const std::vector<int>& locs, int skillId, int seatId);
void SbombExplode(const std::vector<int>& fishIds, int ptIndex, int skillId, int seatId);
void DrammerFire(const std::vector<int>& fishIds, int skillId, int seatId);
void RuLaiShenZhangFire(const std::vector<int>& fishIds, int seatId);

}  // namespace Fish::NetSender
