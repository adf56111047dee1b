/*
 * Shows the wings as a list, a detail panel and a skill switch, tied together by
 * `EVT_CLICK_WING_ITEM` and not by direct calls. `WingView::ListWings` builds the items and then
 * raises that event itself, so the first selection takes the same path as a tap. Each item then
 * updates its marks, the panel loads the model and texts, and the switch follows the skill state.
 * Dressing goes out as a request, and the list is rebuilt when `EVT_WING_DRESS` comes back for
 * this player.
 */
#include "plugin/weapons/equipment/wing_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/config/item_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/net/requests/weapon_requests.h"

namespace Fish {
namespace {

constexpr Vec3 kWearTipStart{-68, 0, 0};

Wing& Wings() { return *Wing::Inst(); }
// Both ends are included, and every id between them counts as limited in time; all others are
// shown as permanent.
bool HasTimeLimit(int wingId) { return wingId >= Wing::kProlongWing && wingId <= Wing::kFuryUpWing; }

}  // namespace

void WingItem::Describe(Class<WingItem>& c) {
    c.Field("_icon", &WingItem::_icon)
        .Field("_selectLight", &WingItem::_selectLight)
        .Field("_lock", &WingItem::_lock)
        .Field("_equipment", &WingItem::_equipment)
        .RuntimeField("_itemId", &WingItem::_itemId)
        .Method("SetItemData", &WingItem::SetItemData)
        .Method("OnBtnItem", &WingItem::OnBtnItem);
}

void WingItem::OnEnable() { EventCenter::Listen(Events::EVT_CLICK_WING_ITEM, {this, &WingItem::OnClickWingItem}); }
void WingItem::OnDisable() { EventCenter::Ignore(Events::EVT_CLICK_WING_ITEM, {this, &WingItem::OnClickWingItem}); }

// A wing in effect loses its lock and carries the dressed mark if it is the one worn. Its
// selection light is left to the click event that follows. A wing without a config row keeps the
// icon it already had.
void WingItem::SetItemData(int wingId) {
    _itemId = wingId;
    if (const auto row = Config::GetConfigWing(wingId))
        _icon->sprite = Asset::LoadSprite("atlas_wing", row->wingPicture);
    if (Wings().InEffect(wingId)) {
        _lock->GetNode()->SetActive(false);
        _equipment->GetNode()->SetActive(wingId == Wings().dressedWingId());
        return;
    }
    _lock->GetNode()->SetActive(true);
    _selectLight->GetNode()->SetActive(false);
    _equipment->GetNode()->SetActive(false);
}

void WingItem::OnBtnItem() { EventCenter::Trigger(Events::EVT_CLICK_WING_ITEM, _itemId); }

// Every enabled item hears each click, so the tapped one lights up and the rest go dark without
// the list keeping track of the previous one.
void WingItem::OnClickWingItem(int wingId) {
    _selectLight->GetNode()->SetActive(wingId == _itemId);
    _equipment->GetNode()->SetActive(_itemId == Wings().dressedWingId());
}

void WingViewSkill::Describe(Class<WingViewSkill>& c) {
    c.RuntimeField("wingId", &WingViewSkill::wingId).Method("OnToggleSkill", &WingViewSkill::OnToggleSkill);
}

void WingViewSkill::OnEnable() {
    // The lookup and the listener belong together in this branch: once the toggle is found, later
    // enables skip both, so the handler is not added twice.
    if (!toggle) {
        const Ref<Node> node = GetNode()->FindDescendant("toggleSkill");
        toggle = node ? node->Get<Toggle>() : nullptr;
        if (toggle) toggle->onValueChanged.Add({this, &WingViewSkill::OnToggleSkill});
    }
    EventCenter::Listen(Events::EVT_CLICK_WING_ITEM, {this, &WingViewSkill::OnClickWingItem});
    EventCenter::Listen(Events::EVT_WING_STATE_REFUSED, {this, &WingViewSkill::OnStateRefused});
}

void WingViewSkill::OnDisable() {
    EventCenter::Ignore(Events::EVT_CLICK_WING_ITEM, {this, &WingViewSkill::OnClickWingItem});
    EventCenter::Ignore(Events::EVT_WING_STATE_REFUSED, {this, &WingViewSkill::OnStateRefused});
}

void WingViewSkill::OnClickWingItem(int id) {
    // Stored before the switch is touched, since `OnToggleSkill` reads `wingId` and must see the
    // new wing if setting the switch raises it.
    wingId = id;
    if (!toggle) return;
    const int state = Wings().GetWingState(id);
    // The switch appears only for a wing that has a skill and is in effect now.
    const bool shown = state > WingInfo::kNoSkill && Wings().InEffect(id);
    toggle->GetNode()->SetActive(shown);
    if (shown) toggle->SetOn(state == WingInfo::kSkillOn);
}

// The switch had already moved when the request went; the model kept the state that the server keeps.
void WingViewSkill::OnStateRefused() { OnClickWingItem(wingId); }

// Sends a request only when the switch differs from the model. When `OnClickWingItem` sets it from
// the model the two agree, so showing a wing sends nothing. The model is not changed here; a
// refusal moves the switch back through `OnStateRefused`.
void WingViewSkill::OnToggleSkill(bool isOn) {
    const int state = Wings().GetWingState(wingId);
    if (state <= WingInfo::kNoSkill || isOn == (state == WingInfo::kSkillOn)) return;
    NetSender::SetWingSkill(ItemId::kServerOffset + wingId, isOn ? 1 : 0);
}

void WingView::Describe(Class<WingView>& c) {
    c.Field("wingName", &WingView::wingName)
        .OptionalField("battery", &WingView::battery)
        .Field("wingRoot", &WingView::wingRoot)
        .Field("wingDes", &WingView::wingDes)
        .Field("scrollGunChange", &WingView::scrollGunChange)
        .Field("lebTimeText", &WingView::lebTimeText)
        .OptionalField("desBg", &WingView::desBg)
        .Field("btnText", &WingView::btnText)
        .Field("wearTip", &WingView::wearTip)
        .RuntimeField("wingId", &WingView::wingId)
        .RuntimeField("btnTextStr", &WingView::btnTextStr)
        .Method("OnBtnEquip", &WingView::OnBtnEquip)
        .Method("OnBtnPreview", &WingView::OnBtnPreview)
        .Method("SetLeftTime", &WingView::SetLeftTime);
}

// Listening has to come before `ListWings`, whose closing event is what fills this panel for the
// first time.
void WingView::OnStart() {
    EventCenter::Listen(Events::EVT_CLICK_WING_ITEM, {this, &WingView::OnClickWingItem});
    EventCenter::Listen(Events::EVT_WING_DRESS, {this, &WingView::OnWingDress});
    ListWings();
}

void WingView::OnDestroy() {
    EventCenter::Ignore(Events::EVT_CLICK_WING_ITEM, {this, &WingView::OnClickWingItem});
    EventCenter::Ignore(Events::EVT_WING_DRESS, {this, &WingView::OnWingDress});
}

void WingView::ListWings() {
    const Ref<Node>& content = scrollGunChange->content;
    // Backwards, because an immediate destroy shifts the later children down. The old items must
    // also be gone before the event below, or they would answer it too.
    for (int i = content->ChildCount() - 1; i >= 0; --i) DestroyImmediate(content->Child(i));
    const std::vector<int> wings = Wings().GetAllWingIds();
    for (const int id : wings) {
        if (const Ref<WingItem> item = Asset::LoadPrefab<WingItem>(content, "ui_lobby", "wing_item"))
            item->SetItemData(id);
    }
    // Selects the worn wing, or else the first in the list, or else 0. With nothing worn and wings
    // 3 and 5 listed, 3 is selected.
    const int dressed = Wings().dressedWingId();
    EventCenter::Trigger(Events::EVT_CLICK_WING_ITEM, dressed > 0 ? dressed : wings.empty() ? 0 : wings.front());
}

void WingView::OnClickWingItem(int id) {
    // Set first, because `SetLeftTime` further down asks `HasTimeLimit` about this field and not
    // about an argument.
    wingId = id;
    const auto row = Config::GetConfigWing(id);
    if (row) wingName->sprite = Asset::LoadSprite("atlas_gun", row->namePicture);
    if (const Ref<Node> name = wingName->GetNode()->Find("text"))
        name->Get<Text>()->text = Config::Str(Format("string_item_{0}", id));
    // The config writes the word "null" for a wing without a skill text. In a real text "|" parts
    // the points, so "a|b" becomes two lines, each opening with " ·".
    const bool described = row && row->skillDescribe != "null";
    wingDes->GetNode()->SetActive(described);
    if (described) wingDes->text = " ·" + Replace(Config::Str(row->skillDescribe), "|", "\n ·");
    SetLeftTime(Wings().GetLeftTime(id));

    // The previous model goes first, so that `wingRoot` does not show two wings.
    if (wing) Destroy(wing);
    wing = Asset::LoadPrefab(wingRoot, "ui_wing", ToText(ItemId::kServerOffset + id));
    if (!wing) return;
    for (const Ref<Skeleton>& skeleton : wing->GetAllInChildren<Skeleton>(Search::All))
        skeleton->AddAnimation(0, "standby", true);
    if (const Ref<Animator> animator = wing->GetInChildren<Animator>(Search::All)) animator->Play("Show2");
    wing->SetLocalScale(Vec3::All(row ? row->ui_scale : 1));

    // The key serves twice: as the caption and as the state by which `OnBtnEquip` chooses its
    // action. A key changed here must be changed there as well.
    if (!Wings().InEffect(id))
        btnTextStr = "string_huoqu";
    else
        btnTextStr = id == Wings().dressedWingId() ? "string_xiezai" : "string_zhuangbei";
    btnText->text = Config::Str(btnTextStr);
}

// Hides the label below 1 second, for permanent wings too. Otherwise the largest fitting unit is
// used and rounded down: 59 s gives the fixed last-minute text, 150 s gives 2 minutes, 7300 s
// gives 2 hours and 90000 s gives 1 day.
void WingView::SetLeftTime(int64_t seconds) {
    const Ref<Node> label = lebTimeText->GetNode();
    label->SetActive(seconds >= 1);
    if (seconds < 1) return;
    if (!HasTimeLimit(wingId))
        lebTimeText->text = Config::Str("永久");
    else if (seconds < kSecondsPerMinute)
        lebTimeText->text = Config::Str("string_youxiaoqishengyu1fen");
    else if (seconds < kSecondsPerHour)
        lebTimeText->text = Config::StrFormat("string_youxiaoqishengyuXfen", seconds / kSecondsPerMinute);
    else if (seconds < kSecondsPerDay)
        lebTimeText->text = Config::StrFormat("string_youxiaoqishengyuXxiaoshi", seconds / kSecondsPerHour);
    else
        lebTimeText->text = Config::StrFormat("string_youxiaoqishengyuXtian", seconds / kSecondsPerDay);
}

// Wearing sends the server id, which is the local id plus the offset, and taking off sends 0.
// Nothing on the page changes until the answer reaches `OnWingDress`. A wing not in effect sends
// nothing and shows how to obtain it.
void WingView::OnBtnEquip() {
    if (btnTextStr == "string_zhuangbei") return NetSender::SendDressWingMsg(ItemId::kServerOffset + wingId);
    if (btnTextStr == "string_xiezai") return NetSender::SendDressWingMsg(0);
    if (btnTextStr != "string_huoqu") return;
    if (const auto row = Config::GetConfigWing(wingId)) MessageBox::Inst()->Show(Config::Str(row->obtain));
}

void WingView::OnBtnPreview() {
    // `ListWings` announces 0 when there are no wings, and then there is nothing to preview.
    if (wingId > 0)
        EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT_PREVIEW, ItemId::kServerOffset + wingId,
                             Weapon::Inst()->gunCrgId);
}

void WingView::OnWingDress(int64_t userId, int dressedId) {
    // The event carries a user id, and the dressing of other players must not touch this page.
    if (userId != Me::userId) return;
    wearTip->text = Config::Str(dressedId != 0 ? "string_yizhuangbei" : "string_yixiezai");
    const Ref<Node> tip = wearTip->GetNode();
    // The tip rises by a relative move, so a second change during the first would start from
    // halfway up; stopping the old actions and resetting the position prevents that.
    StopAllActions(tip);
    tip->SetLocalPosition(kWearTipStart);
    RunAction(tip,
              GAction::Sequence(GAction::FadeTo(0.1f, 1), GAction::MoveBy(0.5f, {0, 50}), GAction::FadeTo(0.1f, 0)));
    // Rebuilding moves the lock and dressed marks and selects again: the new wing after dressing,
    // or the first in the list once nothing is worn.
    ListWings();
}

}  // namespace Fish
