#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// A coupon product of the old shop.
struct StoreConch {
    std::string id;
    int innerId = 0;

    static void Describe(Fields<StoreConch>& f);
};

/// A diamond product of the old shop.
struct StoreDiamond {
    std::string id;
    int innerId = 0;
    int buyTimes = 0;
    int prstTimes = 0;
    std::string pt;

    static void Describe(Fields<StoreDiamond>& f);
};

/// A gold product of the old shop.
struct StoreChip {
    std::string id;
    int innerId = 0;
    int buyTimes = 0;
    int prstTimes = 0;
    std::string pt;
    float addition = 0;  ///< The bonus ratio of its tab.

    static void Describe(Fields<StoreChip>& f);
};

/// A gift product of the old shop. Nothing of one is kept.
struct Gift {};

/// "game_prod_list": the tabs of the old shop.
struct MsgStoreConfigFishUpdate : MsgBase {
    /// A product for medals.
    struct MedalShopItem {
        std::string id;
        int innerId = 0;
        std::string displayName;
        int count = 0;
        std::string itemId;
        std::string pic;

        static void Describe(Fields<MedalShopItem>& f);
    };

    std::vector<MedalShopItem> medalShopList;
    std::vector<StoreChip> chipShopLists;
    std::vector<StoreDiamond> diamondShopLists;
    std::vector<StoreConch> couchShopLists;
    std::vector<Gift> giftList;

    static void Describe(Fields<MsgStoreConfigFishUpdate>& f);
};

/// "game_kr3d_prod_list": the products. Reading it files them in `ShopData`.
struct MsgNewShopList : MsgBase {
    static void Describe(Fields<MsgNewShopList>& f);
};

/// "store_fish_buy": the answer to an exchange.
struct MsgStoreFishBuy : MsgBase {
    int code = 0;
    std::string prodId;
    std::map<int, std::string> errorInfo;  ///< Display text by `code`.
    engine::OrderedMap<std::string, int> content2;
    std::optional<MsgArtifactAddition> artifactAddition;
    int chip = 0;

    static void Describe(Fields<MsgStoreFishBuy>& f);
};

/// "store_fish_order_transaction": the server has opened an order.
struct MsgStoreFishOrderTransaction : MsgBase {
    int code = 0;
    std::string orderId;
    std::string prodId;
    std::map<int, std::string> errorInfo;  ///< Display text by `code`.

    static void Describe(Fields<MsgStoreFishOrderTransaction>& f);
};

/// "prod_delivery": a product is delivered.
struct MsgProductDelivery : MsgBase {
    bool isError = false;
    std::string prodId;
    std::string orderId;
    std::optional<engine::OrderedMap<std::string, int>> content2;  ///< Left out only on an error.
    std::optional<MsgArtifactAddition> artifactAddition;
    int chip = 0;

    static void Describe(Fields<MsgProductDelivery>& f);
};

/// The bonus that a theme adds to the shop's products.
struct MsgShopThemeAddition : MsgBase {
    /// A bonus, ready for display.
    struct Item {
        std::string itemIcon;
        std::string itemCount;

        static void Describe(Fields<Item>& f);
    };

    int addition = 0;
    engine::OrderedMap<std::string, Item> items;

    static void Describe(Fields<MsgShopThemeAddition>& f);
};

/// When the newcomer's first-charge offer ends.
struct MsgNewUserFirstCharge : MsgBase {
    int64_t userId = 0;
    int gameId = 0;
    int64_t endTs = 0;

    static void Describe(Fields<MsgNewUserFirstCharge>& f);
};

}  // namespace Fish
