/*
 * Keeps the state of the lucky wheel's offer in static fields and updates it from server messages.
 * An info message fills the rings and the price; a successful purchase or a result message adds
 * the ring and sector of the spin; a successful finish or abandon reply clears the step. Views
 * read the fields directly and hear of some changes through EventCenter, so the handlers write the
 * fields before they trigger an event. InitLuckyWheelHandlers has to run before messages can
 * arrive here.
 */
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/messages/lucky_wheel_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

constexpr int kFishGameId = 28;
constexpr int kWholePercent = 100;

using Model = ActivityLuckyWheelModel;

// Shared by the info and the result message, which both carry the ring data. The purchase reply
// does not come through here, so it relies on rings taken earlier.
void TakeRings(const MsgLuckyWheelRings& record) {
    Model::purchaseGold = record.baseChip;
    Model::wheelInfo = record.wheelInfo;
    Model::purchaseMultiple = record.multiple;
    Model::smallReward = record.smallReward;
    Model::bigReward = record.bigReward;
}

void OnMsgLuckyWheelInfo(const MsgLuckyWheelInfo& record) {
    TakeRings(record);
    Model::coupon = record.couch;
    Model::activityStep = Model::kOffered;
    Model::isActivityOpen = true;
    EventCenter::Trigger(Events::LUCKY_WHEEL_STATE_CHG);
}

// A refused purchase leaves the offer as it was, so that no spin plays for it.
void OnMsgLuckyWheelBuyResult(const MsgLuckyWheelBuyResult& record) {
    if (record.code != 0 || !record.hasInfo) {
        return Log::Warning("The lucky wheel's purchase was refused with code {0}", record.code);
    }
    Model::resultRound = record.round;
    Model::resultIndex = record.index;
    Model::otherAddGold = record.other_addition;
    Model::activityStep = Model::kBought;
    EventCenter::Trigger(Events::LUCKY_WHEEL_BUY);
}

// Brings back a spin that is already bought. It triggers no event: LuckyWheelMain::InitUI finds
// kBought when it starts and goes straight to the result panel.
void OnMsgLuckyWheelResult(const MsgLuckyWheelGetResult& record) {
    TakeRings(record);
    Model::resultRound = record.round;
    Model::resultIndex = record.index;
    Model::otherAddGold = record.other_addition;
    Model::activityStep = Model::kBought;
}

void OnMsgLuckyWheelFinish(const MsgLuckyWheelFinish& record) {
    if (record.code == 0) Model::activityStep = Model::kNoOffer;
}

void OnMsgLuckyWheelAbondon(const MsgLuckyWheelAbondon& record) {
    if (record.code == 0) Model::activityStep = Model::kNoOffer;
}

void OnMsgLuckyWheelPidsChg(const MsgLuckyWheelPidsChg& record) {
    if (record.code != 0) return;
    Model::shopList = record.pids;
    Model::isActivityOpen = !record.pids.empty();
    EventCenter::Trigger(Events::LUCKY_WHEEL_STATE_CHG);
}

void OnMsgGameData(const MsgGameData& record) { Model::SetGameData(record); }

}  // namespace

void ActivityLuckyWheelModel::Describe(Class<ActivityLuckyWheelModel>& c) {
    c.StaticField("activityStep", &activityStep)
        .StaticField("isActivityOpen", &isActivityOpen)
        .StaticField("purchaseGold", &purchaseGold)
        .StaticField("purchaseMultiple", &purchaseMultiple)
        .StaticField("otherAddGold", &otherAddGold)
        .StaticField("coupon", &coupon)
        .StaticField("resultRound", &resultRound)
        .StaticField("resultIndex", &resultIndex)
        .StaticField("smallReward", &smallReward)
        .StaticField("bigReward", &bigReward)
        .StaticField("shopList", &shopList);
}

void ActivityLuckyWheelModel::SetGameData(const MsgGameData& data) {
    if (data.gameId != kFishGameId) return;
    shopList = data.gdata.lucky_wheel_shop_info;
    if (shopList.empty()) isActivityOpen = false;
}

// The sign is tested before the cast, since a negative int would become a huge size_t. With
// wheelInfo[1] = {50, -1, 200}, round 1 and index 2 give 200, and index 3 gives nothing; index 1
// gives kArrow, which is returned like any other value.
std::optional<int> ActivityLuckyWheelModel::ResultValue() {
    if (resultRound < 0 || static_cast<size_t>(resultRound) >= wheelInfo.size()) return std::nullopt;
    const std::vector<int>& ring = wheelInfo[resultRound];
    if (resultIndex < 0 || static_cast<size_t>(resultIndex) >= ring.size()) return std::nullopt;
    return ring[resultIndex];
}

// A ring value is the gain on top of the purchase, so 0 reads "100%".
std::string LuckyWheelPercent(int value) { return Format("{0}%", value + kWholePercent); }

void InitLuckyWheelHandlers() {
    NetCenter::Listen(Messages::game_lucky_wheel_info, OnMsgLuckyWheelInfo);
    NetCenter::Listen(Messages::game_lucky_wheel_buy_result, OnMsgLuckyWheelBuyResult);
    NetCenter::Listen(Messages::game_lucky_wheel_result, OnMsgLuckyWheelResult);
    NetCenter::Listen(Messages::game_lucky_wheel_finish, OnMsgLuckyWheelFinish);
    NetCenter::Listen(Messages::game_lucky_wheel_abondon, OnMsgLuckyWheelAbondon);
    NetCenter::Listen(Messages::game_lucky_wheel_pids_chg, OnMsgLuckyWheelPidsChg);
    NetCenter::Listen(Messages::game_data, OnMsgGameData);
}

}  // namespace Fish
