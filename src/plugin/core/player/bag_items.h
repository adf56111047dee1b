#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// Everything the local player holds of one item.
struct BagItemInfo {
    int id = 0;  ///< The server's id of the first stack; 0 unless the item list made the entry.
    int itemId = 0;
    std::vector<int> idArray;  ///< The server's ids of all its stacks.
    bool active = false;       ///< For the scripts' own use.
    int count = 0;
    std::string icon;
    std::vector<std::string> actions;  ///< What the bag window offers to do with it.
    std::string special;               ///< Replaces the configured description unless empty.
    int expires = 0;                   ///< Seconds on the server's clock; 0 for never.
    Json paramsObj;                    ///< The parameters of the server's "send" action.

    static void Describe(Class<BagItemInfo>& c);
};

/// The local player's items as the bag (`Bag`) last took them from the server. The bag keeps them; the records and
/// the counters on screen, which lie below the bag, read them here.
struct BagItems {
    using Entry = std::shared_ptr<BagItemInfo>;

    static inline std::vector<Entry> itemArr;    ///< In display order.
    static inline std::map<int, Entry> itemMap;  ///< The same entries, by item id.

    /// Null for what the bag doesn't hold.
    static Entry GetItemInfoById(int itemId) {
        const auto found = itemMap.find(itemId);
        return found == itemMap.end() ? nullptr : found->second;
    }
    /// 0 for what the bag doesn't hold.
    static int GetItemCount(int itemId) {
        const Entry entry = GetItemInfoById(itemId);
        return entry ? entry->count : 0;
    }
};

}  // namespace Fish
