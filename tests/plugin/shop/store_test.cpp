/*
 * Checks two shop models: Store, which takes its flags from game-data records, and ShopData, which
 * files products by type and by id. The first test sends two records to the one shared Store; the
 * second fills a ShopData of its own and looks at its lists after the inserts.
 */
#include "plugin/shop/products/store.h"

#include <gmock/gmock.h>

#include "plugin/messages/game_data_records.h"
#include "plugin/messages/shop_data.h"

using namespace Fish;

namespace {

TEST(Store, KnowsOneGiftAndTakesTheHallsFlags) {
    EXPECT_EQ(Store::GetConchProdId(10808), "VK28T000102");
    EXPECT_EQ(Store::GetConchProdId(10809), std::nullopt);

    MsgGameData data;
    data.gameId = 28;
    data.gdata.penny = 1;
    data.gdata.VK28T000102_bought = 1;
    Store& store = *Store::inst();
    store.SetGameData(data);
    EXPECT_EQ(store.isPenny, 0);
    // The record still holds penny = 1; with gameId 9999 instead of 28, isPenny turns from 0 to 1.
    data.gameId = 9999;
    store.SetGameData(data);
    EXPECT_EQ(store.isPenny, 1);
    EXPECT_TRUE(store.bought1Gift);
    EXPECT_TRUE(store.conchProductList.empty());
    EXPECT_TRUE(store.normalProductList.empty());
}

TEST(Store, AProductOfAnotherTypeStaysInItsFirstList) {
    ShopData shop;
    const auto product = [](const char* id, ShopData::ProductType type, int price) {
        return std::make_shared<ShopData::CommonProduct>(
            ShopData::CommonProduct{.productId = id, .type = type, .price = price});
    };
    shop.SetShopList(product("pack", ShopData::ProductType::Conch, 6));
    // The second "pack" is a Chip: conchList keeps the first at price 6, while the lookup by id
    // gives the later one at 12.
    shop.SetShopList(product("pack", ShopData::ProductType::Chip, 12));
    ASSERT_EQ(shop.conchList.size(), 1u);
    EXPECT_EQ(shop.conchList.front()->price, 6);
    EXPECT_TRUE(shop.chipList.empty());
    EXPECT_EQ(shop.GetProduct("pack")->price, 12);
    shop.SetShopList(product("god", ShopData::ProductType::Caishen, 1));
    EXPECT_TRUE(shop.CheckIsProductExist("god"));
}

}  // namespace
