/*
 * Keeps the single pinball model in step with the server and tells the windows about it through
 * events. ListenToPinball ties each network message to a small function that hands the record to
 * the model. The model's handlers store the record's values first and trigger an event afterwards,
 * so listeners that read the model see the new state. Gold won by balls goes into heldGold as
 * pending credits, which KeepGold prolongs and ReleaseGold pays out. The file also describes the
 * model and the ball-track types to the scripts.
 */
#include "plugin/minigames/pinball/model/ballinko.h"

#include <numeric>
#include <utility>

#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/messages/pinball_records.h"
#include "plugin/minigames/pinball/track/ball_track.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/pinball_requests.h"

namespace Fish {

// Only part of the state is registered here; the bucket lists, the hit counts and the held gold
// are not.
void Ballinko::Describe(Class<Ballinko>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("isSocketReconnect", &Ballinko::isSocketReconnect)
        .RuntimeField("remain_buy_count", &Ballinko::remain_buy_count)
        .RuntimeField("buyCount", &Ballinko::buyCount)
        .RuntimeField("ballNum", &Ballinko::ballNum)
        .RuntimeField("chipNum", &Ballinko::chipNum)
        .RuntimeField("gameType", &Ballinko::gameType)
        .RuntimeField("ballNumPro", &Ballinko::ballNumPro)
        .RuntimeField("chipNumPro", &Ballinko::chipNumPro)
        .RuntimeField("gameTypePro", &Ballinko::gameTypePro)
        .RuntimeField("proPrice", &Ballinko::proPrice)
        .RuntimeField("proProductId", &Ballinko::proProductId)
        .Method("Release", &Ballinko::Release);
}

const std::shared_ptr<Ballinko>& Ballinko::inst() {
    // Created at the first call and kept until the program ends, so all callers share the same
    // state.
    static const auto model = std::make_shared<Ballinko>();
    return model;
}

// The credits in heldGold survive this call, so gold that is still held back can be released
// afterwards.
void Ballinko::Release() {
    gameType = gameTypePro = -1;
    buckets.clear();
    bucketsPro.clear();
    // This empties the list inside the optional but leaves the optional set: after a ball with
    // tracks, ballCPath still has a value, namely an empty list.
    if (ballCPath) ballCPath->clear();
    ballCReward.clear();
    ballCStart.clear();
    ballCEnd.clear();
    itemListA.clear();
    itemListB.clear();
    isRewardA = isRewardB = false;
    rewardA.reset();
    rewardB.reset();
    ballAHit = ballBHit = ballCHit = 0;
    ballAMaxHit = ballBMaxHit = ballCMaxHit = 0;
}

// The values are stored in every case, even when no window opens. What follows depends on gameType
// and the balls left: with type 1 and balls, is_buy_exchange chooses between the two show events;
// with another type, balls show the free game and none brings up the notice.
void Ballinko::OnInfo(const MsgBallinkoInfo& record) {
    ballNum = record.ballNum;
    chipNum = record.chipNum;
    buckets = record.bucketPool;
    gameType = record.gameType;
    proPrice = record.price;
    proProductId = record.product_id;
    ballinkoType = BallinkoType::Normal;
    if (gameType == 1) {
        // Type 1 without balls ends quietly, with neither an event nor a notice.
        if (ballNum <= 0) return;
        if (record.is_buy_exchange) {
            EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_PRO);
        } else {
            EventCenter::Trigger(Events::EVT_BALLINKO_SHOW, std::string("notPro"));
        }
    } else if (ballNum <= 0) {
        LobbyPopNotice::ShowNotice();
    } else {
        EventCenter::Trigger(Events::EVT_BALLINKO_SHOW, std::string("notPro"));
    }
}

// The part that OnProInfo and OnNoFree have in common. Price, product, gameTypePro and the
// remaining purchases are not touched, so after OnNoFree they keep the values of the last
// OnProInfo.
void Ballinko::TakeProState(const MsgBallinkoProInfo& record) {
    ballNumPro = record.ballNum;
    chipNumPro = record.chipNum;
    bucketsPro = record.bucketPool;
    rewardA = record.rewardA;
    rewardB = record.rewardB;
    rewardC = record.rewardC;
    ballAHit = record.ballAHit;
    ballBHit = record.ballBHit;
    ballCHit = record.ballCHit;
    ballAMaxHit = record.ballAMaxHit;
    ballBMaxHit = record.ballBMaxHit;
    ballCMaxHit = record.ballCMaxHit;
    ballinkoType = BallinkoType::Pro;
}

// With balls left, a window event is sent and the reconnect flag is cleared. Without balls, the
// record's isReconnect decides: false brings up the notice, true shows the paid window although it
// has no balls, and the flag stays set.
void Ballinko::OnProInfo(const MsgBallinkoProInfo& record) {
    TakeProState(record);
    // Must be stored before the branches below, which test the model's flag rather than the
    // record's.
    isSocketReconnect = record.isReconnect;
    remain_buy_count = record.remain_buy_count;
    gameTypePro = record.gameType;
    proPrice = record.price;
    proProductId = record.product_id;
    if (ballNumPro > 0) {
        isSocketReconnect = false;
        // Both conditions are needed for the exchange event; gameTypePro 1 without is_buy_exchange
        // shows the ordinary paid window.
        if (gameTypePro == 1 && record.is_buy_exchange) {
            EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_PRO);
        } else {
            EventCenter::Trigger(Events::EVT_BALLINKO_SHOW, std::string("Pro"));
        }
    } else if (!isSocketReconnect) {
        LobbyPopNotice::ShowNotice();
    } else {
        EventCenter::Trigger(Events::EVT_BALLINKO_SHOW, std::string("Pro"));
    }
}

void Ballinko::OnNoFree(const MsgBallinkoProInfo& record) {
    TakeProState(record);
    EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_NOFREE);
}

void Ballinko::OnBall(const std::shared_ptr<MsgBallinkoReward>& record) {
    // A nonzero code drops the whole reply: the counts stay as they were, no gold is held and no
    // ball starts.
    if (record->code != 0) return;
    beginBucket = record->startPos;
    endBucket = record->endPos;
    ballNum = record->ballNum;
    chipNum = record->totalChip;
    // The gold is held before the start event, so a listener that calls KeepGold or ReleaseGold
    // already finds this ball's credit.
    HoldGold(record->chipNum);
    EventCenter::Trigger(Events::EVT_BALLINKO_START, record);
}

void Ballinko::OnProBall(const std::shared_ptr<MsgBallinkoProReward>& record) {
    if (record->code != 0) return;
    beginBucketPro = record->startPos;
    endBucketPro = record->endPos;
    ballNumPro = record->ballNum;
    chipNumPro = record->totalChip;
    rewardChipPro = record->chipNum;
    ballCPath = record->ballCPath;
    // Missing lists become empty ones, so the extra balls of an earlier ball are neither left in
    // the model nor added to the sum below.
    ballCReward = record->ballCReward.value_or(std::vector<int64_t>{});
    ballCStart = record->ballCStart.value_or(std::vector<int>{});
    ballCEnd = record->ballCEnd.value_or(std::vector<int>{});
    // Only a ball that paid items pays them: an empty list keeps what the last one paid.
    isRewardA = record->rewardA && !record->rewardA->empty();
    if (isRewardA) itemListA = *record->rewardA;
    // The flag says whether the item list belongs to this ball. While it is false, the list may
    // still hold the items of an earlier one, so read the flag before the list.
    isRewardB = record->rewardB && !record->rewardB->empty();
    if (isRewardB) itemListB = *record->rewardB;
    // The ball's own win and those of its extra balls form one credit: a chipNum of 500 with
    // rewards of 100 and 200 holds 800. With no extra balls the sum is chipNum itself.
    HoldGold(std::accumulate(ballCReward.begin(), ballCReward.end(), record->chipNum));
    // Converted to the base pointer, so free and paid balls raise the event with the same argument
    // type. Both pointers share the one record.
    EventCenter::Trigger(Events::EVT_BALLINKO_START, std::shared_ptr<MsgBallinkoReward>(record));
}

void Ballinko::OnBuyResult(const MsgBallinkoProBuyResult& record) {
    // The record carries the new total, which replaces the count instead of being added to it.
    ballNumPro = record.remain_count;
    remain_buy_count = record.remain_buy_count;
    EventCenter::Trigger(Events::EVT_BALLINKO_BUY_RESULT);
}

// The balls' gold reaches the lobby's counter with the reward, not while they are still falling.
void Ballinko::HoldGold(int64_t count) {
    // A ball that won nothing leaves no entry in heldGold.
    if (count <= 0) return;
    const float longest = HandlerPlayerProperty::maxDelTime;
    // The returned number identifies the credit; KeepGold and ReleaseGold pass it on later, and
    // the amount itself is not stored in the model.
    heldGold.push_back(HandlerPlayerProperty::inst()->RegisterPropertyEvent(longest, count, ItemId::kGold));
}

// The list is left as it is, so this can be called repeatedly until ReleaseGold empties it.
void Ballinko::KeepGold() {
    for (const int credit : heldGold) HandlerPlayerProperty::inst()->KeepPending(credit);
}

void Ballinko::ReleaseGold() {
    // The list is swapped for an empty one before the first event. A second call therefore
    // announces no credit twice, and a listener that adds a new credit during the loop does not
    // disturb the iteration.
    for (const int credit : std::exchange(heldGold, {})) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, credit);
}

namespace {

void OnMsgPinBallInfo(const MsgBallinkoInfo& record) { Ballinko::inst()->OnInfo(record); }
void OnMsgPinBallInfoPro(const MsgBallinkoProInfo& record) { Ballinko::inst()->OnProInfo(record); }
void OnMsgPinBallNoFree(const MsgBallinkoProInfo& record) { Ballinko::inst()->OnNoFree(record); }
// Ball records arrive as shared pointers, unlike the others, because the model passes them on with
// the start event.
void OnMsgPinBallReward(std::shared_ptr<MsgBallinkoReward> record) { Ballinko::inst()->OnBall(record); }
void OnMsgPinBallRewardPro(std::shared_ptr<MsgBallinkoProReward> record) { Ballinko::inst()->OnProBall(record); }
void OnMsgPinBallBuyResult(const MsgBallinkoProBuyResult& record) { Ballinko::inst()->OnBuyResult(record); }

constexpr const char* kLobbyScene = "lobby";

// A paid window that was open, or should be, comes back when the game socket connects again in the lobby.
void OnSocketConnected() {
    // While a game is being played or another scene is open, nothing is sent and the flag stays
    // set, so a later connection can still ask.
    if (Ballinko::inst()->isSocketReconnect && !Game::playing && Global::currentScene == kLobbyScene)
        NetSender::SendBallInkoHeatProInfo(true);
}

}  // namespace

namespace {

void DescribeCollisionEvent(Class<CollisionEvent>& c) {
    c.Static(
         "New", +[](EFixedBallType type, int32_t index, int32_t frame) { return CollisionEvent(type, index, frame); })
        .RuntimeField("BallType", &CollisionEvent::BallType)
        .RuntimeField("BallIndex", &CollisionEvent::BallIndex)
        .RuntimeField("Frame", &CollisionEvent::Frame);
}

void DescribeCollisionStatistic(Class<CollisionStatistic>& c) {
    c.Static(
         "New",
         +[](EFixedBallType type, int32_t index, int32_t count) { return CollisionStatistic(type, index, count); })
        .RuntimeField("BallType", &CollisionStatistic::BallType)
        .RuntimeField("BallIndex", &CollisionStatistic::BallIndex)
        .RuntimeField("TriggerCount", &CollisionStatistic::TriggerCount)
        .Method("Trigger", &CollisionStatistic::Trigger);
}

// A script's track is shared with it: it parses the bytes of a Lua string and reads the lists back.
void DescribeBallTrack(Class<BallTrack>& c) {
    // Made as a shared pointer, so the track lives as long as either side still holds it.
    c.Static(
         "New", +[] { return std::make_shared<BallTrack>(); })
        .Method(
            "Parse",
            +[](BallTrack& self, const std::string& bytes) {
                // Pointer and length are passed together because the bytes are binary: a zero byte
                // inside the string does not end it.
                self.Parse({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
            })
        .Method("GetRewardBallTriggerNum", &BallTrack::GetRewardBallTriggerNum)
        .ReadOnlyProperty("SceneID", &BallTrack::SceneID)
        .ReadOnlyProperty("BornIndex", &BallTrack::BornIndex)
        .ReadOnlyProperty("DeadIndex", &BallTrack::DeadIndex)
        .ReadOnlyProperty("LifeTime", &BallTrack::LifeTime)
        .ReadOnlyProperty("Velocity", &BallTrack::Velocity)
        .ReadOnlyProperty("GlobalTriggerCount", &BallTrack::GlobalTriggerCount)
        .ReadOnlyProperty("GroundTriggerCount", &BallTrack::GroundTriggerCount)
        .ReadOnlyField("Statistic", &BallTrack::Statistic)
        .ReadOnlyField("TrackEvents", &BallTrack::TrackEvents)
        .ReadOnlyField("TrackPositions", &BallTrack::TrackPositions);
}

}  // namespace

// The strings are the names the scripts use for the enum's values. A new value of EFixedBallType
// has to be added to this list to be registered with the others.
void RegisterBallTrackForScripts() {
    RegisterEnum<EFixedBallType>({{"White", EFixedBallType::White},
                                  {"RewardA", EFixedBallType::RewardA},
                                  {"RewardB", EFixedBallType::RewardB},
                                  {"RewardC", EFixedBallType::RewardC}});
    RegisterWith<CollisionEvent>(&DescribeCollisionEvent);
    RegisterWith<CollisionStatistic>(&DescribeCollisionStatistic);
    RegisterWith<BallTrack>(&DescribeBallTrack);
}

// The two info messages and the no-free refresh lead to different handlers although the last two
// share a record type, since only OnProInfo decides between window and notice.
void ListenToPinball() {
    NetCenter::Listen(Messages::game_get_pinball_info, OnMsgPinBallInfo);
    NetCenter::Listen(Messages::game_get_pinball_v1_info, OnMsgPinBallInfoPro);
    NetCenter::Listen(Messages::game_pinball_v1_refresh_nofree_game, OnMsgPinBallNoFree);
    NetCenter::Listen(Messages::game_get_pinball_path, OnMsgPinBallReward);
    NetCenter::Listen(Messages::game_get_pinball_v1_path, OnMsgPinBallRewardPro);
    NetCenter::Listen(Messages::game_pinball_v1_buy_result, OnMsgPinBallBuyResult);
    EventCenter::Listen(Events::SOCKET_CONNECT_SUCCESS, {kNoOwner, &OnSocketConnected});
}

}  // namespace Fish
