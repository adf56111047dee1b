/*
 * Turns the answers about the grow-up fund and the growth gift into records, with the fund's
 * names, texts, icons and counts already worked out for display. Fund entries go through FundEntry
 * into the MsgGrowUpItemData constructor, which looks up the weapon and its reward in Config.
 * Growth gift packages are read with their levels, and finished is then computed from the filled
 * list. Items in the listing carry kNoCredit, while those from a claim do not.
 */
#include "plugin/messages/growth_records.h"

#include <algorithm>

#include "engine/base/log.h"
#include "plugin/config/item_rows.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Names that the helpers below compare as text. kFury is all digits, so it parses as a number too,
// whereas the other two leave itemId at 0.
constexpr std::string_view kFury = "13104";
constexpr std::string_view kCrystal = "crystal";
constexpr std::string_view kDiamond = "user:diamond";

// wpId and item stay text here; the constructor parses them, since item can be a word or a number.
MsgGrowUpItemData FundEntry(const Json& in) {
    return {MsgBase::String(in, "wpId"), MsgBase::String(in, "item"), MsgBase::Int(in, "count"),
            MsgBase::Int(in, "state")};
}

// Needs code to be read first, which the order in MsgGrowUpUpdate::Describe ensures.
std::string FailureReason(const MsgGrowUpUpdate& record, const Json& in) {
    return record.code == 0 ? std::string() : MsgBase::String(in, "reason");
}

int GiftItemId(const Json& in) { return RewardId::FromKindOrId(MsgBase::Int(in, "itemId")); }

/// The listing shows what a level would pay, so nothing is credited.
MsgGiftItem ListedGift(const Json& in) { return {GiftItemId(in), WideInt(in, "count"), MsgGiftItem::kNoCredit}; }

// Differs from ListedGift in leaving out kNoCredit, because this answers a real claim.
MsgGiftItem ClaimedGift(const Json& in) { return {GiftItemId(in), WideInt(in, "count")}; }

std::vector<MsgGrowthGiftInfo::Package> Packages(const Json& object) {
    std::vector<MsgGrowthGiftInfo::Package> packages;
    // The packages come as members of an object; their keys are dropped and the values appended in
    // the order Members gives them.
    for (const Json::Member& member : Members(object)) ReadValue(member.value, packages.emplace_back());
    return packages;
}

// all_of is true for an empty range: no packages at all count as finished, and so does a bought
// package without levels. One unbought package, or one level whose stat isn't 2, makes it false.
bool AllClaimed(const MsgGrowthGiftInfo& record, const Json&) {
    using Level = MsgGrowthGiftInfo::Level;
    return std::ranges::all_of(record.packages, [](const MsgGrowthGiftInfo::Package& package) {
        return package.bought &&
               std::ranges::all_of(package.levels, [](const Level& level) { return level.stat == Level::kClaimed; });
    });
}

}  // namespace

// Fills the entry as far as the data goes. An unknown weapon leaves weaponId alone set and valid
// false; an empty item also leaves valid false but keeps multiple and state.
MsgGrowUpItemData::MsgGrowUpItemData(std::string_view wpId, std::string_view item, int count, int state)
    : weaponId(ParseInt(wpId)) {
    const auto weapon = Config::GetWeapon(weaponId);
    if (!weapon) {
        Log::Warning("{0}", weaponId);
        return;
    }
    multiple = Config::StrFormat("string_Xbeipao", weapon->multiple);
    this->state = state;
    valid = !item.empty();
    if (!valid) return;

    const std::optional<int> kindId = TryParseInt(item);
    // Item names that aren't numbers, such as crystal, get 0; the helpers then go by the text
    // instead.
    const int itemId = kindId ? RewardId::FromKind(*kindId) : 0;
    itemName = GetItemName(item, itemId);
    itemDesc = GetItemDesc(item, itemId);
    itemIcon = GetItemIcon(item, count);
    itemCount = GetItemCount(itemId, count);
    scale = GetItemScale(item);
}

std::string MsgGrowUpItemData::GetItemName(std::string_view name, int itemId) {
    if (name == kFury) return Config::Str("string_kuangbao");
    if (name == kCrystal) return Config::Str("string_yijilibao_siseshuijing");
    if (name == kDiamond) return Config::Str("string_zuanshi");
    const auto item = Config::GetItem(itemId);
    return item ? Config::Str(item->itemName) : std::string();
}

// Fury has no text of its own here, unlike in GetItemName, so its description comes from Config by
// itemId.
std::string MsgGrowUpItemData::GetItemDesc(std::string_view name, int itemId) {
    if (name == kCrystal) return Config::Str("string_yijilibao_siseshuijingmiaoshu");
    if (name == kDiamond) return Config::Str("string_goumaidaojuduanzaopaotai");
    const auto item = Config::GetItem(itemId);
    return item ? Config::Str(item->itemDesc) : std::string();
}

// count matters for diamonds alone: 49 gives icon_diamond2, 50 icon_diamond3, 70 icon_diamond4 and
// 71 icon_diamond6.
std::string MsgGrowUpItemData::GetItemIcon(std::string_view name, int count) {
    if (name == kFury) return "icon_fury_none";
    if (name == kCrystal) return "icon_crystal";
    if (name == kDiamond) {
        if (count < 50) return "icon_diamond2";
        if (count == 50) return "icon_diamond3";
        if (count == 70) return "icon_diamond4";
        if (count > 70) return "icon_diamond6";
    }
    return Config::GetItemIcon(name);
}

std::string MsgGrowUpItemData::GetItemCount(int itemId, int count) {
    constexpr int kFirstTimedItem = 3901;  // Their count is in hours.
    constexpr int kLastTimedItem = 3910;
    constexpr int kForEver = 999999;
    constexpr int kHoursPerDay = 24;
    // Both ends of the range belong to the timed items. Others show a plain count, so 5 gives x5.
    if (itemId < kFirstTimedItem || itemId > kLastTimedItem) return Format("x{0}", count);
    // 999999 is tested before the division, which would otherwise turn it into 41666 days. 72
    // hours give 3 days, and 36 give 1, as the integer division drops the rest.
    return count == kForEver ? Config::Str("永久") : Config::StrFormat("string_Xtian2", count / kHoursPerDay);
}

Vec2 MsgGrowUpItemData::GetItemScale(std::string_view name) {
    return name == kDiamond ? Vec2{0.7f, 0.7f} : Vec2{0.5f, 0.5f};
}

void MsgGrowUpRewardItemData::Describe(Fields<MsgGrowUpRewardItemData>& f) {
    f.Field("name", &MsgGrowUpRewardItemData::name).Field("count", &MsgGrowUpRewardItemData::count);
}

// The members are Unread because the constructor derives them, not the field reader.
void MsgGrowUpItemData::Describe(Fields<MsgGrowUpItemData>& f) {
    f.Unread("weaponId", &MsgGrowUpItemData::weaponId)
        .Unread("state", &MsgGrowUpItemData::state)
        .Unread("valid", &MsgGrowUpItemData::valid)
        .Unread("multiple", &MsgGrowUpItemData::multiple)
        .Unread("itemName", &MsgGrowUpItemData::itemName)
        .Unread("itemDesc", &MsgGrowUpItemData::itemDesc)
        .Unread("itemIcon", &MsgGrowUpItemData::itemIcon)
        .Unread("itemCount", &MsgGrowUpItemData::itemCount)
        .Unread("scale", &MsgGrowUpItemData::scale);
}

// reason is computed ahead of the stop, as a non-zero code ends the reading there and is the very
// case that has a reason.
void MsgGrowUpUpdate::Describe(Fields<MsgGrowUpUpdate>& f) {
    f.In("result")
        .Field("code", &MsgGrowUpUpdate::code)
        .Computed("reason", &MsgGrowUpUpdate::reason, FailureReason)
        .StopUnlessZero(&MsgGrowUpUpdate::code)
        .Field("gunLevel", &MsgGrowUpUpdate::gunLevel)
        .Field("isUnlock", &MsgGrowUpUpdate::isUnlock)
        .Field("indexFlg", &MsgGrowUpUpdate::indexFlg)
        .Field("gunUpReward", &MsgGrowUpUpdate::gunUpReward, FundEntry)
        .Field("growUpFundReward", &MsgGrowUpUpdate::growUpFundReward, FundEntry);
}

// The base fills code first, so the stop can test it; a failed claim leaves rewardList empty.
void MsgGrowUpReward::Describe(Fields<MsgGrowUpReward>& f) {
    f.Base<MsgGrowUpUpdate>()
        .In("result")
        .StopIf([](const MsgGrowUpReward& record, const Json&) { return record.code != 0; })
        .Field("rewardList", &MsgGrowUpReward::rewardList);
}

void MsgGrowthGiftInfo::Level::Describe(Fields<Level>& f) {
    f.Field("levelId", &Level::levelId)
        .Field("multiple", &Level::multiple)
        .Field("stat", &Level::stat)
        .Field("items", &Level::items, ListedGift);
}

void MsgGrowthGiftInfo::Package::Describe(Fields<Package>& f) {
    f.Field("packageId", &Package::packageId)
        .Translated("packageName", &Package::packageName)
        .Field("price", &Package::price)
        .Field("value", &Package::value)
        .Field("bought", &Package::bought)
        .Field("levels", &Package::levels);
}

// finished has to follow packages, since AllClaimed looks at the filled record rather than the
// JSON.
void MsgGrowthGiftInfo::Describe(Fields<MsgGrowthGiftInfo>& f) {
    f.In("result")
        .Field("packages", &MsgGrowthGiftInfo::packages, Packages)
        .Computed("finished", &MsgGrowthGiftInfo::finished, AllClaimed);
}

void MsgGrowthGiftInfoBuy::Describe(Fields<MsgGrowthGiftInfoBuy>& f) {
    f.In("result").Field("code", &MsgGrowthGiftInfoBuy::code);
}

// No stop follows code, so items is read for a non-zero code too.
void MsgGrowthGiftInfoGet::Describe(Fields<MsgGrowthGiftInfoGet>& f) {
    f.In("result")
        .Field("code", &MsgGrowthGiftInfoGet::code)
        .Field("items", &MsgGrowthGiftInfoGet::items, "rwd", ClaimedGift);
}

void AddGrowthRecords(RecordTable& table) {
    table.Add<MsgGrowUpUpdate>({"game_grow_up_fund_list"});
    table.Add<MsgGrowUpReward>({"game_grow_up_fund_get_reward"});
    table.Add<MsgGrowthGiftInfo>({"growth_gift_info"});
    table.Add<MsgGrowthGiftInfoBuy>({"growth_gift_buy"});
    table.Add<MsgGrowthGiftInfoGet>({"growth_gift_get"});
}

}  // namespace Fish
