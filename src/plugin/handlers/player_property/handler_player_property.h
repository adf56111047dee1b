#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "plugin/core/player/property_credits.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/account_records.h"

namespace Fish {

/// The currencies and prop counts that the screens show for the local player.
///
/// They lag behind `Me` and the bag: a gain waits here as a credit until the effect that shows it lands and fires
/// EVENT_ADD_PROPERTY with the credit's id, or until its time runs out. Costs come off at once. After a second
/// without credits, the numbers are reloaded.
/// The names of the events that release a pending credit, for the scripts.
struct PropertyEvents {
    static void Describe(Class<PropertyEvents>& c);
};

class HandlerPlayerProperty : public Component {
public:
    /// A pending credit, as scripts build one. The queue itself lies in `PropertyCredits`.
    struct Property : PropertyCredit {
        using PropertyCredit::PropertyCredit;

        static void Describe(Class<Property>& c);
    };

    /// No credit waits longer than this many seconds.
    static constexpr int maxDelTime = 60;

    static void Describe(Class<HandlerPlayerProperty>& c);
    /// Created on first use; it survives scene changes.
    static Ref<HandlerPlayerProperty> inst();

    /// Queues a credit and gives its id, which is above 0.
    int RegisterPropertyEvent(float duration, int64_t count, int itemId);
    /// Queues an empty gold credit that also holds back the gold and diamonds of the balances that the server reports
    /// meanwhile, until it is released or runs out: a win on its way to the screen shows when its effect does. Gives
    /// its id.
    int RegisterBalanceHold(float duration);
    /// Gives a pending credit its full time again, from now: a win that waits for the player's next move keeps its
    /// credit (and its hold) past `maxDelTime`, so long as its window keeps it.
    void KeepPending(int evtId);
    /// Applies a credit that was never queued.
    void AddProperty(int64_t count, int itemId);
    /// Drops the pending credits without applying them.
    void ClearEvtList();

    // These two are credits of one second.
    void AddGold(int64_t count);
    void AddDiamond(int64_t count);
    // These three take nothing when less than `count` is shown.
    void SubtractGold(int64_t count);
    void SubtractDiamond(int64_t count);
    void SubStractMedal(int count);
    /// Shows this many diamonds at once, as the server reported them.
    void SetDiamond(int64_t count);
    void AddMedal(int count);
    void AddConch(int count);
    /// Stops at 0.
    void SubStractConch(int count);
    void AddItem(int itemId, int count);
    void SubtractItem(int itemId, int count);

    /// The displayed count of a prop, never below 0. For the dice and all other items, the bag's.
    int GetItemCount(int itemId) const;
    /// The bag's count.
    int ItemCount(int itemId) const;

    /// Drops the pending credits and reloads everything from `Me` and the bag.
    void SyncUserData();
    // These take the currencies as a full refresh, which the seats show without a gain tip.
    void SetPlayerData(const MsgUserInfo& message);
    void SetPlayerData(const MsgUserInfo::UData& data);

    /// Follows each idle reload: no effect is paying out any more, so every pending settle box is due.
    Signal<> onIdle;

    // Kept in `PropertyCredits`, where the records, which lie below, queue theirs.
    static inline std::vector<PropertyCredit>& evtLists = PropertyCredits::evtLists;
    static inline int& eventId = PropertyCredits::eventId;  ///< The last id given out.
    int64_t gold = 0;
    int64_t diamond = 0;
    int medal = 0;
    int conch = 0;
    int locking = 0;
    int freeze = 0;
    int summon = 0;
    int fury = 0;
    int laser1 = 0;
    int laser2 = 0;
    int laser3 = 0;
    int laser4 = 0;
    int bomb = 0;
    int superBomb = 0;
    int compass = 0;
    int monopoly_dice = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;
    void OnScriptCredit(ValueList arguments);
    void OnPlayerLeave(ValueList arguments);
    void OnItemList();

    void AdvanceCredits(float seconds);
    void Idle(float seconds);
    void Settle(int evtId);
    void ChangeProp(int itemId, int64_t change);
    void ReloadProps();
    void TakeCurrencies(const MsgUserInfo::UData& data);
    /// Whether a hold is pending; then `data`'s gold and diamonds wait for it, and its coupons and medals are taken.
    bool HoldBack(const MsgUserInfo::UData& data);
    void TakeHeldBalances();
    void AnnounceGold(bool refresh = false) const;
    void AnnounceDiamond(bool refresh = false) const;

    float sysDelta = 0;       // Seconds without credits since the last reload.
    std::vector<int> holds_;  // The ids of the pending credits that hold the balances back.
    std::optional<MsgUserInfo::UData> heldBalances_;
};

}  // namespace Fish
