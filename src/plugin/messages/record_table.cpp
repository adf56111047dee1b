#include "plugin/messages/record_table.h"

#include <algorithm>

#include "engine/base/log.h"
#include "plugin/core/player/me.h"

namespace Fish {
namespace {

RecordTable EveryFamily() {
    RecordTable table;
    AddAccountRecords(table);
    AddAchievementRecords(table);
    AddActivityRecords(table);
    AddAnniversaryRecords(table);
    AddArenaRecords(table);
    AddArtifactRecords(table);
    AddBagRecords(table);
    AddBigMonsterRecords(table);
    AddBossRecords(table);
    AddBossSlotRecords(table);
    AddCannonRecords(table);
    AddCannonBatteryRecords(table);
    AddCardBookRecords(table);
    AddCatchRecords(table);
    AddChristmasRecords(table);
    AddComeBackRecords(table);
    AddDoleRecords(table);
    AddDragonBoatRecords(table);
    AddFreeCoinRecords(table);
    AddFriendRecords(table);
    AddGameConfigRecords(table);
    AddGameDataRecords(table);
    AddGiftCodeRecords(table);
    AddGiftStoreRecords(table);
    AddGoldenPigRecords(table);
    AddGrowthRecords(table);
    AddGunTaskRecords(table);
    AddHatchRecords(table);
    AddHatchRulesRecords(table);
    AddLobbyRecords(table);
    AddLotteryRecords(table);
    AddLuckyGameRecords(table);
    AddLuckyWheelRecords(table);
    AddMagicBoxRecords(table);
    AddMailRecords(table);
    AddMembershipRecords(table);
    AddMiniGameRecords(table);
    AddMoneyCatRecords(table);
    AddMoneyTreeRecords(table);
    AddMonopolyRecords(table);
    AddNewYearRecords(table);
    AddNewbieRecords(table);
    AddNoticeRecords(table);
    AddPearlRecords(table);
    AddPinballRecords(table);
    AddRarevuvRecords(table);
    AddReliefRecords(table);
    AddShareRecords(table);
    AddSignInRecords(table);
    AddSkillRecords(table);
    AddSpecialWeaponRecords(table);
    AddStoreRecords(table);
    AddTableRecords(table);
    AddTaskRecords(table);
    AddTournamentRecords(table);
    AddTravelRecords(table);
    AddTreasureHunterRecords(table);
    AddUnionRecords(table);
    AddUnionBankRecords(table);
    AddWingRecords(table);
    AddWishPoolRecords(table);
    return table;
}

void TraceArrival(std::string_view key) {
    constexpr size_t kRuleLength = 92;
    if (key == "shenniu_boss_update") Log::Debug("{0}Messages.shenniu_update", std::string(kRuleLength, '-'));
    if (key == "game_recharge_luck_roulette_info") Log::Debug("game_lucky_wheel_info");
}

}  // namespace

const RecordTable& RecordTable::Get() {
    static const RecordTable table = EveryFamily();
    return table;
}

RecordTable::Builder RecordTable::Find(std::string_view key) const {
    const auto found = builders_.find(key);
    return found == builders_.end() ? nullptr : found->second;
}

std::vector<std::string_view> RecordTable::Keys() const {
    std::vector<std::string_view> keys;
    for (const auto& [key, builder] : builders_) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
}

void RecordTable::RegisterClasses() const {
    for (const auto registration : registrations_) registration();
}

void RecordTable::AddKeys(std::initializer_list<std::string_view> keys, Builder builder) {
    for (const std::string_view key : keys) Wire::AddOnce(builders_, key, builder);
}

std::shared_ptr<MsgBase> MsgBase::Convert(std::string_view cmdAction, const Json& jobj) {
    const RecordTable::Builder build = RecordTable::Get().Find(cmdAction);
    if (!build) return nullptr;
    TraceArrival(cmdAction);
    return build(jobj);
}

void RegisterMessages() {
    RegisterWith<MsgBase>([](Class<MsgBase>& c) {
        c.Static("Convert", &MsgBase::Convert)
            .Static("Int", &MsgBase::Int)
            .Static("Long", &MsgBase::Long)
            .Static("Float", &MsgBase::Float)
            .Static("Double", &MsgBase::Double)
            .Static("Bool", &MsgBase::Bool)
            .Static("String", &MsgBase::String);
    });
    RecordTable::Get().RegisterClasses();
    // The player's face for the scripts offers the setters that take records (player_records.cpp).
    Register<Me>();
}

}  // namespace Fish
