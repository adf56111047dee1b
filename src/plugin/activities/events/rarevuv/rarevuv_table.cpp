/*
 * Shows compass drops in the battle view and leads from there to the corsair map. The widget takes
 * a drop from the shared GameRarevuvData, registers its credit and hands the credit's id to a
 * RarevuvItem. That item flies icons from the fish to the widget, after the boss has ended if the
 * fish is a boss, and then triggers the credit. When Me::isShowCorsirPanel is set, the finished
 * drop also opens the start panel, whose toggle decides whether the next one does so again.
 */
#include "plugin/activities/events/rarevuv/rarevuv_table.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/activities/events/rarevuv/rarevuv_main.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {
namespace {

// Both ends count as bosses.
constexpr int kFirstBossResId = 1501, kLastBossResId = 1599;

Ref<Node> ViewLayer() { return UI::view ? UI::view : UI::canvas; }

void OpenMap() { Asset::LoadPrefab(ViewLayer(), RarevuvMain::kBundle, "main"); }

int CompassCount() { return HandlerPlayerProperty::inst()->GetItemCount(GameRarevuvData::inst().itemId); }

}  // namespace

// The widget.

void RarevuvUI::Describe(Class<RarevuvUI>& c) {
    c.Field("countText", &RarevuvUI::countText)
        .Field("shangxianGo", &RarevuvUI::shangxianGo)
        .Field("effectGo", &RarevuvUI::effectGo)
        .Method("OnClick", &RarevuvUI::OnClick)
        .Method("SetOnPositionEffect", &RarevuvUI::SetOnPositionEffect);
}

void RarevuvUI::OnStart() {
    inst = this;
    shangxianGo->SetActive(false);
    // Called by hand to pick up a drop or tip that was noted before the widget began to listen.
    OnEventNotifyInfo();
    OnEventItemChange();
    // The callback is shared by all drops, so the widget started last is the one whose effect
    // plays.
    corsairdrop = {this, &RarevuvUI::SetOnPositionEffect};
}

void RarevuvUI::OnEnable() {
    EventCenter::Listen(Events::EVT_RAREVUV_NOTIFY_ITEM, {this, &RarevuvUI::OnEventNotifyInfo});
    EventCenter::Listen(Events::EVT_RAREVUV_ITEM_CHANGE, {this, &RarevuvUI::OnEventItemChange});
    EventCenter::Listen(Events::EVT_ITEM_INFO_CHG, {this, &RarevuvUI::OnEventItemChange});
}

void RarevuvUI::OnDisable() {
    EventCenter::Ignore(Events::EVT_RAREVUV_NOTIFY_ITEM, {this, &RarevuvUI::OnEventNotifyInfo});
    EventCenter::Ignore(Events::EVT_RAREVUV_ITEM_CHANGE, {this, &RarevuvUI::OnEventItemChange});
    EventCenter::Ignore(Events::EVT_ITEM_INFO_CHG, {this, &RarevuvUI::OnEventItemChange});
}

void RarevuvUI::rarevuvDrop() { corsairdrop(); }

// Switching the node off first restarts an effect that is still on from the icon that landed just
// before.
void RarevuvUI::SetOnPositionEffect() {
    effectGo->SetActive(false);
    effectGo->SetActive(true);
}

// Each drop and each tip is taken once, so a widget that starts later does not fly or credit them again.
void RarevuvUI::OnEventNotifyInfo() {
    if (data->isGetItem) {
        data->isGetItem = false;
        // Without a fish there is nowhere to fly from, so the drop and its tip are both discarded
        // and no credit is registered.
        if (data->fishId == 0) {
            data->isShowTip = false;
            return;
        }
        const int credit =
            HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, data->itemCount, data->itemId);
        const Ref<RarevuvItem> drop = Asset::LoadPrefab<RarevuvItem>(ViewLayer(), RarevuvMain::kBundle, "rarevuv_item");
        if (drop) drop->Init(credit, GetNode());
    }
    if (data->isShowTip) {
        data->isShowTip = false;
        shangxianGo->SetActive(true);
        // Ends the wait of an earlier tip, which would otherwise hide the new one before its full
        // time.
        StopAllRoutines();
        StartRoutine(HideShangxianGo());
    }
}

Routine RarevuvUI::HideShangxianGo() {
    co_await Seconds(kTipSeconds);
    shangxianGo->SetActive(false);
}

void RarevuvUI::OnEventItemChange() { countText->text = std::to_string(CompassCount()); }

void RarevuvUI::OnClick() {
    Audio::PlayEffect("window_show");
    OpenMap();
}

void RarevuvUI::ShowStartPanel() {
    // Cleared before the panel opens, so drops that finish while it is up do not open another;
    // closing or entering sets it again from the toggle.
    Me::isShowCorsirPanel = false;
    Audio::PlayEffect("window_show");
    Asset::LoadPrefab(ViewLayer(), RarevuvMain::kBundle, "rarevuv_start");
}

// A drop.

void RarevuvItem::Describe(Class<RarevuvItem>& c) {
    c.Field("itemGo", &RarevuvItem::itemGo)
        .RuntimeField("itemCount", &RarevuvItem::itemCount)
        .RuntimeField("fishId", &RarevuvItem::fishId)
        .RuntimeField("flyTime", &RarevuvItem::flyTime)
        .RuntimeField("evtId", &RarevuvItem::evtId)
        .RuntimeField("destPos", &RarevuvItem::destPos)
        .RuntimeField("fishPos", &RarevuvItem::fishPos);
}

// A count of zero or less gives no icons and a large one is capped. This limits the flights alone;
// the credit was registered with the full count.
int RarevuvItem::FlightsFor(int count) { return std::clamp(count, 0, kMostFlights); }

void RarevuvItem::Init(int credit, const Ref<Node>& node) {
    itemGo->SetActive(false);
    fishId = data->fishId;
    const Ref<BattleView> view = BattleView::Current();
    const int fishResId = view ? view->GetFishResID(fishId) : 0;
    if (fishResId == 0) {
        // The fish has gone: the compasses come with the credit's own time.
        Destroy(GetNode());
        return;
    }
    // The widget lies elsewhere in the scene, so its place is converted to the space of the drop's
    // parent. The icons use it as a position under the drop itself, which agrees while the drop
    // sits unscaled at its parent's origin.
    const Vec3 widget = GetNode()->Parent()->ToLocal(node->WorldPosition());
    destPos = Vec2{widget.x, widget.y} + kLandingOffset;
    fishPos = view->GetFishPosUI(fishId);
    const Vec2 way = destPos - fishPos;
    // The time follows from the distance, so icons keep one speed: a way of (300, 400) is 500 long
    // and takes 500 / kSpeed.
    flyTime = std::sqrt(way.x * way.x + way.y * way.y) / kSpeed;
    evtId = credit;
    // Copied because a later drop can overwrite the shared data while this one waits for its boss.
    itemCount = data->itemCount;
    if (fishResId >= kFirstBossResId && fishResId <= kLastBossResId) {
        waitsForBoss_ = true;
        EventCenter::Listen(Events::EVT_BOSS_END, {this, &RarevuvItem::OnEventBossEnd});
        return;
    }
    Start();
}

void RarevuvItem::OnEventBossEnd(int bossFishId, int) {
    if (bossFishId != fishId) return;
    // Dropping the listener before the start keeps a repeated event from starting the flight
    // twice.
    StopWaiting();
    fishPos = {0, 0};
    Start();
}

void RarevuvItem::StopWaiting() {
    // Clearing the flag as it is read makes a second call harmless; both the boss's end and
    // OnDestroy come through here.
    if (!std::exchange(waitsForBoss_, false)) return;
    EventCenter::Ignore(Events::EVT_BOSS_END, {this, &RarevuvItem::OnEventBossEnd});
}

void RarevuvItem::OnDestroy() { StopWaiting(); }

void RarevuvItem::Start() {
    InitEffect();
    const int flights = FlightsFor(itemCount);
    // With 3 icons and a flight of 1 second this fires at 1 + 0.6 + 0.7 = 2.3 seconds, and the
    // last icon lands at 2.8. The times in InitItem and this sum have to change together.
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(flyTime + flights * 0.2f + 0.7f),
                                           GAction::CallFunc({this, &RarevuvItem::OnEffectFinished})));
}

void RarevuvItem::InitEffect() {
    const int flights = FlightsFor(itemCount);
    for (int i = 0; i < flights; ++i) InitItem(i);
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(0.5f), GAction::CallFunc([] { Audio::PlayEffect("drop_item"); })));
}

// The icons grow together at the fish, overshoot to 1.1 and settle at 1, then leave 0.2 seconds
// apart by index. Each one plays the widget's effect on landing and removes itself.
void RarevuvItem::InitItem(int index) {
    const Ref<Node> icon = itemGo->Clone(GetNode());
    icon->SetName("rarevuv_icon");
    icon->SetLocalScale({0, 0, 1});
    icon->SetLocalPosition({fishPos.x, fishPos.y, 0});
    RunAction(icon, GAction::Sequence(GAction::DelayTime(0.5f), GAction::Show(), GAction::ScaleTo(0.7f, 1.1f, 1.1f, 1),
                                      GAction::ScaleTo(0.2f, 1, 1, 1), GAction::DelayTime(index * 0.2f),
                                      GAction::Spawn(GAction::MoveTo(flyTime, {destPos.x, destPos.y, 0}),
                                                     GAction::ScaleTo(flyTime, 0.7f, 0.7f, 1)),
                                      GAction::CallFunc([] { RarevuvUI::rarevuvDrop(); }), GAction::RemoveSelf()));
}

// The credit comes just before the last icon lands; the drop goes once the last has.
void RarevuvItem::OnEffectFinished() {
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
    if (Me::isShowCorsirPanel) RarevuvUI::ShowStartPanel();
    // The icons are children of this node, so the extra second lets the last one land before they
    // go with it.
    Destroy(GetNode(), 1);
}

// The start panel.

void RarevuvStartPanel::Describe(Class<RarevuvStartPanel>& c) {
    c.Field("toggle", &RarevuvStartPanel::toggle)
        .Field("counterText", &RarevuvStartPanel::counterText)
        .Method("OnClickClose", &RarevuvStartPanel::OnClickClose)
        .Method("OnClickEnter", &RarevuvStartPanel::OnClickEnter);
}

void RarevuvStartPanel::OnStart() { counterText->text = std::to_string(CompassCount()); }

void RarevuvStartPanel::OnClickClose() {
    Me::isShowCorsirPanel = toggle->IsOn();
    Destroy(GetNode());
}

void RarevuvStartPanel::OnClickEnter() {
    Me::isShowCorsirPanel = toggle->IsOn();
    // The map is loaded into the view layer, not under this panel, so it stays when the panel is
    // destroyed.
    OpenMap();
    Destroy(GetNode());
}

}  // namespace Fish
