#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "plugin/core/player/property_credits.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/items.h"

namespace Fish {

/// The currencies and prop counts that the screens show for the local player.
///
/// They lag behind `Me` and the bag: a gain waits here as a credit until the effect that shows it lands and fires
/// EVENT_ADD_PROPERTY with the credit's id, or until its time runs out. Costs come off at once. After a second
/// without credits, the numbers are reloaded.
///
/// The server reports a prop that a skill spends twice: first as the bag's change, then as the skill's start, which
/// takes it off the shown count. Until the start comes, the spent prop is held here, so that a reload in between does
/// not take it off a second time.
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
    /// Holds the balances back, as a hold does, until each gold and diamond line of `reward` has been credited: the
    /// server reports a draw's win at once, and it shows when its popup does, and once. `hold`, when not 0, is a hold
    /// that has waited for the reward since the draw's reply; it ends here, and what it held back waits on.
    void HoldUntilCredited(const std::vector<MsgGiftItem>& reward, int hold = 0);
    /// Joins credit `fromId` into credit `intoId`, as `PropertyCredits::Join` does, and a hold that waited for the one
    /// waits for the other: the joined credit pays both. False, changing nothing, when they cannot join.
    bool JoinCredits(int intoId, int fromId);
    /// Takes back the pending credits of `reward`'s lines, which the server has refused to pay.
    void DropCredits(const std::vector<MsgGiftItem>& reward);
    /// Gives a pending credit its full time again, from now: a win that waits for the player's next move keeps its
    /// credit (and its hold) past `maxDelTime`, so long as its window keeps it.
    void KeepPending(int evtId);
    /// Applies a credit that was never queued.
    void AddProperty(int64_t count, int itemId);
    /// Drops the pending credits without applying them.
    void ClearEvtList();

    // These two are credits of one second; they give its id.
    int AddGold(int64_t count);
    int AddDiamond(int64_t count);
    // These three take nothing when less than `count` is shown.
    void SubtractGold(int64_t count);
    void SubtractDiamond(int64_t count);
    void SubStractMedal(int count);
    /// Shows the diamonds that the server reports at once, less those of the credits still on their way to the screen.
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

    /// Takes the local player's change of the bag before the bag does: at a table, each skill prop that it lowers is
    /// held until the skill's start takes it off (`SubtractItem`), or for a few seconds when none comes.
    void NoteBagChange(const MsgChg& record);
    /// How many spent props of this item the skill's start has yet to take off.
    int HeldCosts(int itemId) const;

    /// Drops the pending credits and reloads everything from `Me` and the bag; the props that are held stay shown.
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

    /// A skill prop that the bag has spent and the shown count has not.
    struct CostHold {
        int itemId = 0;
        float seconds = 0;  // Left until the hold lapses.
    };

    float sysDelta = 0;  // Seconds without credits since the last reload.
    std::vector<CostHold> costHolds_;
    std::vector<int> holds_;  // The ids of the pending credits that hold the balances back.
    std::optional<MsgUserInfo::UData> heldBalances_;
};

}  // namespace Fish
