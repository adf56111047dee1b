#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// What the bag asks of the server: its contents, and buying, recycling, using and giving its items.
namespace Fish::NetSender {

void BagInfo();
void BagBuyItem(int count, int itemId);
void BagItemRecycle(int count, int itemId);
void BagItemUseCard(int itemId, const std::string& phoneNum);
void BagVerifyUserId(int toUserId);
void BagItemGive(int count, int itemId, int toUserId);
void BagUseLaserBox(const std::string& boxName, int itemId);

}  // namespace Fish::NetSender
