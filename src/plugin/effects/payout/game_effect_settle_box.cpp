/*
 * Keeps one shared set of pending boxes, so that of several effects carrying the same box the
 * first to go sends the claim and the rest find it gone. Boxes without a carrier are claimed
 * together when the player handler goes idle.
 */
#include "plugin/effects/payout/game_effect_settle_box.h"

#include "engine/scene/registry.h"
#include "plugin/core/events/player_events.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/table_requests.h"

namespace Fish {

void GameEffectSettleBox::Describe(Class<GameEffectSettleBox>& c) {
    c.RuntimeField("boxId", &GameEffectSettleBox::boxId)
        .RuntimeField("evtId", &GameEffectSettleBox::evtId)
        .Static("Create", &Create)
        .Static("AddSettleBox", &AddSettleBox)
        .Static("GetSettleBox", &GetSettleBox)
        .Static("GetAllSettleBox", &GetAllSettleBox);
}

Ref<GameEffectSettleBox> GameEffectSettleBox::Create(const Ref<Node>& obj, int boxId, int evtId) {
    const auto box = obj->Add<GameEffectSettleBox>();
    box->boxId = boxId;
    box->evtId = evtId;
    return box;
}

void GameEffectSettleBox::AddSettleBox(int boxId) {
    if (boxId <= 0) return;
    boxIdSet.insert(boxId);
    // A box that no effect comes to carry is claimed as soon as nothing is paying out.
    HandlerPlayerProperty::inst()->onIdle.Add(&GetAllSettleBox);
}

void GameEffectSettleBox::GetSettleBox(int boxId, int evtId) {
    // The credit does not depend on the box still being pending.
    if (evtId > 0) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
    if (boxIdSet.erase(boxId) > 0) NetSender::GetSettleBox(boxId);
}

void GameEffectSettleBox::GetAllSettleBox() {
    // The set is emptied before sending, so a box marked meanwhile is kept for the next round.
    for (const int boxId : std::exchange(boxIdSet, {})) NetSender::GetSettleBox(boxId);
}

}  // namespace Fish
