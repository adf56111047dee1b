/*
 * Maps the messages about the newer cannons onto their structs: listing, upgrading, choosing and
 * rewards. The list needs the most work, as `OwnedCannons` joins parallel arrays into
 * `MsgWeaponCrg` objects, whose level and cost methods then work on the joined values. Where id
 * and level come as a pair, a `Then` step fills both members at once.
 */
#include "plugin/messages/cannon_records.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

/// The server sends the owned cannons as three parallel arrays.
std::vector<MsgWeaponCrg> OwnedCannons(const Json& in) {
    // The arrays are matched by position: entry i of each one belongs to entry i of
    // "new_batterys", which decides how many cannons there are.
    const Json& levels = At(in, "upgraded_levels");
    const Json& consumes = At(in, "consumes");
    std::vector<MsgWeaponCrg> cannons;
    for (const Json& id : Elements(in, "new_batterys")) {
        // The cannon isn't in the list yet, so `cannons.size()` is the index of the current id: 0
        // for the first, 1 for the second. This holds as long as every pass adds exactly one
        // cannon.
        MsgWeaponCrg cannon{.crgId = ToInt(id), .curLevel = ToInt(Element(levels, cannons.size()))};
        // A cannon without a cost entry keeps its initial material and costs.
        if (const auto& costs = Members(Element(consumes, cannons.size())); !costs.empty()) {
            // The material is the key and its costs are the value. Further materials in the same
            // object are ignored.
            const auto& [material, counts] = costs.front();
            cannon.consumeItemId = RewardId::FromConfig(material);
            ReadValue(counts, cannon.consumes);
        }
        // Each cost pays for one step up from level 1, so costs of 10, 20 and 30 give a top level
        // of 4, and no costs give 1. `CanUpgrade` relies on this.
        cannon.maxLevel = static_cast<int>(cannon.consumes.size()) + 1;
        cannons.push_back(std::move(cannon));
    }
    return cannons;
}

// Id and level come together as the first pair in "cur_battery", which is why neither can be an
// ordinary field.
void ReadCannonInUse(MsgNewBatteryUpgradeInfo& record, const Json& in) {
    ReadFirstPair(At(in, "cur_battery"), record.curCrgId, record.selLevel);
}

// The same pair as in `ReadCannonInUse`, stored under other member names.
void ReadChosenCannon(MsgNewBatteryChangeBattery& record, const Json& in) {
    ReadFirstPair(At(in, "cur_battery"), record.crgId, record.level);
}

}  // namespace

// No single JSON object holds a cannon, so its members are `Unread` and `OwnedCannons` sets them.
// `Method` lists two calls beside the data; `CanUpgrade` isn't among them.
void MsgWeaponCrg::Describe(Fields<MsgWeaponCrg>& f) {
    f.Unread("crgId", &MsgWeaponCrg::crgId)
        .Unread("maxLevel", &MsgWeaponCrg::maxLevel)
        .Unread("curLevel", &MsgWeaponCrg::curLevel)
        .Unread("consumeItemId", &MsgWeaponCrg::consumeItemId)
        .Unread("consumes", &MsgWeaponCrg::consumes)
        .Method("nextLevelConsume", &MsgWeaponCrg::nextLevelConsume)
        .Method("CheckConsume", &MsgWeaponCrg::CheckConsume);
}

void MsgNewBatteryUpgradeInfo::Describe(Fields<MsgNewBatteryUpgradeInfo>& f) {
    f.In("result.ret")
        .Computed("list", &MsgNewBatteryUpgradeInfo::list, OwnedCannons)
        .Unread("curCrgId", &MsgNewBatteryUpgradeInfo::curCrgId)
        .Unread("selLevel", &MsgNewBatteryUpgradeInfo::selLevel)
        .Then(ReadCannonInUse);
}

// `userId` lies one level above the rest, so it must be read before the path moves to
// "result.ret".
void MsgNewBatteryUpgradeBattery::Describe(Fields<MsgNewBatteryUpgradeBattery>& f) {
    f.In("result")
        .Wide("userId", &MsgNewBatteryUpgradeBattery::userId)
        .In("result.ret")
        .Field("code", &MsgNewBatteryUpgradeBattery::code)
        .StopUnlessZero(&MsgNewBatteryUpgradeBattery::code)
        .Direct("crgId", &MsgNewBatteryUpgradeBattery::crgId, "batteryId")
        .Direct("level", &MsgNewBatteryUpgradeBattery::level, "new_level");
}

// Unlike the upgrade answer, this one has no stop on `code`; `ReadChosenCannon` is registered
// whatever the code is.
void MsgNewBatteryChangeBattery::Describe(Fields<MsgNewBatteryChangeBattery>& f) {
    f.In("result")
        .Wide("userId", &MsgNewBatteryChangeBattery::userId)
        .In("result.ret")
        .Field("code", &MsgNewBatteryChangeBattery::code)
        .Unread("crgId", &MsgNewBatteryChangeBattery::crgId)
        .Unread("level", &MsgNewBatteryChangeBattery::level)
        .Then(ReadChosenCannon);
}

// `code` comes from the key "reason" here, and id and level are separate keys and not a pair.
void MsgNewBatteryChangeBatteryGame::Describe(Fields<MsgNewBatteryChangeBatteryGame>& f) {
    f.In("result")
        .Field("code", &MsgNewBatteryChangeBatteryGame::code, "reason")
        .Wide("userId", &MsgNewBatteryChangeBatteryGame::userId)
        .Field("seatId", &MsgNewBatteryChangeBatteryGame::seatId)
        .Field("crgId", &MsgNewBatteryChangeBatteryGame::crgId, "batteryId")
        .Field("level", &MsgNewBatteryChangeBatteryGame::level);
}

void MsgNewBattreryLevelUp::Describe(Fields<MsgNewBattreryLevelUp>& f) {
    f.In("result")
        .Field("code", &MsgNewBattreryLevelUp::code)
        .Field("gameId", &MsgNewBattreryLevelUp::gameId)
        .Wide("userId", &MsgNewBattreryLevelUp::userId)
        .Field("rareGunId", &MsgNewBattreryLevelUp::rareGunId);
}

// `rewards` is turned from reward lines into counts by item, with the id rule that the boss slot
// messages also use.
void MsgNewBattreryReward::Describe(Fields<MsgNewBattreryReward>& f) {
    f.In("result")
        .Field("code", &MsgNewBattreryReward::code)
        .Field("gameId", &MsgNewBattreryReward::gameId)
        .Wide("userId", &MsgNewBattreryReward::userId)
        .Field("rewards", &MsgNewBattreryReward::rewards, CountsByItem<RewardId::CurrencyOrColonOne>);
}

void AddCannonBatteryRecords(RecordTable& table) {
    table.Add<MsgNewBatteryUpgradeInfo>({"game_get_new_battery_upgrade_info"});
    table.Add<MsgNewBatteryUpgradeBattery>({"game_upgrade_new_battery"});
    table.Add<MsgNewBatteryChangeBattery>({"game_chg_new_battery"});
    table.Add<MsgNewBatteryChangeBatteryGame>({"chg_new_battery"});
    table.Add<MsgNewBattreryLevelUp>({"game_deal_new_battery_level_up"});
    // Added without a command, so no incoming name leads to it through this entry.
    table.Add<MsgNewBattreryReward>();
}

}  // namespace Fish
