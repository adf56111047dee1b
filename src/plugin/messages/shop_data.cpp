/*
 * Keeps the shop's products twice over: by id in `productDict`, and by type in the lists that
 * `kLists` ties to the product types. `SetShopList` is the entry point and decides between
 * appending to a list and replacing within it. Both sides hold shared pointers to the same
 * product, so a change made through one shows in the other. The first-charge offers' state is
 * separate and comes from `SetGameData`.
 */
#include "plugin/messages/shop_data.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "plugin/core/global.h"

namespace Fish {
namespace {

using Type = ShopData::ProductType;

// Both `ListOf` and `Release` work from this table. A type without a row, such as `Caishen`, is
// kept in `productDict` alone, and a list without a row would not be emptied by `Release`.
constexpr std::pair<Type, ShopData::Products ShopData::*> kLists[] = {
    {Type::Chip, &ShopData::chipList},
    {Type::Diamond, &ShopData::diamondList},
    {Type::Conch, &ShopData::conchList},
    {Type::Member, &ShopData::memberList},
    {Type::Pnnney, &ShopData::penneyList},
    {Type::GrowthFund, &ShopData::growthList},
    {Type::ShopGift, &ShopData::shopGiftList},
    {Type::BruptGift, &ShopData::bruptGiftList},
    {Type::GunGift, &ShopData::gunGiftList},
    {Type::PrarlGift, &ShopData::prarlGiftList},
    {Type::AmassFortunes, &ShopData::amassFortunesList},
    {Type::HuanQu, &ShopData::medalList},
    {Type::BallinkoBall, &ShopData::ballInkoList},
    {Type::DailyGift, &ShopData::dailyGift},
    {Type::WeeklyGift, &ShopData::weeklyGift},
    {Type::MonthGift, &ShopData::monthGift}};

}  // namespace

ShopData ShopData::inst;

void ShopData::SetShopList(const Product& product) {
    if (!product || product->productId.empty()) return;
    // `second` is true only when the id was new. The dictionary already holds the new record by
    // the time the list is changed.
    if (productDict.insert_or_assign(product->productId, product).second) {
        InsertShopList(product);
    } else {
        UpdateShopList(product);
    }
}

void ShopData::InsertShopList(const Product& product) {
    if (Products* list = ListOf(product->type)) list->push_back(product);
}

// Only the list of the product's type as it comes now: one that changed its type stays in its old list.
void ShopData::UpdateShopList(const Product& product) {
    if (Products* list = ListOf(product->type)) ReplaceItem(*list, product);
}

// The projection reads the id through each stored pointer, so a list must never hold null;
// `SetShopList` turns null products away.
void ShopData::ReplaceItem(Products& list, const Product& product) {
    std::ranges::replace(list, product->productId, product, &CommonProduct::productId);
}

ShopData::Product ShopData::GetProduct(const std::string& productId) const {
    const auto found = productDict.find(productId);
    return found == productDict.end() ? nullptr : found->second;
}

void ShopData::SetOrderId(const std::string& productId, const std::string& orderId) {
    if (const Product product = GetProduct(productId)) {
        product->orderId = orderId;
    } else {
        Log::Error("product is not exist!");
    }
}

// Packs are tried in order of arrival, not of price: for 300 coupons the price must be at least
// 30, and with packs at 50 and then 30 the one at 50 is returned. Nothing is returned if no pack
// qualifies.
std::optional<std::string> ShopData::GetConponId(int needConch) const {
    constexpr int kCouponsPerYuan = 10;
    for (const Product& pack : conchList) {
        if (pack->price >= needConch / kCouponsPerYuan) return pack->productId;
    }
    return std::nullopt;
}

// Data for another game changes nothing. A message without gift infos empties the earlier list.
void ShopData::SetGameData(const MsgGameData& gameData) {
    if (gameData.gameId != Global::gameId) return;
    const MsgGameData::GData& data = gameData.gdata;
    isPenny = data.penny;
    pennyType = data.pennyType;
    bought1Gift = data.VK28T000102_bought == 1;
    isNewStoreOpen = data.isNewStoreOpen;
    isNewerFirstCharge = data.isNewRechargeOpen;
    isBuyNewerFirstCharge = data.firstRechargeBuyTimes > 0;
    giftEndTime = data.newRechargeGiftEndtime;
    newRechargeGiftInfos = data.newRechargeGiftInfos.value_or(decltype(newRechargeGiftInfos)());
}

// A `number` of 500000 at 0.2 gives 500000 * 20000 / 100000 = 100000; the product, 10^10, needs 64
// bits. In double precision the float 0.2 would scale to slightly over 20000, and the ceiling
// would make it 20001.
int64_t ShopData::CommonProduct::ChipBonus() const {
    constexpr float kRatioScale = 100000;
    const auto scaled = static_cast<int64_t>(std::ceil(addChipRation * kRatioScale));
    return int64_t{number} * scaled / static_cast<int64_t>(kRatioScale);
}

void ShopData::Release() {
    productDict.clear();
    for (const auto& [type, list] : kLists) (this->*list).clear();
}

ShopData::Products* ShopData::ListOf(ProductType type) {
    for (const auto& [listed, list] : kLists) {
        if (listed == type) return &(this->*list);
    }
    return nullptr;
}

}  // namespace Fish
