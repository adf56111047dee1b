/*
 * Offers one call for each request about free coins, growth gifts, the lucky wheel, the magic box
 * and similar rewards. The calls return nothing, so a caller learns the server's answer elsewhere
 * and cannot read success from the call itself.
 */
#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// What the gifts and draws ask of the server.
namespace Fish::NetSender {

void FreeCoinInfo();
void FreeCoinGet(int type);
void GrowthGiftGet(int packageId, int levelId);
void GrowthBigGiftGet(int weaponId, int type);
void GrowthBigGiftGetAll();
void FinishPearlTask(const std::string& cmd, const std::string& action, const std::string& taskId);
void FinishPearlBkrpFreeGift(const std::string& cmd, const std::string& action, const std::string& productId);
void LuckyWheelBuy();
void LuckyWheelAbondon();
void LuckyWheelFinish();
void RequestMagicInfo();
void RequestMagicRewardList();
void RequestMagicSlotResult();
void NewbieRewardInfo();
void NewbieRewardLottery();
void NewbieRewardHuanqu();
void DoleUpdate();
void DoleLottery();

}  // namespace Fish::NetSender
