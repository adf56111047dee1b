/*
 * Keeps the client's picture of the egg hatching activity and brings it up to date from server
 * replies. One shared Hatch holds the pits, the egg stacks taken from the bag and the tables of
 * the static reply; the message handlers write to it and then raise events for the views. A reply
 * about a single pit patches that pit at once, and the handlers for starting, rewarding and
 * deleting then ask for the full state, which replaces the patched list. HatchView requests both
 * sets of data and polls for finished eggs, while isShowWindow decides whether a full reply also
 * opens the main popup.
 */
#include "plugin/activities/gifts/hatch/hatch.h"

#include <algorithm>
#include <mutex>

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"
#include "plugin/activities/gifts/hatch/hatch_parts.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/lobby/notices/game_notify.h"
#include "plugin/messages/account_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/hatch_requests.h"
#include "plugin/shop/bag/bag.h"

namespace Fish {
namespace {

constexpr const char* kActivity = "egg_collect";
constexpr float kTipSeconds = 2;
constexpr float kCheckEvery = 5, kFirstCheck = 1;

// Only the first action counts: an item that lists "egg" later, has no actions or is not in the
// config is no egg. RebuildEggItems applies the same test to the bag's entries.
bool IsEggItem(int itemId) {
    const auto item = Config::GetItem(itemId);
    return item && !item->actions.empty() && item->actions.front() == "egg";
}

/// Looks at each pit the same way, whichever reply names it.
template <class Record>
void CopyIntoPits(std::vector<HatchPit>& pits, const Record& record) {
    // There is no early exit, so each pit with this position takes the values. An unknown position
    // changes nothing and is only logged; no pit is added here.
    bool found = false;
    for (HatchPit& pit : pits) {
        if (pit.pos != record.position) continue;
        pit.eggId = record.eggId;
        pit.left = record.left;
        pit.start_time = record.sts;
        found = true;
    }
    if (!found) Log::Warning("Hatch: no pit at position {0}", record.position);
}

using HatchParts::kBundle;
using HatchParts::Model;

}  // namespace

void Hatch::SynthesizeData::ClearData() {
    star = 0;
    itemList.clear();
}

// The last item added sets the star for the whole selection, so callers should add items of one
// star only.
void Hatch::SynthesizeData::AddItem(int item, int itemStar) {
    itemList.push_back(item);
    star = itemStar;
}

// Removes one occurrence, so with 5, 5, 8 selected, deleting 5 leaves 5, 8. The star is kept until
// the list is empty; an item that is not in the list is ignored.
void Hatch::SynthesizeData::DelItem(int item) {
    if (const auto found = std::ranges::find(itemList, item); found != itemList.end()) itemList.erase(found);
    if (itemList.empty()) star = 0;
}

void Hatch::Describe(Class<Hatch>& c) {
    c.StaticProperty("Instance", &Hatch::Instance)
        .RuntimeField("unclock_num", &Hatch::unclock_num)
        .RuntimeField("st", &Hatch::st)
        .RuntimeField("et", &Hatch::et)
        .RuntimeField("eggDropCount", &Hatch::eggDropCount)
        .RuntimeField("isShowWindow", &Hatch::isShowWindow)
        .RuntimeField("eggItemView", &Hatch::eggItemView)
        .Method("UpdateEggItem", &Hatch::UpdateEggItem)
        .Method("InitEggItem", &Hatch::InitEggItem)
        .Method("CheckQuickSynthesize", &Hatch::CheckQuickSynthesize)
        .Method("GetFreeEggHitPos", &Hatch::GetFreeEggHitPos)
        .Method("isHaveEgg", &Hatch::isHaveEgg)
        .Method("GetEggDropEff", &Hatch::GetEggDropEff)
        .Static("AddEggEffect", &Hatch::AddEggEffect);
}

// The lock covers the creation of the object, not later access to its fields. The returned
// reference stays valid because the pointer itself is static.
const std::shared_ptr<Hatch>& Hatch::Instance() {
    static std::mutex lock;
    static std::shared_ptr<Hatch> instance;
    const std::lock_guard guard(lock);
    if (!instance) instance = std::make_shared<Hatch>();
    return instance;
}

// One egg among the changed items is enough, since the rebuild reads the whole bag; the loop
// therefore stops at the first. The flag must be set before UpdateEggItem, which does nothing
// without it.
void Hatch::ChangeData(const MsgChg& record) {
    if (record.userId != Me::userId || isDirty) return;
    for (const auto& [itemId, count] : record.itm) {
        if (!IsEggItem(itemId)) continue;
        isDirty = true;
        UpdateEggItem();
        return;
    }
}

// Clears the flag as it tests it, so one change gives one rebuild and one event. The bag must
// already hold the change: the flag is spent here, and old counts would stay listed until another
// rebuild.
void Hatch::UpdateEggItem() {
    if (!std::exchange(isDirty, false)) return;
    RebuildEggItems();
    EventCenter::Trigger(Events::HATCH_UPDATE_EGG_LIST);
}

// Rebuilds whatever the dirty flag says, and neither clears it nor raises the list event.
void Hatch::InitEggItem() { RebuildEggItems(); }

void Hatch::RebuildEggItems() {
    eggItems.clear();
    for (const Bag::Entry& entry : Bag::itemArr) {
        if (entry && entry->count >= 1 && !entry->actions.empty() && entry->actions.front() == "egg")
            eggItems.push_back(entry);
    }
}

// Appends without looking for the position, so the record must name a pit that is not yet in the
// list. The longer list also moves NextPitPrice on to the next row.
void Hatch::UpdatePitList(const MsgHatchUnclockPosition& record) {
    hatchPits.push_back({.eggId = record.eggId, .left = record.left, .pos = record.position, .start_time = record.sts});
}

void Hatch::UpdatePitList(const MsgStartHatch& record) { CopyIntoPits(hatchPits, record); }

// The pit stays in the list; it counts as free again only when the record carries eggId 0.
void Hatch::UpdatePitList(const MsgDelHatchPosition& record) { CopyIntoPits(hatchPits, record); }

void Hatch::UpdatePitList(const MsgGetHatchReawrds& record) { CopyIntoPits(hatchPits, record); }

// The star is the item's place in eggLists counted from 1, so the third entry gives 3. Zero means
// the item is not listed.
int Hatch::StarOfItem(int itemId) const {
    const auto found = std::ranges::find(eggLists, itemId);
    return found == eggLists.end() ? 0 : static_cast<int>(found - eggLists.begin()) + 1;
}

// Groups the stacks by the last character of their icon name and adds up the counts: stacks of 2
// and 5 whose icons end in 3 give quickMap[3] = 7. Only one digit is read, and icons without a
// final digit are left out. It works from eggItems, which must be current.
void Hatch::CheckQuickSynthesize() {
    quickMap.clear();
    for (const auto& entry : eggItems) {
        if (entry->icon.empty()) continue;
        const char digit = entry->icon.back();
        if (digit < '0' || digit > '9') continue;
        quickMap[digit - '0'] += entry->count;
    }
}

std::optional<MatureInfo> Hatch::GetMatureInfo(int star) const {
    const auto found = matureInfoDict.find(star);
    return found == matureInfoDict.end() ? std::nullopt : std::optional(found->second);
}

// Merges by user, so players absent from the record keep their eggs. The test for a new user must
// come before the assignment, which would insert the key. One new user sets isEnter for the whole
// record, and the event passes that on.
void Hatch::UpdateMysticalEggList(MsgHatchUpdatePlayers& record) {
    if (!record.mysticalEggList) return;
    for (const auto& [userId, eggs] : *record.mysticalEggList) {
        if (!mysticalEggList.contains(userId)) record.isEnter = true;
        mysticalEggList[userId] = eggs;
    }
    EventCenter::Trigger(Events::HATCH_UPDATE_PLAYERS, record.isEnter, *record.mysticalEggList);
}

// An eggId of 0 marks a free pit. The first one in list order wins, and 0 is returned when all are
// taken.
int Hatch::GetFreeEggHitPos() const {
    const auto free = std::ranges::find(hatchPits, 0, &HatchPit::eggId);
    return free == hatchPits.end() ? 0 : free->pos;
}

bool Hatch::isHaveEgg() const {
    return std::ranges::any_of(hatchPits, [](const HatchPit& pit) { return pit.eggId != 0; });
}

std::string Hatch::GetEggDropEff(int itemId) const {
    const int star = StarOfItem(itemId);
    // eggDropEffectList must be at least as long as eggLists, because the star indexes it
    // directly.
    return star == 0 ? std::string() : eggDropEffectList.at(star - 1);
}

void Hatch::AddEggEffect(const Ref<Node>& node, int eggId) {
    static const char* const kEffects[] = {"hatch_crystal", "hatch_diamonds", "hatch_crystal01",
                                           "hatch_gold",    "hatch_laser",    "hatch_gaoji"};
    if (!node) return;
    // The old effect goes before the id is checked, so an id without an effect leaves the node
    // empty.
    DestroyChildren(node);
    if (eggId < 1) return;
    // Integer division gives the star, and stars 2 to 7 map to the six names: star 4 takes index
    // 2, "hatch_crystal01". Star 1 has no effect.
    const int star = eggId / kEggsPerStar;
    if (star < 2 || star > 7) return;
    Asset::LoadPrefab(node, kBundle, kEffects[star - 2]);
}

// The price table starts after the free pits, so with exactly kFreePits pits the first row
// applies. A full set of pits gives no price silently; a missing row, as before the static reply
// has filled the table, is logged as well.
std::optional<int> Hatch::NextPitPrice() const {
    const int pits = static_cast<int>(hatchPits.size());
    if (pits >= kMaxPits) return std::nullopt;
    const int index = pits - kFreePits;
    if (index < 0 || index >= static_cast<int>(unclockHatchPosConfigs.size())) {
        Log::Warning("Hatch: no price for pit {0}", pits + 1);
        return std::nullopt;
    }
    return unclockHatchPosConfigs[index].conch_count;
}

void HatchView::Describe(Class<HatchView>& c) { c.Method("TictGameDot", &HatchView::TictGameDot); }

void HatchView::OnCreate() { NetSender::GetHatchStaticInfo(); }

void HatchView::OnEnable() {
    NetSender::GetHatchTotalInfo();
    // Keeps the reply to this request from opening the popup in OnTotalInfo.
    Model().isShowWindow = false;
    StartRoutine(Tick());
    EventCenter::Listen(Events::HATCH_TOTAL_INFO, {this, &HatchView::OnTotalInfo});
}

void HatchView::OnDisable() { EventCenter::Ignore(Events::HATCH_TOTAL_INFO, {this, &HatchView::OnTotalInfo}); }

Routine HatchView::Tick() {
    co_await Seconds(kFirstCheck);
    while (true) {
        TictGameDot();
        co_await Seconds(kCheckEvery);
    }
}

void HatchView::OnTotalInfo() {
    if (Model().isShowWindow) UIPopup::Load(kBundle, "hatch_main");
}

// Asks for fresh data once an egg is due, unless the activity is off, its notice is already set or
// no pit holds an egg.
void HatchView::TictGameDot() {
    Hatch& hatch = Model();
    if (!Hall::HasActivity(kActivity) || GameNotify::Inst()->GetNotify(kActivity) || !hatch.isHaveEgg()) return;
    const int64_t now = Utils::GetServerNowTime();
    for (const int64_t end : hatch.matureEndTime) {
        // End times are in seconds and the server clock is in milliseconds: an end of 100 is due
        // from 100000 on. Without the test for 0, such an entry would count as due at each check.
        if (end == 0 || now < end * 1000) continue;
        hatch.isShowWindow = false;
        NetSender::GetHatchTotalInfo();
        // One request refreshes the whole state, so further due eggs need none of their own.
        return;
    }
}

namespace {

bool IsMine(int64_t userId) { return userId == Me::userId; }

void OnMsgHatchStaticInfo(const MsgStaticHatchInfo& record) {
    if (record.code != 0) return;
    Hatch& hatch = Model();
    // A table missing from a successful reply empties the stored one; a failed reply leaves them
    // all as they were.
    hatch.matureInfoDict = record.matureInfoDict.value_or(std::map<int, MatureInfo>{});
    hatch.hatchTaskInfoDict = record.hatchTaskInfoDict.value_or(std::map<int, HatchTaskConfigInfo>{});
    hatch.unclockHatchPosConfigs = record.unclockHatchPosConfigs.value_or(std::vector<UnclockHatchPosConfig>{});
    hatch.eggTipsDict = record.eggTipsDict.value_or(std::map<int, std::vector<EggTips>>{});
    hatch.eggDropCount = record.eggDropTimes;
}

void OnMsgHatchTotalInfo(const MsgTotalHatchInfo& record) {
    if (record.code != 0) return;
    Hatch& hatch = Model();
    hatch.matureEggs = record.matureEggs.value_or(std::map<int, MatureEgg>{});
    hatch.hatchPits = record.hatchPits.value_or(std::vector<HatchPit>{});
    hatch.hatchTaskInfos = record.hatchTaskInfos.value_or(std::vector<HatchTaskInfo>{});
    hatch.unclock_num = record.max_unlock;
    hatch.matureEndTime = record.matureEndTime.value_or(std::vector<int64_t>{});
    hatch.now_ts = record.now_ts;
    hatch.st = record.st;
    hatch.et = record.et;
    // Rebuilds the egg list only if a change is still pending. The event comes last so that
    // listeners read the complete new state.
    hatch.UpdateEggItem();
    EventCenter::Trigger(Events::HATCH_TOTAL_INFO);
}

void OnMsgHatchUnclockPosition(const MsgHatchUnclockPosition& record) {
    if (record.code != 0) return MessageTip::Inst()->Show(Config::Str("解锁孵化位失败"), kTipSeconds);
    Model().UpdatePitList(record);
    EventCenter::Trigger(Events::HATCH_UNCLOCK_POSITION);
}

// Refreshes the data in the background: with the flag down, the reply updates the state without
// opening the popup.
void AskAgain() {
    Model().isShowWindow = false;
    NetSender::GetHatchTotalInfo();
}

void OnMsgHatchStartHatch(const MsgStartHatch& record) {
    if (record.code != 0 || !IsMine(record.userId)) return;
    // The pit is patched before the event, so listeners see the new egg without waiting for the
    // full reply.
    Model().UpdatePitList(record);
    AskAgain();
    EventCenter::Trigger(Events::HATCH_ON_HATCH_START);
}

void OnMsgHatchGettHatchReward(const MsgGetHatchReawrds& record) {
    if (record.code != 0 || !IsMine(record.userId)) return;
    Model().UpdatePitList(record);
    // Missing rewards are passed on as an empty list, so listeners need no check of their own.
    EventCenter::Trigger(Events::HATCH_GET_HATCH_REWARD, record.position, record.rewards.value_or(GiftItems{}),
                         record.egg);
    AskAgain();
    // Diamonds are taken off the local balance only for an accelerated hatch, by the cost the
    // server reports.
    if (record.is_accelerate) HandlerPlayerProperty::inst()->SubtractDiamond(record.cost_diamond);
}

void OnMsgHatchDelPosition(const MsgDelHatchPosition& record) {
    if (record.code != 0 || !IsMine(record.userId)) return;
    Model().UpdatePitList(record);
    AskAgain();
    EventCenter::Trigger(Events::HATCH_ON_DEL_HATCH_POS);
}

void OnMsgHatchSynthesize(const MsgEggSynthesize& record) {
    // A refusal has its own event carrying the code, so listeners can tell it from a success event
    // whose synthesizeSuccess is false.
    if (record.code != 0) return EventCenter::Trigger(Events::HATCH_SYNTHESIZE_REFUSED, record.code);
    EventCenter::Trigger(Events::HATCH_SYNTHESIZE_SUCCESS, record.synthesizeSuccess, record.get_egg);
}

// The book's task rewards come back here; the book then reads the progress again.
void OnMsgHatchTaskReward(const MsgGetHatchTaskRewards& record) {
    if (record.code != 0 || !IsMine(record.userId)) return;
    EventCenter::Trigger(Events::HATCH_GET_HATCH_TASK_REWARD);
    NetSender::GetHatchTotalInfo();
}

void OnEggsChanged(const MsgChg& record) { Model().ChangeData(record); }

}  // namespace

namespace Handlers {

void InitHatch() {
    NetCenter::Listen(Messages::egg_collect_get_static_info, OnMsgHatchStaticInfo);
    NetCenter::Listen(Messages::egg_collect_get_total_info, OnMsgHatchTotalInfo);
    NetCenter::Listen(Messages::egg_collect_unlock_position, OnMsgHatchUnclockPosition);
    NetCenter::Listen(Messages::egg_collect_start_hatch, OnMsgHatchStartHatch);
    NetCenter::Listen(Messages::egg_collect_get_hatch_rewards, OnMsgHatchGettHatchReward);
    NetCenter::Listen(Messages::egg_collect_destroy_position, OnMsgHatchDelPosition);
    NetCenter::Listen(Messages::egg_collect_egg_synthesize, OnMsgHatchSynthesize);
    NetCenter::Listen(Messages::egg_collect_get_task_reward, OnMsgHatchTaskReward);
    // After the bag has taken the change.
    NetCenter::Listen(Messages::chg, OnEggsChanged);
}

}  // namespace Handlers

}  // namespace Fish
