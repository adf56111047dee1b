#pragma once

#include <string>
#include <vector>

#include "plugin/net/requests/envelope.h"

/// What a seat at the table asks of the server, beyond its shots and skills.
namespace Fish::NetSender {

void LeaveGame();
void ChangeMultiple(int weaponId);
void WeaponUpgrade();
void BulletHitPiton(int pitonId, int weaponId);
void GetSettleBox(int boxId);
/// Always speaks for the local seat, whatever `seatId` is.
void FreezeBattery(int seatId);
void SpecialFishDie(int fishId, const std::string& type, const std::vector<int>& fishes);
void BossExplode(int fishId, const std::vector<int>& fIds, float roundTime, int seatId);
void PloenixExplode(int fishId, const std::vector<int>& fIds, int seatId);
void SendChatMsg(const std::string& msg);
void SendEmoji(const std::string& msg);
void SendInteractive(int smileId, int toSeatId);
void RequestSubsidyGame();
void LotteryTask();

}  // namespace Fish::NetSender
