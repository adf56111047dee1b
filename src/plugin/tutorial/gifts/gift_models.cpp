/*
 * Receives the server's replies for the online-time, growth and three-day gifts, keeps the latest
 * state in one shared model for each, and triggers events so that the views redraw.
 * InitGiftHandlers does the subscribing and has to run before replies can reach the online and
 * growth handlers. Claims show their rewards through GameReward. After a growth purchase or claim,
 * or a three-day claim, the state is requested again instead of being worked out here.
 */
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "plugin/config/config.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/items.h"
#include "plugin/messages/rewards.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/tutorial/gifts/growth_fund.h"
#include "plugin/tutorial/gifts/online_gift_model.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"

namespace Fish {
namespace {

constexpr int kCoin = 101, kDiamond = 102, kCoupon = 103;

const Json& Result(const Json& message) { return message["result"]; }

const std::vector<Json>& Lines(const Json& array) {
    // A field that is missing or not an array yields this empty list, so the loops over it run
    // zero times. It is static because the function returns a reference.
    static const std::vector<Json> none;
    return array.IsArray() ? array.Items() : none;
}

void OnHandleOnlineGiftMessage(const Json& message) { OnlineGiftModel::inst()->HandleOnlineGiftMessage(message); }

void OnMsgGrowthGiftInfo(const MsgGrowthGiftInfo& record) {
    GrowthGiftData& data = *GrowthGiftData::inst();
    // Both fields are replaced whole before the event, so listeners read the new state.
    data.packages = record.packages;
    data.finished = record.finished;
    EventCenter::Trigger(Events::EVT_GROWTH_GIFT_INFO);
}

void RequestGrowthGiftInfo() { NetSender::SendFishMsg("growth_gift", "info"); }

void OnMsgGrowthGiftBuy(const MsgGrowthGiftInfoBuy& record) {
    // The reply's code is all that is used; the new package state comes with the info reply
    // requested here.
    if (record.code == 0) RequestGrowthGiftInfo();
}

void OnMsgGrowthGiftGet(const MsgGrowthGiftInfoGet& record) {
    if (record.code != 0) return;
    if (!record.items.empty()) GameReward::Inst().ShowReward(record.items);
    // Asked for even when the claim listed no items, because the package's state may have changed
    // all the same.
    RequestGrowthGiftInfo();
}

}  // namespace

// The online-time gift

OnlineGiftModel::RewardItem::RewardItem(const std::string& rewardName, int count) : Count(count) {
    if (const Config::Row<Config::Item> row = Utils::GetItem(rewardName)) {
        // Takes a copy of the row, so that putting the display text into itemName does not alter
        // the configuration table. An unknown name leaves Item empty.
        Item = *row;
        Item->itemName = Config::Str(row->itemName);
        itemId = row->itemId;
    }
    // These three names have fixed ids that override the row's id and work without a row. Another
    // name without a row keeps id 0.
    if (rewardName == "user:chip") itemId = kCoin;
    if (rewardName == "user:diamond") itemId = kDiamond;
    if (rewardName == "user:coupon") itemId = kCoupon;
    // Keeps the copied row's id in step with the final itemId.
    if (Item) Item->itemId = itemId;
}

const std::shared_ptr<OnlineGiftModel>& OnlineGiftModel::inst() {
    static const auto model = std::make_shared<OnlineGiftModel>();
    return model;
}

void OnlineGiftModel::HandleOnlineGiftMessage(const Json& message) {
    if (!message.IsObject()) return;
    const Json& result = Result(message);
    const int code = Int(result, "code");
    // A notice returns before any field is written, so the stage, the time and the rewards held
    // stay valid.
    if (code == kNotice) {
        MessageTip::Inst()->Show(Config::Str("string_freeguide003"), 2);
        return;
    }
    ErrorCode = code;
    RewardTS = Long(result, "reward_ts");
    // A message without isEnter means that the rewards held so far were granted, while its own
    // list is for the next claim. If the model holds 500 of "user:chip", the popup shows item 101
    // with 500. This must come before the clear below.
    if (!Bool(result, "isEnter") && !RewardItems.empty()) {
        std::vector<MsgGiftItem> granted;
        for (const RewardItem& reward : RewardItems) granted.emplace_back(reward.itemId, reward.Count);
        GameReward::Inst().ShowReward(granted, std::nullopt);
    }
    RewardItems.clear();
    for (const Json& line : Lines(result["reward_items"]))
        RewardItems.emplace_back(String(line, "name"), Int(line, "count"));
    // The other codes, kLastStage among them, count as an update, because a reward is still to
    // come.
    if (ErrorCode == kNoGift) {
        EventCenter::Trigger(Events::EVT_ONLINE_GIFT_OVER);
    } else {
        EventCenter::Trigger(Events::EVT_ONLINE_GIFT_UPDATE);
    }
}

void OnlineGiftModel::SendGetRewardMessage() {
    NetSender::Send(NetSender::WrapTableMsg("game", Messages::new_user_get_online_gift_reward));
}

// RewardTS is in seconds and the server clock in milliseconds: with RewardTS 1000 and a clock of
// 990000, 10 seconds remain.
int64_t OnlineGiftModel::RemainingSeconds() const { return RewardTS - Utils::GetServerNowTime() / 1000; }

// The three-day gift

ThreeDayGiftModel::LedItem::LedItem(const std::string& name, const std::string& reward, int type) {
    static const Regex tenThousandCoins("(\\d+)万金币");
    std::string shown = reward;
    // When the pattern matches, the localized text replaces the whole reward text, not just the
    // matched part: "50万金币" passes "50" to the format string. Other rewards are shown as they
    // came.
    if (const std::optional<RegexMatch> match = tenThousandCoins.Find(reward))
        shown = Config::StrFormat("string_Xwanjinbi", match->groups.at(1));
    strLed = Config::StrFormat(type == 1 ? "string_nvshenbaoxiang" : "string_kaifubaoxiang", name, shown);
}

const std::shared_ptr<ThreeDayGiftModel>& ThreeDayGiftModel::inst() {
    static const auto model = std::make_shared<ThreeDayGiftModel>();
    return model;
}

ThreeDayGiftModel::ThreeDayGiftModel() { ListenReplies(); }

// Listening again keeps one listener each.
void ThreeDayGiftModel::ListenReplies() {
    NetCenter::Listen(ThreeDayGiftConst::MSG_ON_ACT_INFO_BACK, {this, &ThreeDayGiftModel::OnActInfoBack});
    NetCenter::Listen(ThreeDayGiftConst::MSG_ON_LED_INFO_BACK, {this, &ThreeDayGiftModel::OnLedInfoBack});
    NetCenter::Listen(ThreeDayGiftConst::MSG_ON_REWARD_INFO_BACK, {this, &ThreeDayGiftModel::OnRewardInfoBack});
}

void ThreeDayGiftModel::ReqActInfo() { NetSender::SendFishMsg("game", "get_new_user_3day_gift_info"); }
void ThreeDayGiftModel::ReqLedInfo() { NetSender::SendFishMsg("game", "get_new_user_3day_gift_leds"); }
void ThreeDayGiftModel::ReqGetReward() { NetSender::SendFishMsg("game", "get_new_user_3day_gift_reward"); }

void ThreeDayGiftModel::OnActInfoBack(const Json& message) {
    const Json& result = Result(message);
    if (MsgBase::Int(result, "code") != 0) {
        // The other fields keep their earlier values when the code is nonzero, so readers should
        // look at canShow first.
        canShow = false;
    } else {
        canShow = true;
        isEndorse = MsgBase::Int(result, "show_type") == 1;
        // The server's day is raised by one: a reward_day of 0 is stored as 1.
        reward_day = MsgBase::Int(result, "reward_day") + 1;
        isRewardGeted = MsgBase::Int(result, "today_state") == 1;
    }
    EventCenter::Trigger(Events::EVT_REFRESH_THREE_DAY_UI);
}

void ThreeDayGiftModel::OnLedInfoBack(const Json& message) {
    // Each reply replaces the list. A reply without msgs empties it, and the event is still sent.
    ledItems.clear();
    for (const Json& line : Lines(Result(message)["msgs"]))
        ledItems.emplace_back(MsgBase::String(line, "user_name"), MsgBase::String(line, "reward_name"),
                              MsgBase::Int(line, "show_type"));
    EventCenter::Trigger(Events::EVT_REFRESH_THREE_DAY_UI);
}

void ThreeDayGiftModel::OnRewardInfoBack(const Json& message) {
    const Json& result = Result(message);
    // A refused claim shows no popup and requests no new state.
    if (MsgBase::Int(result, "code") != 0) return;
    std::vector<MsgGiftItem> rewards;
    for (const Json& line : Lines(result["rewards"])) {
        // A name that the mapping does not know gives nothing to show or credit; the other lines still come.
        if (Wire::NamedItem<RewardId::GetItemIdInClient>(line) == 0) {
            Log::Warning("The three-day gift names no item in {0}", line.Dump());
            continue;
        }
        rewards.push_back(Wire::GiftLine<RewardId::GetItemIdInClient>(line));
    }
    // Stays empty unless the reply has an addition object with an itemId; the popup is then given
    // no bonus.
    std::optional<MsgArtifactAddition> bonus;
    const Json& addition = result["artifact_addition"];
    if (addition.IsObject() && addition.Has("itemId"))
        bonus = MsgArtifactAddition{Config::GetItemId(MsgBase::String(addition, "itemId")),
                                    MsgBase::Int(addition, "ratio")};
    // The reward popup takes no empty list.
    if (!rewards.empty()) GameReward::Inst().ShowReward(rewards, bonus);
    // Runs even if no line could be shown, so that isRewardGeted and the day come from the server.
    ReqActInfo();
}

void InitGiftHandlers() {
    NetCenter::Listen(Messages::game_room_user_online_gift_info, OnHandleOnlineGiftMessage);
    NetCenter::Listen(Messages::growth_gift_info, OnMsgGrowthGiftInfo);
    NetCenter::Listen(Messages::growth_gift_buy, OnMsgGrowthGiftBuy);
    NetCenter::Listen(Messages::growth_gift_get, OnMsgGrowthGiftGet);
    // Creating the model already subscribes it; this call also subscribes an existing one again.
    ThreeDayGiftModel::inst()->ListenReplies();
    InitGrowthFundHandlers();
}

}  // namespace Fish
