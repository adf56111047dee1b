#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "item_list": everything in the bag.
struct MsgItemList : MsgBase {
    /// A tab of the bag.
    struct TabsArr {
        /// A stack of one item.
        struct ItemsArr {
            int id = 0;
            int kindId = 0;  ///< Item id + 10000.
            std::string name;
            int count = 0;
            engine::Json actions;  ///< Absent when none are sent.
            std::string expireConf;
            int expires = 0;
            int singleMode = 0;
            std::string special;

            static void Describe(Fields<ItemsArr>& f);
        };

        std::string name;
        std::vector<ItemsArr> items;

        static void Describe(Fields<TabsArr>& f);
    };

    std::string action;
    int gameId = 0;
    int64_t userId = 0;
    std::vector<TabsArr> tabs;  ///< Only the first.

    static void Describe(Fields<MsgItemList>& f);
};

/// "item_fish_buy": the answer to buying an item.
struct MsgBagItemBuy : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgBagItemBuy>& f);
};

/// "item_fish_exchange": the answer to exchanging a phone-credit card.
struct MsgBagCardUse : MsgBase {
    int code = 0;
    int itemId = 0;
    int64_t userId = 0;

    static void Describe(Fields<MsgBagCardUse>& f);
};

/// "game_user_laser_box": what a laser box held.
struct MsgUserLaserBox : MsgBase {
    /// A reward. No credit is queued for it.
    struct Rewards {
        std::string name;
        int count = 0;

        static void Describe(Fields<Rewards>& f);
    };

    std::string action;
    int gameId = 0;
    int64_t userId = 0;
    std::string boxType;
    int code = 0;
    std::vector<Rewards> reward;

    static void Describe(Fields<MsgUserLaserBox>& f);
};

/// "gunbox_get_products", "gunbox_notify_products": the gun boxes on sale.
struct MsgCannonGiftList : MsgBase {
    /// A gun box.
    struct Product {
        std::string prodId;
        std::string title;
        std::string icon;
        std::string preview;
        std::string tips;
        int buyMax = 0;
        int oldPrice = 0;
        int newPrice = 0;
        int64_t bgnTime = 0;
        int64_t endTime = 0;
        int cannonId = 0;
        std::vector<int> wings;
        std::vector<MsgCommonItem> items;

        static void Describe(Fields<Product>& f);
    };

    int code = 0;
    std::vector<Product> products;

    static void Describe(Fields<MsgCannonGiftList>& f);
};

/// "gunbox_buy_product": the answer to buying a gun box.
struct MsgBuyProduct : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Fields<MsgBuyProduct>& f);
};

/// "gunbox_open_box": what a gun box held.
struct MsgOpenCannonGift : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Fields<MsgOpenCannonGift>& f);
};

}  // namespace Fish
