#pragma once

#include "plugin/net/requests/envelope.h"

/// Shots and hits, which go out as binary frames.
namespace Fish::NetSender {

void FireVerify(int weaponId, float x, float y, int bulletId);
void CatchVerify(int bulletId, int weaponId, int fishId, float dirx, float diry);
void CatchVerify2(int bulletId, int weaponId, int fishId, float dirx, float diry);

}  // namespace Fish::NetSender
