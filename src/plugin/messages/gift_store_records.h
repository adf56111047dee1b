#pragma once

#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_get_gift_store": the packages of the gift store.
struct MsgGiftStore : MsgBase {
    /// An item of a package, ready for display.
    struct Item {
        std::string icon;
        std::string count;
        bool special = false;

        static void Describe(Fields<Item>& f);
    };

    /// A package.
    struct Package {
        std::string prodId;
        int title = 0;  ///< Purchases left.
        std::string icon;
        std::string desc;
        int addition = 0;
        std::vector<Item> items;
        std::string value;
        int countdown = 0;
        int price = 0;
        std::string buyType;
        std::string limit_type;
        bool soldOut = false;
        std::string tips;
        int tipsType = 0;

        static void Describe(Fields<Package>& f);
    };

    std::vector<Package> packages;

    static void Describe(Fields<MsgGiftStore>& f);
};

/// "game_get_new_gift_store": the packages of the new gift store, by the period of their limit.
struct MsgNewGiftStore : MsgBase {
    using Item = MsgGiftStore::Item;
    using Package = MsgGiftStore::Package;

    std::vector<Package> packages;  ///< Stays empty.
    std::vector<Package> dayLists;
    std::vector<Package> weekLists;
    std::vector<Package> monthLists;

    static void Describe(Fields<MsgNewGiftStore>& f);
};

/// "game_gift_store_free_get": the free package's rewards.
struct MsgGiftStoreReward : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Fields<MsgGiftStoreReward>& f);
};

/// The rewards of the new store's free package.
struct MsgNewGiftStoreReward : MsgGiftStoreReward {
    static void Describe(Fields<MsgNewGiftStoreReward>& f);
};

}  // namespace Fish
