/*
 * Declares one free function for each request; they take at most two integers and return nothing,
 * so a caller learns no outcome from the call itself and has to get it by another route.
 */
#pragma once

#include "plugin/net/requests/envelope.h"

/// What the cannons, batteries and wings ask of the server.
namespace Fish::NetSender {

void ChangeWeapon(int gunId);
void ChangeWeaponNew(int batteryId, int level);
void WeaponUnclockHall();
void WeaponUnclockGame();
void WeaponForge(int isUseRawCrystal);
void WeaponForgeFish(int isUseRawCrystal);
void BatteryUpgrade(int itemId, int gunId);
void WeaponUseFromBag(int itemId);
void RequestResolve(int itemId);
void SendDressWingMsg(int wingId);
void GetWingInfo();
void SetWingSkill(int wingId, int state);
void SendUseWingBox(int itemId);
void ComboArtifact(int itemId);
void ComboNbomb();

}  // namespace Fish::NetSender
