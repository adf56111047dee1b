/*
 * Turns the JSON of two gift stores into packages ready for display, along with the answers to
 * claiming a free package. Both stores build packages through ReadPackage and differ in whether
 * gold is shown in paid packages, whether tips must be present and how the list is filed. The
 * plain fields are read first; the items follow in a second step, because their icons and
 * selection depend on the package's price.
 */
#include "plugin/messages/gift_store_records.h"

#include <utility>

#include "plugin/config/config.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

using Package = MsgGiftStore::Package;

/// How a store shows the gold of a package that costs money.
enum class PaidGold { Hidden, Shown };

// Filters the list and picks icons, so the result can be shorter than the input. Gold gets special
// treatment when price is above 0; in a free package it takes the ordinary icon lookup below.
std::vector<MsgGiftStore::Item> PackageItems(const Json& list, int price, PaidGold paidGold) {
    std::vector<MsgGiftStore::Item> items;
    bool hasCrystal = false;
    for (const Json& in : Elements(list)) {
        const std::string name = MsgBase::String(in, "itemId");
        std::string icon;
        if (price > 0 && name == "user:chip") {
            if (paidGold == PaidGold::Hidden) continue;
            icon = "gift_icon_gold";
        } else if (RewardId::IsColouredCrystal(name)) {
            // exchange returns the old flag while setting it, so the first coloured crystal gets
            // through and later ones are skipped: four crystal lines yield one entry, with the
            // first line's count.
            if (std::exchange(hasCrystal, true)) continue;
            icon = "icon_crystal";
        } else {
            icon = name == "item:13104" ? "icon_fury_none" : Config::GetItemIcon(name);
        }
        items.emplace_back(ReadAs<MsgGiftStore::Item>(in)).icon = icon;
    }
    return items;
}

Package ReadPackage(const Json& in, PaidGold paidGold) {
    auto package = ReadAs<Package>(in);
    package.items = PackageItems(At(in, "items"), package.price, paidGold);
    return package;
}

Package PackageWithTips(const Json& in) {
    Members(in, "tips");  // Only the new store may leave them out.
    return ReadPackage(in, PaidGold::Hidden);
}

// Widened to 64 bits before subtracting, so the difference of two ints can't overflow; 5 allowed
// and 2 bought give 3.
int PurchasesLeft(const Json& in) {
    return Narrow<int>(int64_t{MsgBase::Int(in, "all_count")} - MsgBase::Int(in, "bought_count"));
}

void FileByPeriod(MsgNewGiftStore& record, const Json& result) {
    for (const Json& in : Elements(result, "gift_list")) {
        Package package = ReadPackage(in, PaidGold::Shown);
        const std::string& period = package.limit_type;
        // Anything but perDay and perWeek, an empty period included, lands in monthLists. period
        // refers into package, so the list is chosen before the move.
        auto& list = period == "perDay" ? record.dayLists : period == "perWeek" ? record.weekLists : record.monthLists;
        list.push_back(std::move(package));
    }
}

}  // namespace

void MsgGiftStore::Item::Describe(Fields<Item>& f) {
    // The icon isn't taken from the JSON; PackageItems sets it after the read.
    f.Unread("icon", &Item::icon)
        .Computed("count", &Item::count, [](const Json& in) { return Utils::AbbrWan(Int(in, "count")); })
        .IsOne("special", &Item::special);
}

void MsgGiftStore::Package::Describe(Fields<Package>& f) {
    f.Field("prodId", &Package::prodId, "productId")
        .Computed("title", &Package::title, PurchasesLeft)
        .Field("icon", &Package::icon, "pic")
        .Field("desc", &Package::desc)
        .Field("addition", &Package::addition, "addition_chip")
        .Unread("items", &Package::items)
        .Field("value", &Package::value, "label_value")
        .Field("countdown", &Package::countdown)
        .Field("price", &Package::price)
        .Field("buyType", &Package::buyType, "buy_type")
        .Field("limit_type", &Package::limit_type)
        .IsOne("soldOut", &Package::soldOut)
        .InOptional("tips")
        .Field("tips", &Package::tips, "key")
        .Field("tipsType", &Package::tipsType, "type");
}

void MsgGiftStore::Describe(Fields<MsgGiftStore>& f) {
    f.In("result").Field("packages", &MsgGiftStore::packages, "gift_list", PackageWithTips);
}

void MsgNewGiftStore::Describe(Fields<MsgNewGiftStore>& f) {
    f.In("result")
        .Unread("packages", &MsgNewGiftStore::packages)
        .Unread("dayLists", &MsgNewGiftStore::dayLists)
        .Unread("weekLists", &MsgNewGiftStore::weekLists)
        .Unread("monthLists", &MsgNewGiftStore::monthLists)
        .Then(FileByPeriod);
}

// rewards is read whatever code says, as no stop separates the two.
void MsgGiftStoreReward::Describe(Fields<MsgGiftStoreReward>& f) {
    f.In("result")
        .Field("code", &MsgGiftStoreReward::code)
        .Optional("rewards", &MsgGiftStoreReward::rewards, "rwd", GiftLine<RewardId::FromConfig>);
}

void MsgNewGiftStoreReward::Describe(Fields<MsgNewGiftStoreReward>& f) { f.Base<MsgGiftStoreReward>(); }

void AddGiftStoreRecords(RecordTable& table) {
    table.Add<MsgGiftStore>({"game_get_gift_store"});
    table.Add<MsgNewGiftStore>({"game_get_new_gift_store"});
    table.Add<MsgGiftStoreReward>({"game_gift_store_free_get"});
    table.Add<MsgNewGiftStoreReward>();
}

}  // namespace Fish
