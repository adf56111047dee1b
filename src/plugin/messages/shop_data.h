#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/game_data_records.h"
#include "plugin/messages/gift_store_records.h"

namespace Fish {

/// The catalogue of everything that money or coupons can buy, and the state of the first-charge offers. Reading the
/// product list files its products here, so the catalogue lies with the records.
class ShopData {
public:
    /// Decides a product's list and what its delivery does. The server may send others.
    enum class ProductType {
        Chip,
        Diamond,
        Conch,
        Member,
        Pnnney,
        GrowthFund,
        ShopGift,
        BruptGift,
        GunGift,
        PrarlGift,
        AmassFortunes,
        HuanQu,
        BallinkoBall,
        Caishen,
        DailyGift,
        WeeklyGift,
        MonthGift,
    };
    /// With money, or with coupons.
    enum class BuyType { DirectBuy, ConchExChange };

    /// A product.
    struct CommonProduct {
        std::string name;
        std::string des;
        std::string icon;
        int innerId = 0;
        std::string addFirstBuy;
        std::string addVip;
        std::string addHighMultiple;
        std::string addTheme;
        float addChipRation = 0;  ///< The bonus on `number`, as a ratio.
        std::string productId;
        ProductType type = ProductType::Chip;
        BuyType buyType = BuyType::DirectBuy;
        int price = 0;        ///< In yuan or in coupons, by `buyType`.
        int number = 0;       ///< How much gold, or how many diamonds or coupons, it gives.
        std::string orderId;  ///< Of the last order that the server opened for it.
        bool isFirstBuy = false;

        /// The gold that `addChipRation` adds to `number`. The ratio is scaled in single precision before the
        /// ceiling, as the bonus has always been shown and paid.
        int64_t ChipBonus() const;
    };
    using Product = std::shared_ptr<CommonProduct>;
    using Products = std::vector<Product>;

    static ShopData inst;

    /// Adds a product, or replaces the one with its id where that stands.
    void SetShopList(const Product& product);
    /// Appends a new product to the list of its type.
    void InsertShopList(const Product& product);
    /// Puts a known product in place of its earlier record.
    void UpdateShopList(const Product& product);
    /// Every entry of the list with the product's id.
    static void ReplaceItem(Products& list, const Product& product);
    /// Null for an unknown id.
    Product GetProduct(const std::string& productId) const;
    Product GetShopItem(const std::string& productId) const { return GetProduct(productId); }
    bool CheckIsProductExist(const std::string& productId) const { return productDict.contains(productId); }
    void SetOrderId(const std::string& productId, const std::string& orderId);
    /// The first coupon pack that covers a shortfall of coupons.
    std::optional<std::string> GetConponId(int needConch) const;
    /// Takes the offers' state from the hall's game data.
    void SetGameData(const MsgGameData& gameData);
    /// Empties the catalogue. The offers' state and the gift store's packages stay.
    void Release();

    int isPenny = 0;    ///< Above 0 once the first-charge offer is bought.
    int pennyType = 0;  ///< 1: the penny window, 2: the first-recharge window.
    bool bought1Gift = false;
    bool isNewStoreOpen = false;  ///< The newcomer's shop replaces the classic one.
    bool isNewerFirstCharge = false;
    bool isBuyNewerFirstCharge = false;
    int64_t giftEndTime = 0;  ///< Of `newRechargeGiftInfos`, in Unix seconds.
    std::vector<MsgGameData::GData::NewRechargeGiftInfo> newRechargeGiftInfos;
    std::vector<MsgNewGiftStore::Package> dayLists, weekLists, monthLists;

    std::map<std::string, Product> productDict;
    /// By type, in the order of first arrival.
    Products chipList, diamondList, conchList, memberList, penneyList, growthList, shopGiftList, bruptGiftList,
        gunGiftList, prarlGiftList, amassFortunesList, medalList, ballInkoList, dailyGift, weeklyGift, monthGift;

private:
    /// Null for a type that is found by id only.
    Products* ListOf(ProductType type);
};

}  // namespace Fish
