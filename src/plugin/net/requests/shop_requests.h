#pragma once

#include <string>

#include "plugin/net/requests/envelope.h"

/// What the shop and payment ask of the server.
namespace Fish::NetSender {

void RequestStoreConfig();
void RequestNewGiftStoreConfig();
void SendNewShopData();
/// Forgets a pending coupon top-up first; RequestStoreTransaction keeps it.
void OrderTransaction(const std::string& prodId);
void RequestStoreTransaction(const std::string& productId);
void RequestStoreTransactionAutoExchange(const std::string& recommendProductId, const std::string& autoExchangeProdId);
void StoreFishBuy(const std::string& prodId, const std::string& orderId);
void GetMemberReward();

}  // namespace Fish::NetSender
