/*
 * Maps the nested objects of the "game_data" reply onto the parts of MsgGameData, and reads a
 * smaller set of the same "gdata" values into MsgFishGameData. Most parts are plain tables from
 * key to member; the come-back plan, the laser sale switch and the fish game's wing need code of
 * their own. The table for GData itself is in gdata_records.cpp. Reading a reply can also change
 * the player's state, because StoreLaserSale writes to `Me`.
 */
#include "plugin/messages/game_data_records.h"

#include <utility>

#include "plugin/config/config.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

using GData = MsgGameData::GData;

/// A day shows its crystals as one four-colour crystal.
std::vector<MsgHighVipBackReward::RewardItem> DayRewards(const Json& list) {
    constexpr int kFourColourCrystal = 3511;
    std::vector<MsgHighVipBackReward::RewardItem> rewards;
    bool hasCrystal = false;
    for (const Json& line : Elements(list)) {
        auto reward = ReadAs<MsgHighVipBackReward::RewardItem>(line);
        // Both ends count as crystals, so the test relies on the crystal ids lying together
        // between these two constants.
        if (reward.itemId >= ItemId::CRYSTAL_PURPLE && reward.itemId <= ItemId::CRYSTAL_RAW) {
            // The exchange returns the old flag and sets it, so the first crystal passes and later
            // ones are dropped. A list of purple crystal, another item, raw crystal becomes the
            // four-colour crystal and the other item. The merged entry keeps the place and the
            // other values of the first crystal; nothing is added up.
            if (std::exchange(hasCrystal, true)) continue;
            reward.itemId = kFourColourCrystal;
        }
        rewards.push_back(reward);
    }
    return rewards;
}

void ReadComeBackDays(GData::HighVipBack& plan, const Json& in) {
    // Days count from 1 up to and including kDays, and the day becomes the last part of a dotted
    // path: day 3 is read from "days.3" and "rewards.3". Both maps get an entry under the same day
    // number, so they can be looked up side by side.
    for (int day = 1; day <= MsgHighVipBackStatus::kDays; ++day) {
        const std::string key = std::to_string(day);
        plan.days[day] = ReadAs<MsgHighVipBackStatus::DayInfo>(At(in, "days." + key));
        plan.rewards[day] = DayRewards(At(in, "rewards." + key));
    }
}

void StoreLaserSale(MsgGameData& record, const Json& in) {
    // The reply's gameId must be read before this test. For any other game both the record and
    // `Me` keep their values, so a reply for another game can't overwrite the switch.
    if (record.gameId != Global::gameId) return;
    record.gdata.laserSaleStatus = MsgBase::Bool(At(in, "gdata"), "laserSaleStatus");
    // This copy does not belong to the record, so it stays after the message is gone.
    Me::laserSaleStatus = record.gdata.laserSaleStatus;
}

}  // namespace

void MsgGameData::GData::FirstRecharge::Describe(Fields<FirstRecharge>& f) {
    f.Field("isFirstRecharged", &FirstRecharge::isFirstRecharged).Field("reward", &FirstRecharge::reward);
}

void MsgGameData::GData::ShareInfo::Describe(Fields<ShareInfo>& f) {
    f.Field("cj", &ShareInfo::cj)
        .Field("dns", &ShareInfo::dns)
        .Field("dnsup", &ShareInfo::dnsup)
        .Field("dtfx", &ShareInfo::dtfx)
        .Field("fxzl", &ShareInfo::fxzl)
        .Field("hdfx", &ShareInfo::hdfx)
        .Field("hfs", &ShareInfo::hfs)
        .Field("hyyq", &ShareInfo::hyyq)
        .Field("jjc", &ShareInfo::jjc)
        .Field("xns", &ShareInfo::xns);
}

void MsgGameData::GData::MenuWords::Describe(Fields<MenuWords>& f) {
    f.Field("communicate", &MenuWords::communicate)
        .Field("cs", &MenuWords::cs)
        .Field("cstype", &MenuWords::cstype)
        .Field("huanqu", &MenuWords::huanqu);
}

void MsgGameData::GData::SharePointIds::Describe(Fields<SharePointIds>& f) {
    f.Field("cjfx", &SharePointIds::cjfx)
        .Field("djfx", &SharePointIds::djfx)
        .Field("hbfx", &SharePointIds::hbfx)
        .Field("hdfx", &SharePointIds::hdfx)
        .Field("hyyq", &SharePointIds::hyyq)
        .Field("hyzh", &SharePointIds::hyzh)
        .Field("jjj", &SharePointIds::jjj)
        .Field("jjjgg", &SharePointIds::jjjgg)
        .Field("scfx", &SharePointIds::scfx)
        .Field("scgg", &SharePointIds::scgg)
        .Field("sign", &SharePointIds::sign)
        .Field("signgg", &SharePointIds::signgg)
        .Field("sjfx", &SharePointIds::sjfx)
        .Field("sjgg", &SharePointIds::sjgg)
        .Field("sscs", &SharePointIds::sscs)
        .Field("sslx", &SharePointIds::sslx)
        .Field("table", &SharePointIds::table);
}

void MsgGameData::GData::LimitTimeInfo::Describe(Fields<LimitTimeInfo>& f) {
    f.Field("startTime", &LimitTimeInfo::startTime).Field("endTime", &LimitTimeInfo::endTime);
}

void MsgGameData::GData::ShareConfig::Describe(Fields<ShareConfig>& f) {
    f.Field("code", &ShareConfig::code)
        .Field("count", &ShareConfig::count)
        .Field("needShareGroup", &ShareConfig::needShareGroup);
}

void MsgGameData::GData::NewRechargeGiftInfo::Describe(Fields<NewRechargeGiftInfo>& f) {
    // The product id is the key under which the gift stands, not a value inside it, so
    // ReadRechargeGifts fills it in afterwards.
    f.Unread("productId", &NewRechargeGiftInfo::productId)
        .Field("buy_count", &NewRechargeGiftInfo::buy_count)
        .Field("wingId", &NewRechargeGiftInfo::wingId, "wing");
}

void MsgGameData::GData::CardBookSendCardInfo::Describe(Fields<CardBookSendCardInfo>& f) {
    f.Field("send_open_state", &CardBookSendCardInfo::send_open_state)
        .Field("productDescs", &CardBookSendCardInfo::productDescs, "product_descs");
}

void MsgGameData::GData::HighVipBack::Describe(Fields<HighVipBack>& f) {
    // `days` and `rewards` are left to ReadComeBackDays, since they are built day by day and the
    // rewards are merged on the way. "New" hands out a plan with default values; the plus sign
    // turns the lambda into a plain function pointer.
    f.Field("uidType", &HighVipBack::uidType)
        .Unread("days", &HighVipBack::days)
        .Field("is_login_first", &HighVipBack::is_login_first)
        .Field("leftSeconds", &HighVipBack::leftSeconds)
        .Unread("rewards", &HighVipBack::rewards)
        .Field("dayIndex", &HighVipBack::dayIndex)
        .Then(ReadComeBackDays)
        .Static(
            "New", +[] { return HighVipBack(); });
}

void MsgGameData::Describe(Fields<MsgGameData>& f) {
    // StoreLaserSale comes last because it needs `gameId`. It is given the "result" object and
    // steps into "gdata" by itself.
    f.In("result")
        .Field("gameId", &MsgGameData::gameId)
        .Wide("userId", &MsgGameData::userId)
        .Field("gdata", &MsgGameData::gdata)
        .Then(StoreLaserSale);
}

void MsgFishGameData::Describe(Fields<MsgFishGameData>& f) {
    // The wing is reduced by the remainder of kServerOffset: kServerOffset + 7 becomes 7, and an
    // id from 0 up to the offset stays as it is. GData reads the same key without this step.
    f.In("result.gdata")
        .Field("gunLevel", &MsgFishGameData::gunLevel)
        .Field("exp", &MsgFishGameData::exp)
        .Field("level", &MsgFishGameData::level)
        .Field("lotteryFishNum", &MsgFishGameData::lotteryFishNum)
        .Wide("lotteryPool", &MsgFishGameData::lotteryPool)
        .Field("userGuideStep", &MsgFishGameData::userGuideStep)
        .Field("luckyTurntableTimes", &MsgFishGameData::luckyTurntableTimes)
        .Computed("dressWing", &MsgFishGameData::dressWing,
                  [](const Json& in) { return Int(in, "dressWing") % ItemId::kServerOffset; });
}

void AddGameDataRecords(RecordTable& table) {
    // Only this record is tied to a message name; MsgFishGameData is added without one.
    table.Add<MsgGameData>({"game_data"});
    table.Add<MsgFishGameData>();
}

}  // namespace Fish
