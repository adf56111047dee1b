#pragma once

#include <cstdint>
#include <string>

#include "plugin/net/requests/envelope.h"

/// What the tutorial, the achievements and sharing tell and ask the server.
namespace Fish::NetSender {

void SyncGuideStep(int missionId, int64_t chip, int64_t diamond);
void ForceGuideFinish(int64_t chip, int64_t diamond);
void SendGetAchievementInfo(int mainId, int subId, int active_sub_id);
void SendGetAchievementReward(int64_t achievementId, int mainId);
void SendShareInfo(const std::string& tag, const std::string& from, int bossId, int entityId, int round, int64_t gain);
/// Reports the source of the last share started.
void SendShareReward(const std::string& tag);

}  // namespace Fish::NetSender
