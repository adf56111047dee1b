/*
 * Maps the messages about cannons, forging and weapon privileges onto their structs, and holds the
 * upgrade rules of `MsgWeaponCrg`. Several records need more than the JSON: the local seat,
 * translated texts or rows of the item table are added while reading. A finished record therefore
 * reflects the state and configuration at that moment. The upgrade rules share one test,
 * `CanUpgrade`, which guards the access to the cost list.
 */
#include "plugin/messages/cannon_records.h"

#include <algorithm>

#include "plugin/config/item_rows.h"
#include "plugin/core/player/bag_items.h"
#include "plugin/core/player/table_state.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// A message without "seatId" is taken to concern the local player. The seat is copied from
// `TableState` while reading, so a later change of seat doesn't alter the record.
int SeatOrLocal(const Json& in) { return Has(in, "seatId") ? MsgBase::Int(in, "seatId") : TableState::seatId; }

// The ids are put in ascending order, so 7, 2, 5 becomes 2, 5, 7 and the order sent is lost.
std::vector<int> SortedIds(const Json& list) {
    auto ids = ReadAs<std::vector<int>>(list);
    std::ranges::sort(ids);
    return ids;
}

// Turns a list of id and level objects into a lookup by cannon id.
std::map<int, int> CannonLevels(const Json& list) {
    std::map<int, int> levels;
    for (const Json& in : Elements(list)) AddOnce(levels, MsgBase::Int(in, "cannonId"), MsgBase::Int(in, "level"));
    return levels;
}

// Builds the whole table of texts for each record, whatever its `reason`. Text 1 has `spar`
// formatted into it, so `spar` must be read first.
std::map<int, std::string> ForgeErrors(const MsgWeaponForge& record, const Json&) {
    return {{1, Config::StrFormat("string_duanzaoshibaihuodeyuanjingshi", record.spar)},
            {2, Config::Str("string_shuijingbuzu")},
            {3, Config::Str("string_yuanjingshibuzu")},
            {4, Config::Str("string_zuanshibuzu")},
            {5, Config::Str("string_zuigaodengjiwufaduanzao")},
            {6, Config::Str("string_wufaduanzao")}};
}

// Completes an item from its configuration row. What the message calls "itemId" is a name such as
// "user:chip"; the member gets the numeric id that belongs to it.
void LookUpItem(MsgWeaponPrivilege::Item& item, const Json& in) {
    const std::string name = MsgBase::String(in, "itemId");
    const auto row = Utils::GetItem(name);
    // An unknown name raises an error before `row` is dereferenced and before any looked-up member
    // is set.
    if (!row) throw Error("no item is called {0}", name);
    item.itemId = Config::GetItemId(name);
    item.itemTitle = Config::Str(row->itemName);
    item.itemDesc = Config::Str(row->itemDesc);
    // Gold and diamonds get fixed icons; other items use the icon from their configuration.
    if (name == "user:chip") {
        item.itemIcon = "icon_gold6";
    } else if (name == "user:diamond") {
        item.itemIcon = "icon_diamond6";
    } else {
        item.itemIcon = Config::GetItemIcon(name);
    }
}

}  // namespace

// Costs start at level 1, so the step from level 2 to 3 uses `consumes[1]`. A result of 0 also
// means that no upgrade is possible, so it must not be read as a free one.
int MsgWeaponCrg::nextLevelConsume() const { return CanUpgrade() ? consumes[curLevel - 1] : 0; }

// The order of the tests matters: `material` must be present before its count is read.
// `CanUpgrade` has to be asked as well, because `nextLevelConsume` gives 0 at the top level and
// any count of 0 or more would pass.
bool MsgWeaponCrg::CheckConsume() const {
    const auto material = BagItems::GetItemInfoById(consumeItemId);
    return material && CanUpgrade() && material->count >= nextLevelConsume();
}

// The first test keeps `consumes[curLevel - 1]` from a negative index, the last from running past
// the end. With two costs and a top level of 3, levels 1 and 2 pass, while 0 and 3 fail.
bool MsgWeaponCrg::CanUpgrade() const {
    return curLevel >= 1 && curLevel < maxLevel && curLevel <= std::ssize(consumes);
}

void MsgWeaponUpgrade::Gain::Describe(Fields<Gain>& f) { f.Field("chip", &Gain::chip); }

void MsgWeaponUpgrade::Consume::Describe(Fields<Consume>& f) { f.Field("dmd", &Consume::dmd); }

// `csm` and `prst` are computed from the same object that holds `gLv`, not from nested objects of
// those names.
void MsgWeaponUpgrade::Next::Describe(Fields<Next>& f) {
    f.Field("gLv", &Next::gLv).Computed("csm", &Next::csm, ReadAs<Csm>).Computed("prst", &Next::prst, ReadAs<Prst>);
}

// `userId` isn't taken from this message, while `seatId` falls back to the local seat through
// `SeatOrLocal`.
void MsgWeaponUpgrade::Describe(Fields<MsgWeaponUpgrade>& f) {
    f.In("result")
        .Field("gameId", &MsgWeaponUpgrade::gameId)
        .Field("gLv", &MsgWeaponUpgrade::gLv)
        .Unread("userId", &MsgWeaponUpgrade::userId)
        .Field("reason", &MsgWeaponUpgrade::reason)
        .Computed("seatId", &MsgWeaponUpgrade::seatId, SeatOrLocal)
        .Field("gain", &MsgWeaponUpgrade::gain)
        .Field("consume", &MsgWeaponUpgrade::consume)
        .Field("next", &MsgWeaponUpgrade::next);
}

void MsgChangeGun::Describe(Fields<MsgChangeGun>& f) {
    f.In("result")
        .Field("gameId", &MsgChangeGun::gameId)
        .Wide("userId", &MsgChangeGun::userId)
        .Field("seatId", &MsgChangeGun::seatId)
        .Field("reason", &MsgChangeGun::reason)
        .Field("crgId", &MsgChangeGun::crgId);
}

void MsgActiveGun::Describe(Fields<MsgActiveGun>& f) {
    f.In("result")
        .Field("gameId", &MsgActiveGun::gameId)
        .Wide("userId", &MsgActiveGun::userId)
        .Field("crgId", &MsgActiveGun::crgId)
        .Field("activeGuns", &MsgActiveGun::activeGuns, "crgIds", SortedIds);
}

void MsgBatteryItemUse::Describe(Fields<MsgBatteryItemUse>& f) {
    f.In("result").Field("code", &MsgBatteryItemUse::code).Field("gameId", &MsgBatteryItemUse::gameId);
}

void MsgCrystalResolve::Describe(Fields<MsgCrystalResolve>& f) {
    f.In("result").Field("reason", &MsgCrystalResolve::reason).Field("spar", &MsgCrystalResolve::spar);
}

void MsgUpgradeCannon::Describe(Fields<MsgUpgradeCannon>& f) {
    f.In("result.ret")
        .Field("code", &MsgUpgradeCannon::code)
        .Field("cannonId", &MsgUpgradeCannon::cannonId, "cannon_id")
        .Field("level", &MsgUpgradeCannon::level, "new_level");
}

// The key "cannon" is a single id, whereas "list" holds the levels of the cannons and becomes a
// map.
void MsgGetCannonList::Describe(Fields<MsgGetCannonList>& f) {
    f.In("result.ret")
        .Field("cannonId", &MsgGetCannonList::cannonId, "cannon")
        .Field("cannons", &MsgGetCannonList::cannons, "list", CannonLevels);
}

// `errorInfo` must stay below `spar`, which `ForgeErrors` puts into a text; above it, the text
// would show the initial value.
void MsgWeaponForge::Describe(Fields<MsgWeaponForge>& f) {
    f.In("result")
        .Field("reason", &MsgWeaponForge::reason)
        .Field("spar", &MsgWeaponForge::spar)
        .Field("level", &MsgWeaponForge::level)
        .Computed("errorInfo", &MsgWeaponForge::errorInfo, ForgeErrors);
}

// Just the count is read directly. `LookUpItem` fills the `Unread` members afterwards from the
// item's name.
void MsgWeaponPrivilege::Item::Describe(Fields<Item>& f) {
    f.Unread("itemId", &Item::itemId)
        .Field("itemCount", &Item::itemCount, "count")
        .Unread("itemIcon", &Item::itemIcon)
        .Unread("itemTitle", &Item::itemTitle)
        .Unread("itemDesc", &Item::itemDesc)
        .Then(LookUpItem);
}

// The three privilege texts lie under "result", and the five product fields under
// "result.product_info". That second path is entered with `InOptional`, as the product part is
// allowed to be absent.
void MsgWeaponPrivilege::Describe(Fields<MsgWeaponPrivilege>& f) {
    f.In("result")
        .Field("privilegeUnlocked", &MsgWeaponPrivilege::privilegeUnlocked, "privilege_unlocked")
        .Field("privilegelocked", &MsgWeaponPrivilege::privilegelocked, "privilege_not_unlocked")
        .Field("privilegeLoop", &MsgWeaponPrivilege::privilegeLoop, "privilege_loop_show")
        .InOptional("result.product_info")
        .Field("items", &MsgWeaponPrivilege::items, "product_items")
        .Field("value", &MsgWeaponPrivilege::value, "discount_display")
        .Field("countdown", &MsgWeaponPrivilege::countdown, "countdown_sec")
        .Field("price", &MsgWeaponPrivilege::price, "exchange_count")
        .Field("prodId", &MsgWeaponPrivilege::prodId, "product_id");
}

void AddCannonRecords(RecordTable& table) {
    table.Add<MsgWeaponUpgrade>({"gup"});
    // Two commands share this struct, so the record itself doesn't show which of them brought it.
    table.Add<MsgChangeGun>({"chgGunCrg", "game_chgGunCrg"});
    table.Add<MsgActiveGun>({"game_activeGunCrg"});
    table.Add<MsgBatteryItemUse>({"game_batteryItemUse"});
    table.Add<MsgCrystalResolve>({"crystalResolve"});
    table.Add<MsgUpgradeCannon>({"game_raise_cannon"});
    table.Add<MsgGetCannonList>({"game_get_cannon_list"});
    table.Add<MsgWeaponForge>({"wpForge"});
    table.Add<MsgWeaponPrivilege>({"game_weapon_privilege"});
}

}  // namespace Fish
