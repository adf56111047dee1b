/*
 * Keeps the player's bag as an ordered array and a map by item id, which share the same entry
 * objects and must change together. SetBagInfo rebuilds both from a full list, while ChangeData
 * applies new counts to what is there; each ends by triggering an event for its listeners.
 * SetGameData stores the trade and sale rules. Those rules are read when an entry takes its
 * actions, so new rules don't touch entries already built until their actions are taken again.
 */
#include "plugin/shop/bag/bag.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/bag_records.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/net/requests/weapon_requests.h"

namespace Fish {
namespace {

using Stack = MsgItemList::TabsArr::ItemsArr;

struct ItemRange {
    int first, last;

    bool Has(int itemId) const { return itemId >= first && itemId <= last; }
};

constexpr ItemRange kHidden{3529, 3531};
constexpr ItemRange kHiddenInList{3088, 3089};
// Each kind in this range is folded into the first, so their stacks add up in one entry.
constexpr ItemRange kShownAsOne{3684, 3699};
// SetBagInfo puts these right behind the skills, highest id first.
constexpr ItemRange kShownFirst{3451, 3480};
constexpr ItemRange kWings{3901, 3999};
constexpr ItemRange kLasers{ItemId::LASER1, ItemId::LASER4};
constexpr int kVipLevelToGive = 2;

/// The skills stand in the bag even when the player has none, so that they can be bought there.
constexpr std::pair<int, const char*> kSkillIcons[] = {
    {ItemId::LOCK, "icon_lock"},      {ItemId::FREEZE, "icon_frozen"}, {ItemId::SUMMON, "icon_summon"},
    {ItemId::FURY, "icon_fury_none"}, {ItemId::NBOMB, "icon_bomb"},    {ItemId::SUPER_NBOMB, "icon_bomb_super"}};

/// 0 for a kind that the bag doesn't show, also when the item that it stands for has no row.
int ShownItemId(int kindId) {
    // Server kinds are item ids plus kServerOffset. Raising negative kinds to 0 first keeps the
    // subtraction from overflowing. Kind kServerOffset + 3690 becomes 3690 here and 3684 below.
    int itemId = std::max(kindId, 0) - ItemId::kServerOffset;
    if (kHidden.Has(itemId) || kHiddenInList.Has(itemId)) return 0;
    if (kShownAsOne.Has(itemId)) itemId = kShownAsOne.first;
    return Config::GetItem(itemId) ? itemId : 0;
}

// Adds one server stack to an entry. Stacks of 5 and 3 give a count of 8 and two ids in idArray,
// while for special, expires and the send parameters the last stack that has a value wins.
void Merge(BagItemInfo& entry, const Stack& stack) {
    entry.idArray.push_back(stack.id);
    // The sum is made in 64 bits, so the addition itself can't overflow before Narrow brings it
    // back to int.
    entry.count = Narrow<int>(int64_t{entry.count} + stack.count);
    if (!stack.special.empty()) entry.special = stack.special;
    if (stack.expires != 0) entry.expires = stack.expires;
    const Json& action = stack.actions[0];
    if (action.GetString("send") == "send") entry.paramsObj = action["params"];
}

/// Wings are not kept in the bag. A first or permanent one is put on at once.
void ReceiveWing(int itemId) {
    // The wing may have no row; then it is put on only if no other wing is worn.
    const auto wing = Config::GetConfigWing(itemId);
    if (Wing::Inst()->dressedWingId() == 0 || (wing && wing->permanent == 1))
        NetSender::SendDressWingMsg(itemId + ItemId::kServerOffset);
    NetSender::GetWingInfo();
}

}  // namespace

void Bag::Describe(Class<Bag>& c) {
    Register<BagItemInfo>();
    // Each read makes a new Bag, which works because the state registered below is static and so
    // common to all of them.
    c.StaticProperty(
         "inst", +[] { return Bag(); })
        .StaticField("itemArr", &itemArr)
        .StaticField("itemMap", &itemMap)
        .StaticField("tradeStatus", &tradeStatus)
        .StaticField("MAX_ITEM_NUM", &MAX_ITEM_NUM)
        .Static("SetBagInfo", &SetBagInfo)
        .Static("SetGameData", &SetGameData)
        .Static("ChangeData", &ChangeData)
        .Static("GetItemInfoById", &GetItemInfoById)
        .Static("GetItemInfoByIndex", &GetItemInfoByIndex)
        .Static("GetItemCount", &GetItemCount)
        .Static("GetItemsLength", &GetItemsLength)
        .Static("GetItemArrs", &GetItemArrs)
        .Static("IsInPresentLimitItems", &IsInPresentLimitItems)
        .Static("GetOverDueTime", &GetOverDueTime)
        .Static("GetItemExpiresDes", &GetItemExpiresDes);
}

void Bag::SetBagInfo(const MsgItemList& message) {
    std::vector<Stack> stacks = message.tabs.at(0).items;
    // The sort must be stable: stacks of one kind keep the server's order, and the first stack of
    // a new entry gives it its id.
    std::ranges::stable_sort(stacks, {}, &Stack::kindId);
    SetPermanentItemData();
    for (const Stack& stack : stacks) {
        const int itemId = ShownItemId(stack.kindId);
        if (itemId == 0) continue;
        // Has to be asked before EntryFor, which adds the missing item to the map.
        const bool isNew = !itemMap.contains(itemId);
        const Entry entry = EntryFor(itemId);
        if (isNew) entry->id = stack.id;
        Merge(*entry, stack);
        // Replaces the icon and actions that SetPermanentItemData gave a skill, so those defaults
        // remain only for skills missing from the message. ShownItemId has already made sure that
        // the item has a row.
        TakeIconAndActions(*entry);
    }
    // The skills fill the front of itemArr because they are added first, one entry for each row of
    // kSkillIcons; this needs their ids to be distinct. The iterator is taken after the loop,
    // since adding entries could invalidate it.
    const auto afterSkills = itemArr.begin() + std::size(kSkillIcons);
    const auto afterBlock = std::stable_partition(afterSkills, itemArr.end(),
                                                  [](const Entry& entry) { return kShownFirst.Has(entry->itemId); });
    // The block is in ascending order from the sort, and the reversal turns it round: 3100, 3451,
    // 3460, 3600 end up as 3460, 3451, 3100, 3600.
    std::reverse(afterSkills, afterBlock);
    EventCenter::Trigger(Events::EVT_ITEM_LIST_RECIVE);
}

void Bag::SetGameData(const MsgGameData& message) {
    if (message.gameId != Global::gameId) return;
    tradeStatus = message.gdata.tradeStatus;
    permanentList = message.gdata.present_limit_items;
    // A message without a sale list clears the old one, so CanSell goes back to its default rule.
    sellLists = message.gdata.sellLists.value_or(std::map<std::string, int>());
}

void Bag::ChangeData(const MsgChg& message) {
    if (message.userId != Me::userId || message.itm.empty()) return;
    // The ids here come without kServerOffset, unlike the kinds in SetBagInfo.
    for (const auto& [itemId, count] : message.itm) {
        if (kWings.Has(itemId)) {
            ReceiveWing(itemId);
        } else if (!kHidden.Has(itemId) && itemId != kHiddenInList.first) {
            ChangeCount(itemId, count);
        }
    }
    EventCenter::Trigger(Events::EVT_BAG_ITEM_CHANGE);
}

Bag::Entry Bag::GetItemInfoByIndex(int index) {
    return index >= 0 && index < GetItemsLength() ? itemArr[index] : nullptr;
}

bool Bag::IsInPresentLimitItems(int itemId) {
    // The list holds server ids, so the offset is added, in 64 bits to avoid overflow.
    return std::ranges::count(permanentList, int64_t{itemId} + ItemId::kServerOffset) > 0;
}

// Takes a time in seconds and sets it against the server's clock in milliseconds. The largest unit
// that fits is used and rounded down: 7300 seconds left read as 2 hours, 45 as 45 seconds. A time
// that has passed gives an empty string.
std::string Bag::GetOverDueTime(int expires) {
    constexpr std::pair<int, const char*> kUnits[] = {{kSecondsPerDay, "string_Xtian2"},
                                                      {kSecondsPerHour, "string_Xxiaoshi"},
                                                      {kSecondsPerMinute, "string_Xfenzhong"}};
    const int64_t milliseconds = int64_t{expires} * 1000 - Utils::GetServerNowTime();
    if (milliseconds <= 0) return {};
    const int64_t seconds = milliseconds / 1000;
    for (const auto& [length, text] : kUnits) {
        if (seconds >= length) return Config::StrFormat(text, seconds / length);
    }
    return Config::StrFormat("string_Xmiao", seconds);
}

std::string Bag::GetItemExpiresDes(int expires) {
    return Config::StrFormat("string_Xhouzidongxiaohui", GetOverDueTime(expires));
}

void Bag::SetPermanentItemData() {
    itemArr.clear();
    itemMap.clear();
    // The order of kSkillIcons becomes the order of the skills in the bag.
    for (const auto& [itemId, icon] : kSkillIcons) {
        const Entry entry = EntryFor(itemId);
        entry->icon = icon;
        if (itemId == ItemId::NBOMB) entry->actions.push_back("combo");
        entry->actions.push_back("buy");
    }
}

Bag::Entry Bag::EntryFor(int itemId) {
    // A new key starts as a null pointer, which marks the item as missing; it is then filled with
    // the same object that goes to the end of itemArr.
    Entry& entry = itemMap[itemId];
    if (!entry) entry = itemArr.emplace_back(std::make_shared<BagItemInfo>(BagItemInfo{.itemId = itemId}));
    return entry;
}

void Bag::RemoveMapItem(int itemId) { itemMap.erase(itemId); }

void Bag::RemoveArrItem(int itemId) {
    std::erase_if(itemArr, [itemId](const Entry& entry) { return entry && entry->itemId == itemId; });
}

void Bag::ChangeCount(int itemId, int count) {
    if (const Entry held = GetItemInfoById(itemId)) {
        // The count is the new total, not a difference: with 5 held, a message of 3 leaves 3.
        held->count = count;
        const bool isSkill = std::ranges::count(kSkillIcons, itemId, &std::pair<int, const char*>::first) > 0;
        // A skill stays at zero so that it can still be bought; another item that runs out leaves
        // both the map and the array.
        if (count != 0 || isSkill) return;
        RemoveMapItem(itemId);
        RemoveArrItem(itemId);
    } else if (Config::GetItem(itemId)) {
        const Entry entry = EntryFor(itemId);
        entry->count = count;
        TakeIconAndActions(*entry);
    }
}

// Needs an item that has a row, which both callers check beforehand. The actions start afresh from
// the row, and then "give" and "sell" are taken out where the current rules forbid them.
void Bag::TakeIconAndActions(BagItemInfo& entry) {
    const auto row = Config::GetItem(entry.itemId);
    entry.icon = row->bigIcon;
    entry.actions = row->actions;
    if (tradeStatus == 0 || Me::vipLevel < kVipLevelToGive || IsInPresentLimitItems(entry.itemId))
        std::erase(entry.actions, "give");
    if (!CanSell(entry.itemId)) std::erase(entry.actions, "sell");
}

// The server's list decides first, either way: a 0 forbids the sale, and another number allows it
// even for a laser while laserSaleStatus is off. Items not listed can be sold, except lasers,
// which need that status. The keys are item ids as text, without kServerOffset.
bool Bag::CanSell(int itemId) {
    const auto found = sellLists.find(std::to_string(itemId));
    if (found != sellLists.end()) return found->second != 0;
    return !kLasers.Has(itemId) || Me::laserSaleStatus;
}

}  // namespace Fish
