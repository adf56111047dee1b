/*
 * Reads the messages about the bag, laser boxes and gun boxes. Small converters adapt values whose
 * JSON form differs from the member, and the Describe chains apply them on the way in. For the box
 * messages the chain reads code first and goes on to the contents only when it is 0, so handlers
 * must check code before they use a list. AddBagRecords connects the types to their message names.
 */
#include "plugin/messages/bag_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Reads element 0 and ignores later tabs, yet returns a list to suit the member: three tabs sent
// give a tabs of size 1.
std::vector<MsgItemList::TabsArr> FirstTab(const Json& tabs) {
    return {ReadAs<MsgItemList::TabsArr>(Element(tabs, 0))};
}

// Rebuilds the array from its elements without reading them into a type, so the actions stay JSON
// for later use.
Json RawArray(const Json& array) { return Json::Array(Elements(array)); }

// Converts one name. The wings member is a list of ints, so this is applied to the names one at a
// time.
int NamedWing(const Json& name) { return RewardId::FromConfig(TextOf(name)); }

}  // namespace

void MsgItemList::TabsArr::ItemsArr::Describe(Fields<ItemsArr>& f) {
    // actions may be left out, and the member then stays absent rather than becoming an empty
    // array; check for that before walking it.
    f.Field("id", &ItemsArr::id)
        .Field("kindId", &ItemsArr::kindId)
        .Field("name", &ItemsArr::name)
        .Field("count", &ItemsArr::count)
        .Optional("actions", &ItemsArr::actions, RawArray)
        .Unread("expireConf", &ItemsArr::expireConf)
        .Field("expires", &ItemsArr::expires)
        .Unread("singleMode", &ItemsArr::singleMode)
        .Field("special", &ItemsArr::special);
}

void MsgItemList::TabsArr::Describe(Fields<TabsArr>& f) {
    f.Optional("name", &TabsArr::name).Field("items", &TabsArr::items);
}

void MsgItemList::Describe(Fields<MsgItemList>& f) {
    f.In("result")
        .Field("action", &MsgItemList::action)
        .Field("gameId", &MsgItemList::gameId)
        .Wide("userId", &MsgItemList::userId)
        .Field("tabs", &MsgItemList::tabs, FirstTab);
}

void MsgBagItemBuy::Describe(Fields<MsgBagItemBuy>& f) { f.In("result").Field("code", &MsgBagItemBuy::code); }

void MsgBagCardUse::Describe(Fields<MsgBagCardUse>& f) {
    // No stop follows code, so itemId and userId are filled for a refused exchange too.
    f.In("result")
        .Field("code", &MsgBagCardUse::code)
        .Field("itemId", &MsgBagCardUse::itemId)
        .Wide("userId", &MsgBagCardUse::userId);
}

void MsgUserLaserBox::Rewards::Describe(Fields<Rewards>& f) {
    f.Field("name", &Rewards::name).Field("count", &Rewards::count);
}

void MsgUserLaserBox::Describe(Fields<MsgUserLaserBox>& f) {
    // boxType comes before the stop and is therefore known even when opening fails. reward comes
    // after it and is empty for any code but 0.
    f.In("result")
        .Field("action", &MsgUserLaserBox::action)
        .Field("gameId", &MsgUserLaserBox::gameId)
        .Wide("userId", &MsgUserLaserBox::userId)
        .Field("boxType", &MsgUserLaserBox::boxType)
        .Field("code", &MsgUserLaserBox::code)
        .StopUnlessZero(&MsgUserLaserBox::code)
        .Field("reward", &MsgUserLaserBox::reward);
}

void MsgCannonGiftList::Product::Describe(Fields<Product>& f) {
    // The third argument can be a path: dots go into objects and brackets index arrays. With price
    // {"old": 30, "new": 20} and open_time [100, 200], oldPrice is 30, newPrice 20, bgnTime 100
    // and endTime 200. A time array with swapped entries would swap the period's start and end.
    f.Field("prodId", &Product::prodId, "product_id")
        .Field("title", &Product::title)
        .Field("icon", &Product::icon)
        .Field("preview", &Product::preview)
        .Field("tips", &Product::tips)
        .Field("buyMax", &Product::buyMax, "once_buy_max")
        .Field("oldPrice", &Product::oldPrice, "price.old")
        .Field("newPrice", &Product::newPrice, "price.new")
        .Field("bgnTime", &Product::bgnTime, "open_time[0]")
        .Field("endTime", &Product::endTime, "open_time[1]")
        .Field("cannonId", &Product::cannonId, "gun_crgid")
        .Field("wings", &Product::wings, NamedWing)
        .Field("items", &Product::items, "content", ItemLine<RewardId::FromConfig>);
}

void MsgCannonGiftList::Describe(Fields<MsgCannonGiftList>& f) {
    // A refusal leaves products empty, as does a successful reply with nothing on sale; only code
    // tells the two apart.
    f.In("result")
        .Field("code", &MsgCannonGiftList::code)
        .StopUnlessZero(&MsgCannonGiftList::code)
        .Field("products", &MsgCannonGiftList::products, "res.prodlist");
}

void MsgBuyProduct::Describe(Fields<MsgBuyProduct>& f) {
    // The gifts lie under "res.items" here but under "res.rewards" when a box is opened, so the
    // two records can't share one path although their members are alike.
    f.In("result")
        .Field("code", &MsgBuyProduct::code)
        .StopUnlessZero(&MsgBuyProduct::code)
        .Field("rewards", &MsgBuyProduct::rewards, "res.items", GiftLine<RewardId::FromConfig>);
}

void MsgOpenCannonGift::Describe(Fields<MsgOpenCannonGift>& f) {
    f.In("result")
        .Field("code", &MsgOpenCannonGift::code)
        .StopUnlessZero(&MsgOpenCannonGift::code)
        .Field("rewards", &MsgOpenCannonGift::rewards, "res.rewards", GiftLine<RewardId::FromConfig>);
}

void AddBagRecords(RecordTable& table) {
    table.Add<MsgItemList>({"item_list"});
    table.Add<MsgBagItemBuy>({"item_fish_buy"});
    table.Add<MsgBagCardUse>({"item_fish_exchange"});
    table.Add<MsgUserLaserBox>({"game_user_laser_box"});
    // The reply to a request and the server's notice carry the same list, so both names lead to
    // one type, and a change to its Describe affects both.
    table.Add<MsgCannonGiftList>({"gunbox_get_products", "gunbox_notify_products"});
    table.Add<MsgBuyProduct>({"gunbox_buy_product"});
    table.Add<MsgOpenCannonGift>({"gunbox_open_box"});
}

}  // namespace Fish
