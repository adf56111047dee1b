/*
 * Keeps the growth fund's shared model in step with the server. RequestList asks for the state,
 * and the list reply fills in the unlock flag and both reward lists. A claim reply refreshes the
 * two lists and shows what was granted. Both then trigger the same update event.
 */
#include "plugin/tutorial/gifts/growth_fund.h"

#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/items.h"
#include "plugin/messages/rewards.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"

namespace Fish {
namespace {

void OnMsgGrowthBigGiftUpdate(const MsgGrowUpUpdate& record) {
    // A refused list leaves the model as it was and sends no event. The reason is shown as
    // received, while the claim handler below looks its reason up as a text key.
    if (record.code != 0) {
        MessageBox::Inst()->Show(record.reason);
        return;
    }
    ActivityGrowthBigGift& model = *ActivityGrowthBigGift::inst();
    model.isUnlock = record.isUnlock != 0;
    model.gunUpReward = record.gunUpReward;
    model.growUpFundReward = record.growUpFundReward;
    EventCenter::Trigger(Events::EVT_GROWUP_UPDATE);
}

void OnMsgGrowthBigGiftReward(const MsgGrowUpReward& record) {
    if (record.code != 0) {
        MessageTip::Inst()->Show(Config::Str(record.reason));
        return;
    }
    // The claim reply does not touch isUnlock, which comes from the list reply or from the
    // purchase event.
    ActivityGrowthBigGift& model = *ActivityGrowthBigGift::inst();
    model.gunUpReward = record.gunUpReward;
    model.growUpFundReward = record.growUpFundReward;
    std::vector<MsgGiftItem> granted;
    for (const MsgGrowUpRewardItemData& line : record.rewardList)
        granted.emplace_back(RewardId::ItemPrefixOrConfig(line.name), line.count);
    // A claim that lists nothing skips the popup but still updates the views.
    if (!granted.empty()) GameReward::Inst().ShowReward(granted);
    EventCenter::Trigger(Events::EVT_GROWUP_UPDATE);
}

// The delivery of the fund's product asks for the list again by itself.
void OnFundBought() { ActivityGrowthBigGift::inst()->isUnlock = true; }

}  // namespace

void ActivityGrowthBigGift::RequestList() {
    if (Game::playing) {
        NetSender::SendTableMsg("table_call2", "grow_up_fund_list");
    } else {
        NetSender::SendFishMsg("game", "grow_up_fund_list");
    }
}

void InitGrowthFundHandlers() {
    NetCenter::Listen(Messages::game_grow_up_fund_list, OnMsgGrowthBigGiftUpdate);
    NetCenter::Listen(Messages::game_grow_up_fund_get_reward, OnMsgGrowthBigGiftReward);
    EventCenter::Listen(Events::EVT_BUY_GROW_UP_SUCESS, OnFundBought);
}

}  // namespace Fish
