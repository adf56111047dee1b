#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "plugin/messages/fields.h"

namespace Fish {

/// The protocol's inbound commands: which record each dispatch key builds. Each family's file adds its own.
class RecordTable {
public:
    using Builder = std::shared_ptr<MsgBase> (*)(const Json& message);

    static const RecordTable& Get();

    /// A record without keys is built only by scripts, or by the code that holds its message.
    template <class Record>
    void Add(std::initializer_list<std::string_view> keys = {}) {
        AddKeys(keys, &Build<Record>);
        AddElement<Record>();
    }
    /// For a struct that scripts may use although no record holds one.
    template <class Element>
    void AddElement() {
        registrations_.push_back(&Wire::RegisterStructs<Element>);
    }

    /// Null for an unknown key.
    Builder Find(std::string_view key) const;
    /// In alphabetical order.
    std::vector<std::string_view> Keys() const;
    void RegisterClasses() const;

private:
    template <class Record>
    static std::shared_ptr<MsgBase> Build(const Json& message) {
        return ReadRecord<Record>(message);
    }
    void AddKeys(std::initializer_list<std::string_view> keys, Builder builder);

    /// A key and its builder; an empty slot has no builder.
    struct Slot {
        std::string_view key;
        Builder builder = nullptr;
    };
    /// Where `key` is, or the empty slot where it would go.
    size_t SlotOf(std::string_view key) const;

    /// By the hash of their keys, each in the first free slot from there on. A power of two long, and never more than
    /// half full, so that a key is found at the first or second look.
    std::vector<Slot> slots_;
    size_t keyCount_ = 0;
    std::vector<void (*)()> registrations_;
};

void AddAccountRecords(RecordTable& table);
void AddAchievementRecords(RecordTable& table);
void AddActivityRecords(RecordTable& table);
void AddAnniversaryRecords(RecordTable& table);
void AddArenaRecords(RecordTable& table);
void AddArtifactRecords(RecordTable& table);
void AddBagRecords(RecordTable& table);
void AddBigMonsterRecords(RecordTable& table);
void AddBossRecords(RecordTable& table);
void AddBossSlotRecords(RecordTable& table);
void AddCannonRecords(RecordTable& table);
void AddCannonBatteryRecords(RecordTable& table);
void AddCardBookRecords(RecordTable& table);
void AddCatchRecords(RecordTable& table);
void AddChristmasRecords(RecordTable& table);
void AddComeBackRecords(RecordTable& table);
void AddDoleRecords(RecordTable& table);
void AddDragonBoatRecords(RecordTable& table);
void AddFreeCoinRecords(RecordTable& table);
void AddFriendRecords(RecordTable& table);
void AddGameConfigRecords(RecordTable& table);
void AddGameDataRecords(RecordTable& table);
void AddGiftCodeRecords(RecordTable& table);
void AddGiftStoreRecords(RecordTable& table);
void AddGoldenPigRecords(RecordTable& table);
void AddGrowthRecords(RecordTable& table);
void AddGunTaskRecords(RecordTable& table);
void AddHatchRecords(RecordTable& table);
void AddHatchRulesRecords(RecordTable& table);
void AddLobbyRecords(RecordTable& table);
void AddLotteryRecords(RecordTable& table);
void AddLuckyGameRecords(RecordTable& table);
void AddLuckyWheelRecords(RecordTable& table);
void AddMagicBoxRecords(RecordTable& table);
void AddMailRecords(RecordTable& table);
void AddMembershipRecords(RecordTable& table);
void AddMiniGameRecords(RecordTable& table);
void AddMoneyCatRecords(RecordTable& table);
void AddMoneyTreeRecords(RecordTable& table);
void AddMonopolyRecords(RecordTable& table);
void AddNewYearRecords(RecordTable& table);
void AddNewbieRecords(RecordTable& table);
void AddNoticeRecords(RecordTable& table);
void AddPearlRecords(RecordTable& table);
void AddPinballRecords(RecordTable& table);
void AddRarevuvRecords(RecordTable& table);
void AddReliefRecords(RecordTable& table);
void AddShareRecords(RecordTable& table);
void AddSignInRecords(RecordTable& table);
void AddSkillRecords(RecordTable& table);
void AddSpecialWeaponRecords(RecordTable& table);
void AddStoreRecords(RecordTable& table);
void AddTableRecords(RecordTable& table);
void AddTaskRecords(RecordTable& table);
void AddTournamentRecords(RecordTable& table);
void AddTravelRecords(RecordTable& table);
void AddTreasureHunterRecords(RecordTable& table);
void AddUnionRecords(RecordTable& table);
void AddUnionBankRecords(RecordTable& table);
void AddWingRecords(RecordTable& table);
void AddWishPoolRecords(RecordTable& table);

}  // namespace Fish
