#pragma once

#include <string>

#include "plugin/messages/gift_store_records.h"
#include "plugin/messages/shop_data.h"

// How every buy button of the newcomer's offers pays: in coupons after a confirmation, or, with too few, by topping the
// coupons up first or by the way to the coupon page.
namespace Fish::NewerPurchase {

/// Whether the coupons shown are fewer than the price.
bool IsShort(int price);

/// A recharge gift of the newcomer.
void BuyGift(const std::string& productId, int price);
/// A gold or diamond product of the newcomer shop, in coupons; a coupon pack or another product priced in money is
/// bought with money at once.
void BuyProduct(const ShopData::CommonProduct& product);
/// A package of the gift store: free, or paid in coupons.
void BuyPackage(const MsgNewGiftStore::Package& package);
/// The shop's coupon page, and the real-name notice for a player who is not verified.
void ShowConch();

}  // namespace Fish::NewerPurchase
