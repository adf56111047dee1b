/*
 * Keeps one shared state of the golden pig's visit and feeds it from network messages. Each
 * handler updates that state first and then, where views need to know, triggers an event, so a
 * listener that reads the model sees the new values. The record message is the exception: it goes
 * on to its listeners without touching the model. Two functions at the end turn a room id into an
 * index of the jackpot pools, and differ in how they treat a room outside the pig's three.
 * Registration ties the classes and the handlers to their messages.
 */
#include "plugin/activities/events/golden_pig/golden_pig.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "plugin/activities/events/golden_pig/golden_pig_record.h"
#include "plugin/activities/events/golden_pig/golden_pig_reward.h"
#include "plugin/activities/events/golden_pig/golden_pig_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/messages/golden_pig_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

/// How long the local seat's kill reward waits for its wheel before it is credited anyway.
constexpr float kKillCreditSeconds = 20;
// The position in this array is the pool index, so the order must match that of the pools in the
// server's messages.
constexpr int kRoomTiers[] = {28002, 28003, 28005};
// A full room id is the tier times this plus a number below it: 280021234 belongs to tier 28002.
constexpr int kRoomIdScale = 10000;

GoldenPig& Model() { return *GoldenPig::inst(); }

void OnMsgGoldenPigInfo(const MsgPigBossInfo& record) { Model().OnGoldPigInfo(record); }

// The pools are stored before the event, because a listener may read them at once.
void OnMsgGameGoldPigStart(const MsgPigBossStart& record) {
    Model().OnGoldPigStart(record);
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_READY);
}

void OnMsgGameGoldPigEnd() {
    Model().OnGoldPigEnd();
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_HIDE_TITLE);
}

void OnMsgGoldPigLotteryPool(const MsgGameCoLotteryPool& record) {
    Model().OnGoldPigLotteryPool(record);
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_LOTTERY_POOL);
}

// A reply with a code other than 0 is dropped whole, so the last reward and the pending event id
// stay as they were.
void OnMsgGameGoldPigKillReward(const MsgPigBossKillReward& record) {
    if (record.code != 0) return;
    GoldenPig& pig = Model();
    pig.OnGoldPigSlot(record);
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_HIDE_TITLE);
    // Only the local player's reward is registered as a pending credit. For another seat the id
    // becomes 0, which also replaces the id of an earlier reward.
    pig.goldPigEvtId = record.seatId == Game::seatId ? HandlerPlayerProperty::inst()->RegisterPropertyEvent(
                                                           kKillCreditSeconds, record.rewardChip, ItemId::kGold)
                                                     : 0;
}

void OnMsgGoldenPigRecord(std::shared_ptr<MsgAuPigBossUpdate> record) {
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_RECORD, std::move(record));
}

void OnMsgGameData(const MsgGameData& record) { Model().InitGameData(record); }

}  // namespace

void GoldenPig::Describe(Class<GoldenPig>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("slotScoreDouble", &GoldenPig::slotScoreDouble)
        .RuntimeField("slotRewardChip", &GoldenPig::slotRewardChip)
        .RuntimeField("inGoldenPig", &GoldenPig::inGoldenPig)
        .RuntimeField("goldPigState", &GoldenPig::goldPigState)
        .RuntimeField("goldPigEvtId", &GoldenPig::goldPigEvtId)
        .RuntimeField("goldPigBoxId", &GoldenPig::goldPigBoxId)
        .RuntimeField("isShowLotteryPool", &GoldenPig::isShowLotteryPool)
        .RuntimeField("coLotteryPool", &GoldenPig::coLotteryPool)
        .RuntimeField("slotList", &GoldenPig::slotList)
        .RuntimeField("slotScore", &GoldenPig::slotScore)
        .RuntimeField("rewardRes", &GoldenPig::rewardRes)
        .Method("GoldenPigRelease", &GoldenPig::GoldenPigRelease);
}

const std::shared_ptr<GoldenPig>& GoldenPig::inst() {
    // Created on first use and kept until the program ends, so references taken from it stay
    // valid.
    static const auto pig = std::make_shared<GoldenPig>();
    return pig;
}

void GoldenPig::InitGameData(const MsgGameData& record) {
    // Game data arrives for other games too; only the hall's record may change the switch.
    if (record.gameId == kHallGameId) isShowLotteryPool = record.gdata.isShowLotteryPool;
}

void GoldenPig::OnGoldPigInfo(const MsgPigBossInfo& record) {
    // This can only raise the flag. A state of 0 leaves it alone, and it is lowered by the end
    // message or by GoldenPigRelease.
    if (record.goldenPigState > 0) inGoldenPig = true;
    coLotteryPool = record.lotteryPool;
}

void GoldenPig::OnGoldPigStart(const MsgPigBossStart& record) {
    inGoldenPig = true;
    coLotteryPool = record.lotteryPool;
}

void GoldenPig::OnGoldPigLotteryPool(const MsgGameCoLotteryPool& record) { coLotteryPool = record.lotteryPool; }

// The slots and their reward are left in place, so the wheel can still show them after the visit
// has ended.
void GoldenPig::OnGoldPigEnd() {
    inGoldenPig = false;
    goldPigState = -1;
}

void GoldenPig::OnGoldPigSlot(const MsgPigBossKillReward& record) {
    slotList = record.lotteryList;
    slotScore = record.lotteryScore;
    slotRewardChip = record.rewardChip;
    slotScoreDouble = record.scoreDouble;
}

// The pools, the slot symbols and the hall's switch outlive the table; the rest of the visit's
// state goes back to its starting values, except that the reward becomes 0.
void GoldenPig::GoldenPigRelease() {
    slotRewardChip = 0;
    inGoldenPig = false;
    slotScoreDouble = 1;
    goldPigState = -1;
}

std::optional<int64_t> GoldenPig::Pool(int index) const {
    if (index < 0 || index >= std::ssize(coLotteryPool)) return std::nullopt;
    // None is kept for a tier without an entry. An entry that does not parse as a number counts as
    // a jackpot of 0.
    return TryParseInt64(coLotteryPool[index]).value_or(0);
}

bool GoldenPig::HasShowableSlots() const {
    // Exactly three symbols, each from 1 to 6: {5, 4, 5} passes, while {5, 4} and {0, 4, 5} fail.
    // The size has to be tested too, since all_of is true for an empty list.
    const bool valid = slotList.size() == 3 &&
                       std::ranges::all_of(slotList, [](int symbol) { return symbol >= 1 && symbol <= kSymbolCount; });
    if (!valid) Log::Warning("The golden pig's reward has symbols that no wheel holds: {0}", Join(slotList, ", "));
    return valid;
}

// For 280031234 the offset from tier 28003 is 1234, which is within the scale, so the index is 1.
// The third tier needs no test because it shares index 2 with all remaining rooms.
int TitlePoolIndex(int roomId) {
    const auto within = [roomId](int room) {
        const int offset = roomId - room * kRoomIdScale;
        return offset >= 0 && offset < kRoomIdScale;
    };
    if (within(kRoomTiers[0])) return 0;
    if (within(kRoomTiers[1])) return 1;
    return 2;
}

std::optional<int> ComingPoolIndex(int roomId) {
    // Integer division drops the room's own number: 280051234 gives 28005 and index 2. 280041234
    // gives 28004, which is no tier, so the result is none where TitlePoolIndex would say 2.
    const int room = roomId / kRoomIdScale;
    for (int index = 0; index < std::ssize(kRoomTiers); ++index)
        if (room == kRoomTiers[index]) return index;
    return std::nullopt;
}

void RegisterGoldenPig() {
    Register<GoldenPig>();
    RegisterGoldenPigViews();
    RegisterGoldenPigRecord();
    RegisterGoldenPigReward();
    NetCenter::Listen(Messages::goldenPigInfo, OnMsgGoldenPigInfo);
    NetCenter::Listen(Messages::game_gold_pig_start, OnMsgGameGoldPigStart);
    NetCenter::Listen(Messages::game_gold_pig_end, OnMsgGameGoldPigEnd);
    NetCenter::Listen(Messages::game_co_lottery_pool, OnMsgGoldPigLotteryPool);
    NetCenter::Listen(Messages::game_golden_pig_kill_reward, OnMsgGameGoldPigKillReward);
    NetCenter::Listen(Messages::game_get_golden_pig_lottery_record, OnMsgGoldenPigRecord);
    NetCenter::Listen(Messages::game_data, OnMsgGameData);
}

}  // namespace Fish
