/*
 * Turns gains, costs and the server's full reports into the numbers shown for the local player. A
 * gain is queued in the list shared with `PropertyCredits` and leaves it through `Settle`, which
 * the landing effect, a script or the fixed step calls with the credit's id. Some ids also stand
 * in `holds_`: while one of them is pending, `SetPlayerData` parks the reported balances in
 * `heldBalances_`, and the end of the last one brings them back through `TakeHeldBalances`. Spent
 * skill props take a path of their own, in which `NoteBagChange` has to run before the bag changes
 * and `SubtractItem` ends the hold.
 */
#include "plugin/handlers/player_property/handler_player_property.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/bag_items.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/table_state.h"

namespace Fish {
namespace {

using Self = HandlerPlayerProperty;

constexpr float kQuickCreditSeconds = 1;
constexpr float kIdleSeconds = 1;
constexpr int kIdsBeforeReuse = 500;
/// The skill's start follows the bag's change at once; a hold that waits longer than this has lost its start.
constexpr float kCostHoldSeconds = 5;

// The link between item ids and counters. `ReloadProps` fills each counter listed here from the
// bag, and `AddProperty` ignores a prop without a row, so a new counter needs a row as well as its
// field.
constexpr std::pair<int, int Self::*> kProps[] = {
    {ItemId::LOCK, &Self::locking},    {ItemId::FREEZE, &Self::freeze},
    {ItemId::SUMMON, &Self::summon},   {ItemId::FURY, &Self::fury},
    {ItemId::LASER1, &Self::laser1},   {ItemId::LASER2, &Self::laser2},
    {ItemId::LASER3, &Self::laser3},   {ItemId::LASER4, &Self::laser4},
    {ItemId::NBOMB, &Self::bomb},      {ItemId::SUPER_NBOMB, &Self::superBomb},
    {ItemId::COMPASS, &Self::compass}, {ItemId::MONOPOLY_DICE, &Self::monopoly_dice}};

/// Null for an item that has no counter.
int Self::*PropCounter(int itemId) {
    for (const auto& [id, counter] : kProps) {
        if (id == itemId) return counter;
    }
    return nullptr;
}

/// The props that a skill's start takes off the shown count.
bool IsSkillProp(int itemId) {
    // The ranges rely on the order of the ids in `ItemId`: an id added between two of these ends
    // becomes a skill prop, and `NoteBagChange` then holds its costs.
    return (itemId >= ItemId::LOCK && itemId <= ItemId::FURY) ||
           (itemId >= ItemId::LASER1 && itemId <= ItemId::NBOMB) || itemId == ItemId::SUPER_NBOMB;
}

/// Amounts come from the server and from scripts, so a counter stops at the end of its range.
template <class Counter>
void Add(Counter& counter, __int128 change) {
    using Range = std::numeric_limits<Counter>;
    // The sum is formed in 128 bits, so it cannot overflow before the clamp. An `int` counter at
    // 2147483600 that gains 100 stops at 2147483647 instead of wrapping to a negative count.
    counter = static_cast<Counter>(std::clamp<__int128>(counter + change, Range::min(), Range::max()));
}

template <class Counter>
void Subtract(Counter& counter, __int128 change) {
    // The change is already 128 bits wide, so even the lowest 64-bit amount can be negated.
    Add(counter, -change);
}

}  // namespace

void PropertyEvents::Describe(Class<PropertyEvents>& c) {
    c.StaticProperty(
         "event_add_property", +[] { return std::string(Events::EVENT_ADD_PROPERTY.name); })
        .StaticProperty(
            "event_add_property_lua", +[] { return std::string(Events::EVENT_ADD_PROPERTY_LUA.name); });
}

void HandlerPlayerProperty::Property::Describe(Class<Property>& c) {
    // Builds a record with the id that the script gives; it neither queues the credit nor draws a
    // new id.
    c.Base<PropertyCredit>().Static(
        "New",
        +[](float duration, int64_t count, int itemId, int evtId) { return Property(duration, count, itemId, evtId); });
}

void HandlerPlayerProperty::Describe(Class<HandlerPlayerProperty>& c) {
    Register<Property, PropertyEvents>();
    // Scripts find the members by these strings, so renaming a C++ member must leave its string as
    // it is, spellings such as `SubStractMedal` included. `SetPlayerData` goes through a lambda
    // because it has two overloads, and scripts get the one that takes the whole record.
    c.StaticProperty("inst", &Self::inst)
        .StaticField("maxDelTime", &maxDelTime)
        .StaticField("evtLists", &PropertyCredits::evtLists)
        .StaticField("eventId", &PropertyCredits::eventId)
        .RuntimeField("gold", &Self::gold)
        .RuntimeField("diamond", &Self::diamond)
        .RuntimeField("medal", &Self::medal)
        .RuntimeField("conch", &Self::conch)
        .RuntimeField("locking", &Self::locking)
        .RuntimeField("freeze", &Self::freeze)
        .RuntimeField("summon", &Self::summon)
        .RuntimeField("fury", &Self::fury)
        .RuntimeField("laser1", &Self::laser1)
        .RuntimeField("laser2", &Self::laser2)
        .RuntimeField("laser3", &Self::laser3)
        .RuntimeField("laser4", &Self::laser4)
        .RuntimeField("bomb", &Self::bomb)
        .RuntimeField("superBomb", &Self::superBomb)
        .RuntimeField("compass", &Self::compass)
        .RuntimeField("monopoly_dice", &Self::monopoly_dice)
        .Method("RegisterPropertyEvent", &Self::RegisterPropertyEvent)
        .Method("AddProperty", &Self::AddProperty)
        .Method("ClearEvtList", &Self::ClearEvtList)
        .Method("AddGold", &Self::AddGold)
        .Method("AddDiamond", &Self::AddDiamond)
        .Method("SubtractGold", &Self::SubtractGold)
        .Method("SubtractDiamond", &Self::SubtractDiamond)
        .Method("AddMedal", &Self::AddMedal)
        .Method("SubStractMedal", &Self::SubStractMedal)
        .Method("AddConch", &Self::AddConch)
        .Method("SubStractConch", &Self::SubStractConch)
        .Method("AddItem", &Self::AddItem)
        .Method("SubtractItem", &Self::SubtractItem)
        .Method("GetItemCount", &Self::GetItemCount)
        .Method("ItemCount", &Self::ItemCount)
        .Method("SyncUserData", &Self::SyncUserData)
        .Method(
            "SetPlayerData", +[](Self& self, const MsgUserInfo& message) { self.SetPlayerData(message); });
}

Ref<HandlerPlayerProperty> HandlerPlayerProperty::inst() {
    static Ref<HandlerPlayerProperty> instance;
    // Tested on each call, not only the first, so an empty reference gets a new node.
    if (!instance) {
        const Ref<Node> node = Node::Create("HandlerPlayerProperty");
        node->MakePersistent();
        instance = node->Add<HandlerPlayerProperty>();
    }
    return instance;
}

// Not at the start, which is a frame away: the first credit's effect may land before that.
void HandlerPlayerProperty::OnCreate() {
    EventCenter::Listen(Events::EVENT_ADD_PROPERTY, {this, &Self::Settle});
    EventCenter::Listen(Events::EVT_ITEM_LIST_RECIVE, {this, &Self::OnItemList});
    // Scripts fire these two with loosely typed arguments.
    EventCenter::Listen(Events::EVENT_ADD_PROPERTY_LUA.name, {this, &Self::OnScriptCredit});
    EventCenter::Listen(Events::EVT_PLAYER_LEAVE.name, {this, &Self::OnPlayerLeave});
}

// The credits go with the counters that they were waiting for, and the next counters count their ids from 1 again.
void HandlerPlayerProperty::OnDestroy() {
    ClearEvtList();
    eventId = 0;
}

void HandlerPlayerProperty::OnFixedUpdate() {
    // A hold that lapses changes no counter by itself. The next reload simply leaves it out: a
    // prop shown as 4 in the bag plus 1 held falls to 4 then.
    std::erase_if(costHolds_, [](CostHold& hold) { return (hold.seconds -= FrameClock::kFixedStep) <= 0; });
    // A step either advances credits or counts idle time, so a reload by `Idle` cannot wipe out a
    // gain that is still on its way.
    if (evtLists.empty()) {
        Idle(FrameClock::kFixedStep);
    } else {
        AdvanceCredits(FrameClock::kFixedStep);
    }
}

// Ages the credits by one step and applies those whose time is up.
void HandlerPlayerProperty::AdvanceCredits(float seconds) {
    // Applying a credit fires events whose listeners may change the list, so that waits until the walk is over.
    std::vector<int> due;
    for (PropertyCredit& credit : evtLists) {
        credit.delta += seconds;
        credit.duration -= seconds;
        // `duration` runs down and `delta` runs up, and whichever ends first settles the credit.
        // One registered for 90 seconds is paid after 60; one registered for 0 is due at the first
        // step.
        if (credit.duration <= 0 || credit.delta >= maxDelTime) due.push_back(credit.evtId);
    }
    // By id, not by position: an id that a listener has settled or dropped in the meantime is no
    // longer found and is passed over.
    for (const int id : due) Settle(id);
    // The idle second is counted from the last step that had credits.
    sysDelta = 0;
}

void HandlerPlayerProperty::Idle(float seconds) {
    sysDelta += seconds;
    // Idle time keeps adding up in single mode, though nothing is reloaded, so the reload may
    // follow at once when the mode ends.
    if (TableState::singleMode) return;
    // The ids may start again only here, where the list is empty: with a credit still pending, a
    // reused id could settle the wrong one.
    if (eventId > kIdsBeforeReuse) eventId = 0;
    if (sysDelta <= kIdleSeconds) return;
    sysDelta = 0;
    SyncUserData();
    // Comes after the reload, so that listeners read the new numbers.
    onIdle.Emit();
}

// Pays a credit once. An id that is no longer queued does nothing, so an effect that lands after
// its credit ran out does not pay again.
void HandlerPlayerProperty::Settle(int evtId) {
    const auto found = std::ranges::find(evtLists, evtId, &PropertyCredit::evtId);
    if (found == evtLists.end()) return;
    // Copied and taken off the list before it is applied: the events that `AddProperty` fires may
    // change the list, and a nested call with this id must find nothing.
    const PropertyCredit credit = *found;
    evtLists.erase(found);
    AddProperty(credit.count, credit.itemId);
    // The credit is applied first and the held balances after it, so the full numbers have the
    // last word.
    if (std::erase(holds_, evtId) > 0) TakeHeldBalances();
}

void HandlerPlayerProperty::OnScriptCredit(ValueList arguments) {
    if (arguments.empty()) return;
    // Compared as a number without rounding, so 7.5 matches no credit instead of releasing credit
    // 7.
    const double id = arguments.front().AsNumber();
    const auto found =
        std::ranges::find_if(evtLists, [id](const PropertyCredit& credit) { return credit.evtId == id; });
    if (found != evtLists.end()) Settle(found->evtId);
}

void HandlerPlayerProperty::OnPlayerLeave(ValueList arguments) {
    // Other players' departures pass through the same event and must leave the credits alone. The
    // id is read as text, as scripts may pass it in either form.
    if (ParseInt64(ArgumentAt(arguments, 0).AsText()) == Me::userId) ClearEvtList();
}

void HandlerPlayerProperty::OnItemList() {
    // The bag has just been listed anew, so a credit for a configured item would be added on top
    // of the reloaded count. Ids of dropped credits may stay in `holds_` until `HoldBack` sweeps
    // them out.
    std::erase_if(evtLists, [](const PropertyCredit& credit) { return Config::GetItem(credit.itemId) != nullptr; });
    ReloadProps();
    EventCenter::Trigger(Events::EVT_ITEM_INFO_CHG);
}

int HandlerPlayerProperty::RegisterPropertyEvent(float duration, int64_t count, int itemId) {
    return PropertyCredits::RegisterPropertyEvent(duration, count, itemId);
}

int HandlerPlayerProperty::RegisterBalanceHold(float duration) {
    // A gold credit of 0: when it settles, `AddProperty` returns before it changes or announces
    // anything, so only the hold has an effect.
    const int evtId = RegisterPropertyEvent(duration, 0, ItemId::kGold);
    holds_.push_back(evtId);
    return evtId;
}

void HandlerPlayerProperty::HoldUntilCredited(const std::vector<MsgGiftItem>& reward, int hold) {
    for (const MsgGiftItem& line : reward) {
        const bool balance = line._id == ItemId::kGold || line._id == ItemId::kDiamond;
        // Lines that have already been credited are left out, as nothing would release a hold on
        // them.
        if (balance && std::ranges::find(evtLists, line._evtId, &PropertyCredit::evtId) != evtLists.end())
            holds_.push_back(line._evtId);
    }
    if (hold == 0) return;
    Settle(hold);
    if (std::erase(holds_, hold) > 0) TakeHeldBalances();  // It went another way before.
}

bool HandlerPlayerProperty::JoinCredits(int intoId, int fromId) {
    if (!PropertyCredits::Join(intoId, fromId)) return false;
    // The hold moves along with the amount. If `intoId` holds already, it is not listed twice.
    if (std::erase(holds_, fromId) > 0 && std::ranges::find(holds_, intoId) == holds_.end()) holds_.push_back(intoId);
    return true;
}

void HandlerPlayerProperty::DropCredits(const std::vector<MsgGiftItem>& reward) {
    bool held = false;
    for (const MsgGiftItem& line : reward) {
        std::erase_if(evtLists, [&](const PropertyCredit& credit) { return credit.evtId == line._evtId; });
        // The erase stands on the left of the `||` so that it runs for each line, even after
        // `held` has become true.
        held = std::erase(holds_, line._evtId) > 0 || held;
    }
    // Left until each line is gone, because this may replace the balances and fire events, which
    // should not happen with half of the reward still queued.
    if (held) TakeHeldBalances();
}

void HandlerPlayerProperty::KeepPending(int evtId) {
    const auto found = std::ranges::find(evtLists, evtId, &PropertyCredit::evtId);
    if (found == evtLists.end()) return;
    // Both clocks are set, since either one can settle the credit. After 55 seconds with 5 left,
    // it has 0 behind it and 60 to go.
    found->delta = 0;
    found->duration = maxDelTime;
}

// Sends an amount to the counter that the item belongs to. Coupons are counted in `medal`; an item
// without a counter changes nothing and fires no event.
void HandlerPlayerProperty::AddProperty(int64_t count, int itemId) {
    if (itemId == ItemId::kGold) {
        if (count == 0) return;
        Add(gold, count);
        AnnounceGold();
    } else if (itemId == ItemId::kDiamond) {
        Add(diamond, count);
        AnnounceDiamond();
    } else if (itemId == ItemId::kCoupon) {
        Add(medal, count);
    } else if (PropCounter(itemId)) {
        ChangeProp(itemId, count);
    }
}

// The holds go with the credits; `Me` has the balances that they held back.
void HandlerPlayerProperty::ClearEvtList() {
    evtLists.clear();
    holds_.clear();
    heldBalances_.reset();
}

int HandlerPlayerProperty::AddGold(int64_t count) {
    return RegisterPropertyEvent(kQuickCreditSeconds, count, ItemId::kGold);
}

int HandlerPlayerProperty::AddDiamond(int64_t count) {
    return RegisterPropertyEvent(kQuickCreditSeconds, count, ItemId::kDiamond);
}

// All or nothing: with 30 shown and a cost of 50, the 30 stays and no event is fired, until a
// reload takes the balance from `Me`.
void HandlerPlayerProperty::SubtractGold(int64_t count) {
    if (gold < count) return;
    Subtract(gold, count);
    AnnounceGold();
}

void HandlerPlayerProperty::SubtractDiamond(int64_t count) {
    if (diamond < count) return;
    Subtract(diamond, count);
    AnnounceDiamond();
}

void HandlerPlayerProperty::SetDiamond(int64_t count) {
    __int128 pending = 0;
    for (const PropertyCredit& credit : evtLists) {
        if (credit.itemId == ItemId::kDiamond) pending += credit.count;
    }
    diamond = 0;
    // With 500 reported and credits of 120 pending, 380 is shown, and the credits bring it to 500
    // as they land. The result may fall below 0 for a while when the pending credits exceed the
    // report.
    Add(diamond, count - pending);
    AnnounceDiamond();
}

void HandlerPlayerProperty::AddMedal(int count) {
    Add(medal, count);
    EventCenter::Trigger(Events::EVT_MEDAL_INFO_CHG);
}

// The event is fired even when too few medals are shown and none are taken.
void HandlerPlayerProperty::SubStractMedal(int count) {
    if (medal >= count) Subtract(medal, count);
    EventCenter::Trigger(Events::EVT_MEDAL_INFO_CHG);
}

void HandlerPlayerProperty::AddConch(int count) {
    Add(conch, count);
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
}

void HandlerPlayerProperty::SubStractConch(int count) {
    Subtract(conch, std::min(count, conch));
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
}

void HandlerPlayerProperty::AddItem(int itemId, int count) { ChangeProp(itemId, count); }

void HandlerPlayerProperty::SubtractItem(int itemId, int count) {
    // Releases one hold for each prop taken, the oldest first, and stops when none is left. Say
    // the bag went from 5 to 4 with one hold, so a reload still shows 5: the start ends the hold
    // and shows 4, and the next reload gives 4 again.
    for (int taken = 0; taken < count; ++taken) {
        const auto held = std::ranges::find(costHolds_, itemId, &CostHold::itemId);
        if (held == costHolds_.end()) break;
        costHolds_.erase(held);
    }
    // Widened before the negation, which the lowest `int` would overflow.
    ChangeProp(itemId, -int64_t{count});
}

void HandlerPlayerProperty::NoteBagChange(const MsgChg& record) {
    // Holds are made only where a skill's start can follow: for the local player, at a table,
    // outside single mode.
    if (record.userId != Me::userId || !TableState::playing || TableState::singleMode) return;
    for (const auto& [itemId, count] : record.itm) {
        if (!IsSkillProp(itemId)) continue;
        // The record carries the new count, and the bag must still have the old one; after the
        // bag's update the difference would be 0. From 7 to 5 makes two holds, while a rise gives
        // a negative number and makes none.
        for (int spent = ItemCount(itemId) - count; spent > 0; --spent)
            costHolds_.push_back({itemId, kCostHoldSeconds});
    }
}

int HandlerPlayerProperty::HeldCosts(int itemId) const {
    return static_cast<int>(std::ranges::count(costHolds_, itemId, &CostHold::itemId));
}

// Sets no floor at 0 here; `GetItemCount` does that when the count is read.
void HandlerPlayerProperty::ChangeProp(int itemId, int64_t change) {
    if (const auto counter = PropCounter(itemId)) Add(this->*counter, change);
    // Fired for items without a counter too, because their count is read from the bag and may
    // still need to be redrawn.
    EventCenter::Trigger(Events::EVT_ITEM_INFO_CHG);
}

int HandlerPlayerProperty::GetItemCount(int itemId) const {
    const auto counter = PropCounter(itemId);
    return counter && itemId != ItemId::MONOPOLY_DICE ? std::max(0, this->*counter) : ItemCount(itemId);
}

int HandlerPlayerProperty::ItemCount(int itemId) const { return BagItems::GetItemCount(itemId); }

void HandlerPlayerProperty::SyncUserData() {
    // Must come before the new values: `Me` is taken as complete, so a credit left in the queue
    // would later be added on top of it. `costHolds_` is not cleared, since `ReloadProps` still
    // needs it.
    ClearEvtList();
    gold = Me::gold;
    diamond = Me::diamond;
    medal = Me::medal;
    conch = Me::conch;
    ReloadProps();
    // The events start only when each counter has been set, so a listener that reads several of
    // them gets one consistent state.
    AnnounceGold();
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
    AnnounceDiamond();
    EventCenter::Trigger(Events::EVT_ITEM_INFO_CHG);
}

void HandlerPlayerProperty::SetPlayerData(const MsgUserInfo& message) {
    // `HoldBack` has then taken the coupons and conch and announced the conch; only gold and
    // diamonds are still to come.
    if (HoldBack(message.udata)) return;
    TakeCurrencies(message.udata);
    AnnounceGold(true);
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
    AnnounceDiamond(true);
}

void HandlerPlayerProperty::SetPlayerData(const MsgUserInfo::UData& data) {
    if (HoldBack(data)) return;
    TakeCurrencies(data);
    AnnounceGold(true);
    AnnounceDiamond(true);
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
}

bool HandlerPlayerProperty::HoldBack(const MsgUserInfo::UData& data) {
    // A hold whose credit went another way (a reload of the bag, say) holds nothing any more, and what it held is
    // older than this report.
    std::erase_if(
        holds_, [](int evtId) { return std::ranges::find(evtLists, evtId, &PropertyCredit::evtId) == evtLists.end(); });
    if (holds_.empty()) {
        heldBalances_.reset();
        return false;
    }
    // A newer report replaces the one held before, so at most one is waiting.
    heldBalances_ = data;
    // No hold concerns these two, so they are taken at once.
    medal = data.coupon;
    conch = data.conch;
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
    return true;
}

// The profile has followed the server since the report was held (each shot's answer carries the gold), so the gold
// and diamonds come back as it has them now, not as they were when the report came.
void HandlerPlayerProperty::TakeHeldBalances() {
    // While another hold is pending, the balances go on waiting; without a parked report there is
    // nothing to take.
    if (!holds_.empty() || !heldBalances_) return;
    // Emptied before the balances are applied, so a listener that gets back here through the
    // events below finds nothing to apply again.
    MsgUserInfo::UData balances = *std::exchange(heldBalances_, std::nullopt);
    balances.chip = Me::gold;
    balances.diamond = Me::diamond;
    // With `holds_` empty, `HoldBack` lets this through instead of parking it again.
    SetPlayerData(balances);
}

void HandlerPlayerProperty::ReloadProps() {
    // A bag count of 4 and one held cost show 5, until the skill's start takes that prop off.
    for (const auto& [itemId, counter] : kProps) this->*counter = ItemCount(itemId) + HeldCosts(itemId);
}

void HandlerPlayerProperty::TakeCurrencies(const MsgUserInfo::UData& data) {
    // The report sets gold and diamonds outright, and a credit settled later would raise them
    // above it. Credits for props and coupons stay queued.
    std::erase_if(evtLists, [](const PropertyCredit& credit) {
        return credit.itemId == ItemId::kGold || credit.itemId == ItemId::kDiamond;
    });
    // In the record, `chip` is the gold and `coupon` the medals.
    gold = data.chip;
    diamond = data.diamond;
    medal = data.coupon;
    conch = data.conch;
}

void HandlerPlayerProperty::AnnounceGold(bool refresh) const {
    // The user id goes along because other seats' gold is announced through the same event, as
    // `OnMsgFireBroadcast` does.
    EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, Me::userId, gold, refresh);
}

void HandlerPlayerProperty::AnnounceDiamond(bool refresh) const {
    EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, Me::userId, diamond, refresh);
}

}  // namespace Fish
