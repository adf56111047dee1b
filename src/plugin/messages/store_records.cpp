/*
 * Describes the shop messages: product lists, answers to purchases and orders, deliveries, and two
 * records about offers. Most members are bound to paths by the Describe chains, while helper
 * functions handle what a plain path cannot express, such as tabs told apart by name, products
 * sent as bare arrays and texts looked up in Config. The new shop's list leaves nothing in its
 * record; its products go to the shared ShopData::inst. Steps run in the order written, which
 * matters where a chain stops early or moves to another object. AddStoreRecords adds the types to
 * the record table.
 */
#include "plugin/messages/store_records.h"

#include "plugin/config/config.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"
#include "plugin/messages/shop_data.h"

namespace Fish {

using namespace Wire;

namespace {

// Sorts the tabs by their subStore name, each known name feeding its own list. A tab with another
// name is passed over. Only the gift tab is tested for "items" first; the other branches go
// straight to them.
void ReadTabs(MsgStoreConfigFishUpdate& record, const Json& result) {
    for (const Json& tab : Elements(result, "tabs")) {
        const std::string subStore = MsgBase::String(tab, "subStore");
        if (subStore == "is_new_medal") {
            ReadValue(At(tab, "items"), record.medalShopList);
        } else if (subStore == "conch_chip") {
            // The ratio belongs to the tab, not to its products, so it is read once and copied to
            // each of them. With a ratio of 0.2 and three products, all three get an addition of
            // 0.2.
            const float addition = MsgBase::Float(tab, "privilege_add_ratio");
            for (const Json& in : Elements(tab, "items")) {
                // ReadAs does not set addition, which StoreChip marks as Unread. The value is set
                // through the reference that emplace_back returns, so it lands in the stored
                // element and not in a temporary.
                record.chipShopLists.emplace_back(ReadAs<StoreChip>(in)).addition = addition;
            }
        } else if (subStore == "conch_diamond") {
            ReadValue(At(tab, "items"), record.diamondShopLists);
        } else if (subStore == "conch") {
            ReadValue(At(tab, "items"), record.couchShopLists);
        } else if (subStore == "gift" && Has(tab, "items")) {
            Elements(tab, "items");  // Gifts are checked, but not kept.
        }
    }
}

// A row is an array without names, so the column numbers 0 to 12 are the whole contract with the
// sender. Column 9 is cast directly, so its numbers must agree with the values of ProductType. In
// column 10 only the exact text "exchange" selects ConchExChange; any other text means DirectBuy.
// The initializers have to follow the order in which CommonProduct declares its members.
ShopData::CommonProduct Product(const Json& row) {
    using BuyType = ShopData::BuyType;
    return {.name = TextOf(Element(row, 0)),
            .des = TextOf(Element(row, 1)),
            .icon = TextOf(Element(row, 2)),
            .innerId = ToInt(Element(row, 3)),
            .addFirstBuy = TextOf(Element(row, 4)),
            .addVip = TextOf(Element(row, 5)),
            .addHighMultiple = TextOf(Element(row, 6)),
            .addChipRation = ToFloat(Element(row, 7)),
            .productId = TextOf(Element(row, 8)),
            .type = static_cast<ShopData::ProductType>(ToInt(Element(row, 9))),
            .buyType = TextOf(Element(row, 10)) == "exchange" ? BuyType::ConchExChange : BuyType::DirectBuy,
            .price = ToInt(Element(row, 11)),
            .number = ToInt(Element(row, 12))};
}

// Takes the products of the first tab only. The record is unused because MsgNewShopList has no
// members; the result of reading is the change to ShopData::inst.
void FileProducts(MsgNewShopList&, const Json& result) {
    for (const Json& row : Elements(result, "tabs[0].items")) {
        ShopData::inst.SetShopList(std::make_shared<ShopData::CommonProduct>(Product(row)));
    }
}

// The table does not depend on the message. Its texts are fetched from Config each time an answer
// is read, so Config must have them by then.
std::map<int, std::string> PurchaseTexts(const Json&) {
    return {{0, Config::Str("string_chenggonghuanqudaoju")},
            {1, Config::Str("string_shangpinbucunzai")},
            {2, Config::Str("string_shangpinbuzhichihuanqu")},
            {3, Config::Str("string_nindexunzhangbuzu")},
            {4, Config::Str("string_qitacuowu")},
            {5, Config::Str("string_yijinghuanquguogaidaojule")},
            {6, Config::Str("string_bumanzuhuanqutiaojian")},
            {7, Config::Str("string_daojubeiqiangguang")},
            {8, Config::Str("string_daojubeiqiangguang2")}};
}

// Orders number their codes differently from PurchaseTexts: code 2 here has the text that code 1
// has there. There is no entry for 0, so look a code up without assuming that it is present.
std::map<int, std::string> OrderErrors(const Json&) {
    return {{1, Config::Str("string_qitacuowu")},
            {2, Config::Str("string_shangpinbucunzai")},
            {3, Config::Str("string_yijinghuanquguogaidaojule")},
            {4, Config::Str("string_bumanzugoumaitiaojian")}};
}

// Returns an empty map when "content2" is absent. The optional member of MsgProductDelivery is
// thus set on every delivery that gets this far, and an unset one points to an error.
OrderedMap<std::string, int> DeliveredContent(const Json& result) {
    OrderedMap<std::string, int> content;
    if (Has(result, "content2")) ReadValue(result["content2"], content);
    return content;
}

std::string ThemeIcon(const Json& in) { return Config::GetItemIcon(RewardId::FromKind(ToInt(At(in, "itemId")))); }

}  // namespace

void StoreConch::Describe(Fields<StoreConch>& f) {
    f.Field("id", &StoreConch::id).Field("innerId", &StoreConch::innerId);
}

void StoreDiamond::Describe(Fields<StoreDiamond>& f) {
    f.Field("id", &StoreDiamond::id)
        .Field("innerId", &StoreDiamond::innerId)
        .Field("buyTimes", &StoreDiamond::buyTimes)
        .Field("prstTimes", &StoreDiamond::prstTimes)
        .Field("pt", &StoreDiamond::pt);
}

void StoreChip::Describe(Fields<StoreChip>& f) {
    f.Field("id", &StoreChip::id)
        .Field("innerId", &StoreChip::innerId)
        .Field("buyTimes", &StoreChip::buyTimes)
        .Field("prstTimes", &StoreChip::prstTimes)
        .Field("pt", &StoreChip::pt)
        .Unread("addition", &StoreChip::addition);
}

// Count and itemId come from the first entry of "items"; further entries are ignored.
void MsgStoreConfigFishUpdate::MedalShopItem::Describe(Fields<MedalShopItem>& f) {
    f.Field("id", &MedalShopItem::id)
        .Field("innerId", &MedalShopItem::innerId)
        .Field("displayName", &MedalShopItem::displayName)
        .Field("count", &MedalShopItem::count, "items[0].count")
        .Field("itemId", &MedalShopItem::itemId, "items[0].itemId")
        .Field("pic", &MedalShopItem::pic);
}

// The lists are marked Unread because no single path leads to them; ReadTabs fills them afterwards
// from the tabs. It adds nothing to giftList.
void MsgStoreConfigFishUpdate::Describe(Fields<MsgStoreConfigFishUpdate>& f) {
    f.In("result")
        .Unread("medalShopList", &MsgStoreConfigFishUpdate::medalShopList)
        .Unread("chipShopLists", &MsgStoreConfigFishUpdate::chipShopLists)
        .Unread("diamondShopLists", &MsgStoreConfigFishUpdate::diamondShopLists)
        .Unread("couchShopLists", &MsgStoreConfigFishUpdate::couchShopLists)
        .Unread("giftList", &MsgStoreConfigFishUpdate::giftList)
        .Then(ReadTabs);
}

void MsgNewShopList::Describe(Fields<MsgNewShopList>& f) { f.In("result").Then(FileProducts); }

// The content is read twice: whole into content2, and its "chip" entry once more into chip.
// InOptional comes last because it leaves "result" for "result.content2", where the earlier paths
// would not fit.
void MsgStoreFishBuy::Describe(Fields<MsgStoreFishBuy>& f) {
    f.In("result")
        .Field("code", &MsgStoreFishBuy::code)
        .Field("prodId", &MsgStoreFishBuy::prodId)
        .Computed("errorInfo", &MsgStoreFishBuy::errorInfo, PurchaseTexts)
        .Optional("content2", &MsgStoreFishBuy::content2)
        .Computed("artifactAddition", &MsgStoreFishBuy::artifactAddition, ArtifactBonus)
        .InOptional("result.content2")
        .Field("chip", &MsgStoreFishBuy::chip);
}

void MsgStoreFishOrderTransaction::Describe(Fields<MsgStoreFishOrderTransaction>& f) {
    f.In("result")
        .Field("code", &MsgStoreFishOrderTransaction::code)
        .Field("orderId", &MsgStoreFishOrderTransaction::orderId)
        .Field("prodId", &MsgStoreFishOrderTransaction::prodId)
        .Computed("errorInfo", &MsgStoreFishOrderTransaction::errorInfo, OrderErrors);
}

// The error test stands before In("result") because "error" lies at the top of the message, beside
// "result". StopIf then ends the reading, so on an error the ids are empty, chip is 0 and both
// optionals are unset.
void MsgProductDelivery::Describe(Fields<MsgProductDelivery>& f) {
    f.Computed("isError", &MsgProductDelivery::isError, [](const Json& message) { return Has(message, "error"); })
        .StopIf([](const MsgProductDelivery& record, const Json&) { return record.isError; })
        .In("result")
        .Field("prodId", &MsgProductDelivery::prodId)
        .Field("orderId", &MsgProductDelivery::orderId)
        .Computed("content2", &MsgProductDelivery::content2, DeliveredContent)
        .Computed("artifactAddition", &MsgProductDelivery::artifactAddition, ArtifactBonus)
        .InOptional("result.content2")
        .Field("chip", &MsgProductDelivery::chip);
}

// Only display values are kept: itemId is turned into an icon and then dropped, and a count of 5
// becomes "x5".
void MsgShopThemeAddition::Item::Describe(Fields<Item>& f) {
    f.Computed("itemIcon", &Item::itemIcon, ThemeIcon).Computed("itemCount", &Item::itemCount, [](const Json& in) {
        return "x" + String(in, "itemCount");
    });
}

void MsgShopThemeAddition::Describe(Fields<MsgShopThemeAddition>& f) {
    f.In("result")
        .Direct("addition", &MsgShopThemeAddition::addition, "privilege_add_ratio")
        .Optional("items", &MsgShopThemeAddition::items, "theme_addition");
}

// The userId is not taken from the message, so it is still 0 after reading.
void MsgNewUserFirstCharge::Describe(Fields<MsgNewUserFirstCharge>& f) {
    f.In("result")
        .Unread("userId", &MsgNewUserFirstCharge::userId)
        .Field("gameId", &MsgNewUserFirstCharge::gameId)
        .Field("endTs", &MsgNewUserFirstCharge::endTs, "end_ts");
}

// The two types added without a name are tied to no message name here. Gift has no Describe and
// goes in through AddElement.
void AddStoreRecords(RecordTable& table) {
    table.Add<MsgStoreConfigFishUpdate>({"game_prod_list"});
    table.Add<MsgNewShopList>({"game_kr3d_prod_list"});
    table.Add<MsgStoreFishBuy>({"store_fish_buy"});
    table.Add<MsgStoreFishOrderTransaction>({"store_fish_order_transaction"});
    table.Add<MsgProductDelivery>({"prod_delivery"});
    table.Add<MsgShopThemeAddition>();
    table.Add<MsgNewUserFirstCharge>();
    table.AddElement<Gift>();
}

}  // namespace Fish
