/*
 * Runs the dialog that asks the server to open a chosen number of held gun boxes. Open loads it
 * and passes the item to SetData, which sets the limit and starting count that the step buttons
 * then move within. OK sends the request but leaves the dialog up; EVT_GUNBOX_OPEN_BOX closes it,
 * while Cancel closes it at once. Each button reports the count as it stood before the press.
 */
#include "plugin/shop/gun_box/cannon_gift_open.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "plugin/config/item_id.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/envelope.h"

namespace Fish {

void CannonGiftOpen::Describe(Class<CannonGiftOpen>& c) {
    c.Field("count", &CannonGiftOpen::count)
        .RuntimeField("itemId", &CannonGiftOpen::itemId)
        .RuntimeField("curCount", &CannonGiftOpen::curCount)
        .RuntimeField("maxCount", &CannonGiftOpen::maxCount)
        .Method("SetData", &CannonGiftOpen::SetData)
        .Method("OnBtnOK", &CannonGiftOpen::OnBtnOK)
        .Method("OnBtnCancel", &CannonGiftOpen::OnBtnCancel)
        .Method("OnBtnSub", &CannonGiftOpen::OnBtnSub)
        .Method("OnBtnAdd", &CannonGiftOpen::OnBtnAdd)
        .Method("OnBtnSub10", &CannonGiftOpen::OnBtnSub10)
        .Method("OnBtnAdd10", &CannonGiftOpen::OnBtnAdd10)
        .Static("Open", &CannonGiftOpen::Open);
}

Ref<CannonGiftOpen> CannonGiftOpen::Open(int itemId) {
    const Ref<CannonGiftOpen> dialog = UIPopup::Load<CannonGiftOpen>("ui_shop_newer", "cannon_gift_open");
    if (dialog) dialog->SetData(itemId);
    return dialog;
}

// The dialog starts with every box held chosen; the count is taken here, once the item is known.
void CannonGiftOpen::SetData(int boxItemId) {
    itemId = boxItemId;
    maxCount = HandlerPlayerProperty::inst()->GetItemCount(itemId);
    curCount = maxCount;
    ShowCount();
    Report(BIEvents::CANNON_GIFT_EXCHANGE_OPEN, 0);
}

void CannonGiftOpen::OnStart() { ShowCount(); }

void CannonGiftOpen::OnEnable() { EventCenter::Listen(Events::EVT_GUNBOX_OPEN_BOX, {this, &CannonGiftOpen::OnOpened}); }

// Matches the Listen in OnEnable, so the dialog hears the event just while it is enabled.
void CannonGiftOpen::OnDisable() {
    EventCenter::Ignore(Events::EVT_GUNBOX_OPEN_BOX, {this, &CannonGiftOpen::OnOpened});
}

void CannonGiftOpen::OnOpened() { Destroy(GetNode()); }

// The upper bound is raised to at least 1 because std::clamp needs its low bound not above its
// high one. With 7 boxes held, ten fewer than 7 gives -3, which becomes 1; ten more than 5 gives
// 15, which becomes 7.
void CannonGiftOpen::Step(int by, int eventId) {
    Report(eventId, curCount);
    curCount = std::clamp(curCount + by, 1, std::max(1, maxCount));
    ShowCount();
}

void CannonGiftOpen::OnBtnSub() { Step(-1, BIEvents::CANNON_GIFT_EXCHANGE_SUB); }
void CannonGiftOpen::OnBtnAdd() { Step(1, BIEvents::CANNON_GIFT_EXCHANGE_ADD); }
void CannonGiftOpen::OnBtnSub10() { Step(-10, BIEvents::CANNON_GIFT_EXCHANGE_SUB10); }
void CannonGiftOpen::OnBtnAdd10() { Step(10, BIEvents::CANNON_GIFT_EXCHANGE_ADD10); }

// Nothing is asked of the server while no box is held.
void CannonGiftOpen::OnBtnOK() {
    Report(BIEvents::CANNON_GIFT_EXCHANGE_OK, curCount);
    if (maxCount < 1 || curCount < 1) return;
    // The item id is kept without the server's offset, as the count lookup wants it, so the offset
    // is added just for the message.
    NetSender::SendFishMsg("gunbox", "open_box",
                           {{"kind_id", itemId + ItemId::kServerOffset}, {"open_times", std::min(curCount, maxCount)}});
}

void CannonGiftOpen::OnBtnCancel() {
    Report(BIEvents::CANNON_GIFT_EXCHANGE_CANCEL, curCount);
    Destroy(GetNode());
}

void CannonGiftOpen::Report(int eventId, int chosen) const {
    Json properties{{"proj_gift_id", itemId}, {"proj_param01", maxCount}};
    // The opening event carries no chosen count; its second argument is ignored.
    if (eventId != BIEvents::CANNON_GIFT_EXCHANGE_OPEN) properties.Set("proj_param02", chosen);
    BI::ReportBi(eventId, properties);
}

void CannonGiftOpen::ShowCount() {
    if (count) count->text = ToText(curCount);
}

}  // namespace Fish
