// The gun boxes: the products on sale, and what buying and opening them brought.

#include "plugin/core/events/shop_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/bag_records.h"
#include "plugin/net/net_center.h"
#include "plugin/shop/gun_box/cannon_gift.h"
#include "plugin/shop/gun_box/cannon_gift_window.h"

namespace Fish::Handlers {
namespace {

// Replaces the whole product list, whichever of the two product messages brought it.
void OnHandleCannonGiftList(const MsgCannonGiftList& record) { CannonGift::products = record.products; }

// The rewards show on the gun box's own view, which then flies them away.
void OnHandleBuyProduct(const MsgBuyProduct& record) {
    if (record.code != 0) return;
    // If the view can't be loaded, the rewards go unshown, but the purchase event below is still
    // raised.
    if (const Ref<GameRewardView> view = UIPopup::Load<GameRewardView>("ui_shop_newer", "cannon_gift_collect", false)) {
        view->ShowReward(record.rewards, {}, true);
        // The collector is added once the view holds its rewards. It takes the view over before it
        // plays, and is told how many rewards came.
        const Ref<CannonGiftCollect> collect = view->GetNode()->Add<CannonGiftCollect>();
        collect->TakeOver(view);
        collect->Play(static_cast<int>(record.rewards.size()));
    }
    EventCenter::Trigger(Events::EVT_GUNBOX_BUY_PRODUCT);
}

void OnHandleOpenCannonGift(const MsgOpenCannonGift& record) {
    if (record.code != 0) return;
    // A box that brought nothing opens no reward window, yet listeners still hear that it was
    // opened.
    if (!record.rewards.empty()) GameReward::Inst().ShowReward(record.rewards);
    EventCenter::Trigger(Events::EVT_GUNBOX_OPEN_BOX);
}

}  // namespace

// The product list can come under two keys, as an answer or as a notice, and both lead to the same
// handler.
void InitCannonGift() {
    NetCenter::Listen(Messages::gunbox_get_products, OnHandleCannonGiftList);
    NetCenter::Listen(Messages::gunbox_notify_products, OnHandleCannonGiftList);
    NetCenter::Listen(Messages::gunbox_buy_product, OnHandleBuyProduct);
    NetCenter::Listen(Messages::gunbox_open_box, OnHandleOpenCannonGift);
}

}  // namespace Fish::Handlers
