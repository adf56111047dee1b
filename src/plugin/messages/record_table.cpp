/*
 * Finds the builder for a message's dispatch key in a hash table and runs it on the JSON.
 * EveryFamily fills the table on the first call of RecordTable::Get, which hands it out as const,
 * so that later calls read it without changing it. MsgBase::Convert is the way in for messages,
 * and RegisterMessages gives the same table's classes to the scripts.
 */
#include "plugin/messages/record_table.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"
#include "plugin/core/player/me.h"

namespace Fish {
namespace {

// A family left out here has neither its keys in the table nor its classes registered for the
// scripts.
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

constexpr size_t kFirstSlots = 64;

/// Mixes the length with the first and the last eight bytes, which tell the protocol's keys apart.
size_t HashKey(std::string_view key) {
    constexpr uint64_t kMix = 0x9e3779b97f4a7c15;
    uint64_t head = 0, tail = 0;
    // The two parts may overlap: in a key of ten bytes, the tail starts at the third. In keys
    // longer than sixteen the middle isn't read, so different keys can share a hash and SlotOf has
    // to compare them whole.
    if (key.size() >= sizeof(uint64_t)) {
        std::memcpy(&head, key.data(), sizeof head);
        std::memcpy(&tail, key.data() + key.size() - sizeof tail, sizeof tail);
    } else {
        // The cast keeps a char above 127 from being sign-extended over the bytes before it; "ab"
        // gives 0x6162.
        for (const char c : key) head = head << 8 | static_cast<uint8_t>(c);
    }
    uint64_t hash = (head ^ key.size()) * kMix;
    hash = (hash ^ hash >> 29 ^ tail) * kMix;
    return static_cast<size_t>(hash ^ hash >> 32);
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

// Without slots, SlotOf's mask would wrap round and index an empty vector.
RecordTable::Builder RecordTable::Find(std::string_view key) const {
    return slots_.empty() ? nullptr : slots_[SlotOf(key)].builder;
}

std::vector<std::string_view> RecordTable::Keys() const {
    std::vector<std::string_view> keys;
    for (const Slot& slot : slots_)
        if (slot.builder) keys.push_back(slot.key);
    std::ranges::sort(keys);
    return keys;
}

void RecordTable::RegisterClasses() const {
    for (const auto registration : registrations_) registration();
}

// The loop ends at a match or at an empty slot and nowhere else, so it relies on the table never
// being full. The mask replaces a modulo and needs a power of two: with 64 slots, slot 63 is
// followed by slot 0.
size_t RecordTable::SlotOf(std::string_view key) const {
    const size_t mask = slots_.size() - 1;
    for (size_t at = HashKey(key) & mask;; at = (at + 1) & mask)
        if (!slots_[at].builder || slots_[at].key == key) return at;
}

// Keeps views of the keys, not copies, so their characters must outlive the table, as string
// literals do.
void RecordTable::AddKeys(std::initializer_list<std::string_view> keys, Builder builder) {
    for (const std::string_view key : keys) {
        // Grows before the key goes in: with 64 slots the 33rd key doubles them, as 2 * 33 is more
        // than 64. The swap comes first because SlotOf must search the new, larger vector while
        // the old entries are placed again.
        if (2 * (keyCount_ + 1) > slots_.size()) {
            std::vector<Slot> old(std::max<size_t>(2 * slots_.size(), kFirstSlots));
            old.swap(slots_);
            for (const Slot& slot : old)
                if (slot.builder) slots_[SlotOf(slot.key)] = slot;
        }
        Slot& slot = slots_[SlotOf(key)];
        if (slot.builder) throw Error("the key {0} comes twice", key);
        slot = {key, builder};
        ++keyCount_;
    }
}

// An unknown key gives null and is not traced; callers have to expect it.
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
