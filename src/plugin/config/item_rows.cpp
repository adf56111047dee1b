/*
 * Resolves items, either by item id or by the server's reward names. A reward name is tried first
 * against a fixed list of currencies and then as a number, which leads to a row of the item table.
 * Gold, diamonds and the random crystal have records built in code, while other items come from
 * inst.items, which Config::Init must have filled.
 */
#include "plugin/config/item_rows.h"

#include "plugin/config/item_id.h"
#include "plugin/config/tables.h"

namespace Fish {
namespace {

struct Currency {
    std::string_view rewardName;
    int itemId;
    std::string_view icon;
};

// Medals and coupons share one id and icon. FindCurrency returns pointers into this array, which
// stay valid for the whole run.
constexpr Currency kCurrencies[] = {
    {"user:chip", ItemId::kGold, "icon_gold"},
    {"user:diamond", ItemId::kDiamond, "icon_diamond"},
    {"user:medal", ItemId::kCoupon, "icon_medal"},
    {"user:coupon", ItemId::kCoupon, "icon_medal"},
};

const Currency* FindCurrency(std::string_view rewardName) {
    const Currency* found = std::ranges::find(kCurrencies, rewardName, &Currency::rewardName);
    return found == std::end(kCurrencies) ? nullptr : found;
}

// "item:13111" and "13111" both name item 3111.
std::optional<int> NumberedItemId(std::string_view rewardName) {
    // The prefix includes the leading 1 of the server id, so cutting it off has the effect of
    // subtracting 10000: "item:13111" leaves "3111".
    constexpr std::string_view kPrefix = "item:1";
    if (rewardName.starts_with(kPrefix)) return TryParseInt(rewardName.substr(kPrefix.size()));
    const auto serverId = TryParseInt(rewardName);
    // The subtraction is tried in 64 bits first, since an id near the lowest int would overflow in
    // the plain one below. "13111" passes and gives 3111.
    if (!serverId || !std::in_range<int>(int64_t{*serverId} - ItemId::kServerOffset)) return std::nullopt;
    return *serverId - ItemId::kServerOffset;
}

// The member pointer picks the small or big icon of a table row. A currency has a single icon, so
// both sizes give the same one.
std::string RewardIcon(const KeyedTable<int, Config::Item>& items, std::string_view rewardName,
                       std::string Config::Item::*icon) {
    if (const Currency* currency = FindCurrency(rewardName)) return std::string(currency->icon);
    const auto itemId = NumberedItemId(rewardName);
    return itemId ? FieldOf(items.Find(*itemId), icon) : "";
}

// The text is looked up at the time of the call, and name and description are the same. A table
// row holds what its columns say instead.
Config::Row<Config::Item> CurrencyItem(int itemId, std::string_view icon, std::string_view nameKey) {
    auto item = std::make_shared<Config::Item>();
    item->itemId = itemId;
    item->icon = icon;
    item->itemName = item->itemDesc = Config::Str(nameKey);
    return item;
}

// Only the icon, name and description are set, so itemId keeps its default and can't be used to
// look the item up.
Config::Row<Config::Item> RandomCrystal() {
    auto item = std::make_shared<Config::Item>();
    item->icon = "icon_crystal";
    item->itemName = Config::Str("string_suijishuijing");
    item->itemDesc = Config::Str("string_suijishuijingmiaoshu");
    return item;
}

}  // namespace

Config::Item Config::Item::Read(const TableRow& row) {
    return {
        .itemId = row.IntKey(),
        .skillId = row.Int("skill_id"),
        .value = row.Int("value"),
        .maxNumber = row.Int("max_number"),
        .price = row.Int("price"),
        .icon = row.Text("icon"),
        .bigIcon = row.Text("big_icon"),
        .itemName = row.Text("item_name"),
        .itemDesc = row.Text("item_description"),
        .itemDesc2 = row.Text("item_description2"),
        .actions = row.Texts("actions"),
        .actions2 = row.Texts("actions2"),
        .trade_limit = row.Int("trade_limit"),
        .serve_id = row.Int("serve_id"),
        .light_effect = row.Int("light_effect"),
        .light_effect2 = row.Int("light_effect2"),
    };
}

// Gold and diamonds are answered before the search, so table rows with the ids 101 or 102 would
// not be reached here. Each call makes a new record for them.
Config::Row<Config::Item> Config::GetItem(int itemId) {
    if (itemId == ItemId::kGold) return CurrencyItem(ItemId::kGold, "icon_gold", "string_jinbi");
    if (itemId == ItemId::kDiamond) return CurrencyItem(ItemId::kDiamond, "icon_diamond", "string_zuanshi");
    return inst.items.Find(itemId);
}

// Reads the table alone, so unlike GetItem it doesn't use the built-in icons for gold and
// diamonds.
std::string Config::GetItemIcon(int itemId) { return FieldOf(inst.items.Find(itemId), &Item::icon); }

std::string Config::GetItemIcon(std::string_view name) { return RewardIcon(inst.items, name, &Item::icon); }

std::string Config::GetItemBigIcon(std::string_view name) { return RewardIcon(inst.items, name, &Item::bigIcon); }

// The two special names carry no number, so they must be matched before the numeric parse. A name
// that fits no form gives 0.
int Config::GetItemId(std::string_view name) {
    if (const Currency* currency = FindCurrency(name)) return currency->itemId;
    if (name == "gangzhu") return ItemId::GANGZHU;
    if (name == "item:all_privilege") return ItemId::kAllPrivilege;
    return NumberedItemId(name).value_or(0);
}

int Config::GetServeId(int itemId) { return FieldOf(inst.items.Find(itemId), &Item::serve_id); }

// When several items share an icon, the first row found decides; 0 means that no row has it.
int Config::GetItemIdByIcon(std::string_view icon) {
    return FieldOf(inst.items.FindFirst([&](const Item& item) { return item.icon == icon; }), &Item::itemId);
}

// Changes the shared rows in place, so code that already holds one sees the new texts too. The
// second set is copied and not moved, which makes a repeated call harmless.
void Config::ReplaceItemDescAction() {
    for (const auto& item : inst.items.Rows()) {
        item->itemDesc = item->itemDesc2;
        item->actions = item->actions2;
    }
}

// Config::Init installs this as the hook Utils::itemOfRewardName. It takes fewer names than
// GetItemId: "item:13111" gives item 3111, but a bare "13111" or "user:medal" gives null.
Config::Row<Config::Item> ItemOfRewardName(std::string_view rewardName) {
    constexpr std::string_view kItemPrefix = "item:1";
    if (rewardName == "user:chip") return Config::GetItem(ItemId::kGold);
    if (rewardName == "user:diamond") return Config::GetItem(ItemId::kDiamond);
    if (rewardName == "item:random_crystal") return RandomCrystal();
    if (!rewardName.starts_with(kItemPrefix)) return nullptr;
    const int itemId = ParseInt(rewardName.substr(kItemPrefix.size()));
    return itemId > 0 ? Config::GetItem(itemId) : nullptr;
}

}  // namespace Fish
