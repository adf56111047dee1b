#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugin/core/player/bag_items.h"
#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

struct MsgChg;
struct MsgGameData;
struct MsgItemList;

/// The local player's items.
class Bag {
public:
    using Entry = BagItems::Entry;

    static constexpr int MAX_ITEM_NUM = 10000;

    static void Describe(Class<Bag>& c);

    /// Rebuilds the whole bag.
    static void SetBagInfo(const MsgItemList& message);
    /// Takes the hall's switches for giving and selling. They apply to entries made from then on.
    static void SetGameData(const MsgGameData& message);
    /// Ignores a change that is another player's.
    static void ChangeData(const MsgChg& message);

    // These give null or 0 for what the bag doesn't hold.
    static Entry GetItemInfoById(int itemId) { return BagItems::GetItemInfoById(itemId); }
    static Entry GetItemInfoByIndex(int index);
    static int GetItemCount(int itemId) { return BagItems::GetItemCount(itemId); }
    static int GetItemsLength() { return static_cast<int>(itemArr.size()); }
    static std::vector<Entry> GetItemArrs() { return itemArr; }
    /// Whether the item may not be given as a present.
    static bool IsInPresentLimitItems(int itemId);

    /// The time until `expires` in its largest unit; empty once it has passed.
    static std::string GetOverDueTime(int expires);
    static std::string GetItemExpiresDes(int expires);

    // Kept in `BagItems`, where the layers below the bag read them.
    static inline std::vector<Entry>& itemArr = BagItems::itemArr;    ///< In display order.
    static inline std::map<int, Entry>& itemMap = BagItems::itemMap;  ///< The same entries, by item id.
    static inline int tradeStatus = 0;                                ///< 0: nobody may give items.

private:
    static void SetPermanentItemData();
    static Entry EntryFor(int itemId);
    static void ChangeCount(int itemId, int count);
    /// An item that has run out leaves both the list and the lookup.
    static void RemoveMapItem(int itemId);
    static void RemoveArrItem(int itemId);
    static void TakeIconAndActions(BagItemInfo& entry);
    static bool CanSell(int itemId);

    static inline std::vector<int> permanentList;        // The kind ids that may not be given.
    static inline std::map<std::string, int> sellLists;  // The sell switches, by item id.
};

}  // namespace Fish
