#pragma once

#include "plugin/net/requests/envelope.h"

/// What the egg hatching asks of the server.
namespace Fish::NetSender {

void GetHatchStaticInfo();
void GetHatchTotalInfo();
void GetHatchUnclockPosition();
void GetStartHatch(int position, int itemId, bool isMystical);
void GetHatchRewards(int position, bool is_accelerate);
void GetDelHatchPosition(int position);
void GetHatchEggSynthesize(int itemId1, int itemId2);
void GetHatchTaskRewards(int taskId);
void GetHatchRewardsGame(int pos);

}  // namespace Fish::NetSender
