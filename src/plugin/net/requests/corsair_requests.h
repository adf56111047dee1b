#pragma once

#include "plugin/net/requests/envelope.h"

/// What the corsair map asks of the server.
namespace Fish::NetSender {

void RarevuvUpdateMap();
void RarevuvMove();
void RarevuvHuntingAttack(int type);
void RarevuvGetDailyReward();

}  // namespace Fish::NetSender
