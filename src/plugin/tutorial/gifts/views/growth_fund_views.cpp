/*
 * Shows the growth fund: a sideways list of levels, each with a free reward and one that the fund
 * unlocks, and a popup that sells the fund. The page asks for the list when it starts and draws
 * nothing until an update event comes; it then rebuilds its rows from the shared
 * ActivityGrowthBigGift and scrolls to the level that matters most. Claims and orders only send
 * requests, and the display changes with the next event. The page and the popup both listen for
 * the purchase, so each drops its buy button by itself.
 */
#include "plugin/tutorial/gifts/views/growth_fund_views.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/purchase/store_ex.h"
#include "plugin/tutorial/achievements/views/achievement_views.h"
#include "plugin/tutorial/gifts/growth_fund.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_activity_growth_big_gift";
// Serves both as the name of the page to show in the activity window and as a text handed to the
// store, so a change affects both.
constexpr const char* kFundName = "成长基金";
constexpr float kScrollSeconds = 0.5f;
/// How near an end of the list the content may stop and still count as resting there.
constexpr float kEndSlack = 10;

void Show(const Ref<Node>& node, bool shown) { node->SetActive(shown); }

}  // namespace

// A level row

void GrowthBigGiftItem::Describe(Class<GrowthBigGiftItem>& c) {
    c.Field("multiple", &GrowthBigGiftItem::multiple)
        .Field("finished", &GrowthBigGiftItem::finished)
        .Field("btnUp", &GrowthBigGiftItem::btnUp)
        .Field("nameUp", &GrowthBigGiftItem::nameUp)
        .Field("iconUp", &GrowthBigGiftItem::iconUp)
        .Field("countUp", &GrowthBigGiftItem::countUp)
        .Field("checkUp", &GrowthBigGiftItem::checkUp)
        .Field("pointerUp", &GrowthBigGiftItem::pointerUp)
        .Field("btnFund", &GrowthBigGiftItem::btnFund)
        .Field("nameFund", &GrowthBigGiftItem::nameFund)
        .Field("iconFund", &GrowthBigGiftItem::iconFund)
        .Field("countFund", &GrowthBigGiftItem::countFund)
        .Field("checkFund", &GrowthBigGiftItem::checkFund)
        .Field("pointerFund", &GrowthBigGiftItem::pointerFund)
        .Field("btnBuyFund", &GrowthBigGiftItem::btnBuyFund)
        .RuntimeField("weaponId", &GrowthBigGiftItem::weaponId)
        .Method("OnBtnUp", &GrowthBigGiftItem::OnBtnUp)
        .Method("OnBtnFund", &GrowthBigGiftItem::OnBtnFund)
        .Method("OnBtnBuyFund", &GrowthBigGiftItem::OnBtnBuyFund);
}

// Fills a row from two entries of the same level. Only the first one's weaponId is kept, and both
// claims send it, so the caller must pair the entries correctly. In both, state 1 shows the claim
// button and 2 the check mark.
void GrowthBigGiftItem::SetData(const MsgGrowUpItemData& up, const MsgGrowUpItemData& fund) {
    weaponId = up.weaponId;
    multiple->text = up.multiple;
    Show(finished, up.state > 0);
    Show(btnUp, up.state == 1);
    // A level may have no free reward. Its name, icon and count are then hidden, and the texts
    // below are skipped, since the entry has nothing to fill them with.
    for (const Ref<Node>& node : {nameUp->GetNode(), iconUp->GetNode(), countUp->GetNode()}) Show(node, up.valid);
    if (up.valid) {
        nameUp->text = up.itemName;
        iconUp->sprite = Asset::LoadSprite("atlas_icon", up.itemIcon);
        iconUp->GetNode()->SetLocalScale({up.scale.x, up.scale.y, 1});
        countUp->text = up.itemCount;
        pointerUp->title = up.itemName;
        pointerUp->desc = up.itemDesc;
    }
    Show(checkUp, up.valid && up.state == 2);
    Show(btnFund, fund.state == 1);
    nameFund->text = fund.itemName;
    // This one icon comes from another atlas and is drawn at 0.88 of its native size instead of
    // 0.5.
    const bool wing = fund.itemIcon == "icon_wing_06";
    iconFund->sprite =
        wing ? Asset::LoadSprite("atlas_wing", "wing_3906") : Asset::LoadSprite("atlas_icon", fund.itemIcon);
    iconFund->SetNativeSize();
    const float scale = wing ? 0.88f : 0.5f;
    iconFund->GetNode()->SetLocalScale({scale, scale, 1});
    countFund->text = fund.itemCount;
    Show(checkFund, fund.state == 2);
    btnBuyFund->GetNode()->SetActive(!ActivityGrowthBigGift::inst()->isUnlock);
    pointerFund->title = fund.itemName;
    pointerFund->desc = fund.itemDesc;
}

// The second argument tells the two rewards of a level apart: 1 for the free one, 2 for the
// fund's.
void GrowthBigGiftItem::OnBtnUp() { NetSender::GrowthBigGiftGet(weaponId, 1); }
void GrowthBigGiftItem::OnBtnFund() { NetSender::GrowthBigGiftGet(weaponId, 2); }
void GrowthBigGiftItem::OnBtnBuyFund() { GrowthBigGiftBuy::Open(); }

// The page

void GrowthBigGift::Describe(Class<GrowthBigGift>& c) {
    c.Field("btnBuy", &GrowthBigGift::btnBuy)
        .Field("btnLeft", &GrowthBigGift::btnLeft)
        .Field("btnRight", &GrowthBigGift::btnRight)
        .Field("scrollView", &GrowthBigGift::scrollView)
        .Field("content", &GrowthBigGift::content)
        .Field("lockFund", &GrowthBigGift::lockFund)
        .RuntimeField("autoScrollIndex", &GrowthBigGift::autoScrollIndex)
        .Method("OnScroll", &GrowthBigGift::OnScroll)
        .Method("OnBtnBuy", &GrowthBigGift::OnBtnBuy)
        .Method("OnBtnGetAll", &GrowthBigGift::OnBtnGetAll)
        .Method("OnBtnLeft", &GrowthBigGift::OnBtnLeft)
        .Method("OnBtnRight", &GrowthBigGift::OnBtnRight);
}

void GrowthBigGift::OnEnable() {
    EventCenter::Listen(Events::EVT_GROWUP_UPDATE, {this, &GrowthBigGift::OnEvtUpdate});
    EventCenter::Listen(Events::EVT_BUY_GROW_UP_SUCESS, {this, &GrowthBigGift::OnEvtUpdate});
}

void GrowthBigGift::OnDisable() {
    EventCenter::Ignore(Events::EVT_GROWUP_UPDATE, {this, &GrowthBigGift::OnEvtUpdate});
    EventCenter::Ignore(Events::EVT_BUY_GROW_UP_SUCESS, {this, &GrowthBigGift::OnEvtUpdate});
}

void GrowthBigGift::OnStart() { ActivityGrowthBigGift::RequestList(); }

// Moves the list sideways only and keeps its height. Later levels lie at more negative x. With no
// duration the position is set at once.
void GrowthBigGift::MoveTo(float x, float seconds) {
    const Vec2 at = content->AnchoredPosition();
    if (seconds <= 0) {
        content->SetAnchoredPosition({x, at.y});
        return;
    }
    const Ref<Node> node = content;
    Tween::AnchoredMove(node, {x, at.y}, seconds);
}

void GrowthBigGift::OnEvtUpdate() {
    const ActivityGrowthBigGift& model = *ActivityGrowthBigGift::inst();
    Show(btnBuy, !model.isUnlock);
    Show(lockFund, !model.isUnlock);
    Utils::ClearChildren(content, false);
    const Ref<Node> row = content->Child(0);
    row->SetActive(false);
    // The two reward lists are read by the same index, so the shorter one sets the number of rows.
    const size_t levels = std::min(model.gunUpReward.size(), model.growUpFundReward.size());
    for (size_t i = 0; i < levels; ++i) {
        const Ref<Node> copy = row->Clone(content);
        copy->SetActive(true);
        copy->Get<GrowthBigGiftItem>()->SetData(model.gunUpReward[i], model.growUpFundReward[i]);
    }
    // Once a level other than 0 has been chosen, later updates, such as the one after a claim, put
    // the list back there at once without choosing again or animating.
    if (autoScrollIndex != 0) {
        MoveTo(static_cast<float>(autoScrollIndex) * -kStep, 0);
        return;
    }
    int unfinished = -1, claimable = -1;
    // Looks for the first claimable level, and on the way notes the first unfinished one as a
    // fallback. With free states 2, 2, 1 and fund states 2, 0, 0, level 1 is unfinished but level
    // 2 is claimable, so 2 wins. If everything is claimed, the list goes to 0.
    for (size_t i = 0; i < levels && claimable < 0; ++i) {
        const int up = model.gunUpReward[i].state, fund = model.growUpFundReward[i].state;
        if (unfinished < 0 && (up == 0 || fund == 0)) unfinished = static_cast<int>(i);
        if (up == 1 || fund == 1) claimable = static_cast<int>(i);
    }
    const int target = claimable >= 0 ? claimable : std::max(unfinished, 0);
    autoScrollIndex = target;
    MoveTo(static_cast<float>(target) * -kStep, kScrollSeconds);
    // The arrows show where the list comes to rest, each only while there is a page to turn to on its side.
    Layout::Rebuild(content);
    // Positions are negative, so max picks the one nearer the start: a target at -900 with the
    // last page at -600 rests at -600. The rebuild has to come first, because LastPageX measures
    // the content with its new rows.
    ShowArrows(std::max(static_cast<float>(target) * -kStep, LastPageX()));
}

float GrowthBigGift::LastPageX() const {
    // The size is cast to int before the subtraction; unsigned, a list shorter than kVisible would
    // wrap to a huge number instead of falling to 0.
    const int last = std::max(0, static_cast<int>(ActivityGrowthBigGift::inst()->gunUpReward.size()) - kVisible);
    const float hidden =
        std::max(content->Size().x * content->LocalScale().x - content->Parent()->LocalRect().width, 0.f);
    // The smaller of two limits holds: the steps to the last full page, or the width that really
    // lies outside the view. If they are 600 and 500, the result is -500. A list that fits gives
    // 0.
    return -std::min(static_cast<float>(last) * kStep, hidden);
}

void GrowthBigGift::ShowArrows(float x) {
    // With the last page at -600, the left arrow shows below -10 and the right one above -590.
    // When the list fits and rests at 0, neither shows.
    Show(btnLeft, x < -kEndSlack);
    Show(btnRight, x > LastPageX() + kEndSlack);
}

// Reads the content's own position instead of the event's value, as the arrows are reckoned in
// that unit.
void GrowthBigGift::OnScroll(Vec2) { ShowArrows(content->AnchoredPosition().x); }

// Both arrows go all the way to their end of the list, not one page at a time.
void GrowthBigGift::OnBtnLeft() { MoveTo(0, kScrollSeconds); }

void GrowthBigGift::OnBtnRight() { MoveTo(LastPageX(), kScrollSeconds); }

void GrowthBigGift::OnBtnBuy() { GrowthBigGiftBuy::Open(); }

void GrowthBigGift::OnBtnGetAll() { NetSender::GrowthBigGiftGetAll(); }

// The lobby's button: the scripts' activity window shows the page.

void GrowthBigGiftBtn::Describe(Class<GrowthBigGiftBtn>& c) {
    c.Static("OnBtnGrowthBigGift", &GrowthBigGiftBtn::OnBtnGrowthBigGift);
}

void GrowthBigGiftBtn::OnBtnGrowthBigGift() {
    ActivityGrowthBigGift::RequestList();
    Res::SyncGroups({},
                    {kNoOwner,
                     [](bool ok) {
                         // The page belongs to the "activity" group, so the window is asked for
                         // only after the group has synced; on failure nothing opens.
                         if (ok)
                             EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, std::string("activity"),
                                                  std::string(kFundName));
                     }},
                    {"activity"});
}

// The purchase popup

void GrowthBigGiftBuy::Describe(Class<GrowthBigGiftBuy>& c) {
    c.Base<WindowBase>()
        .Field("tips", &GrowthBigGiftBuy::tips)
        .Field("title", &GrowthBigGiftBuy::title)
        .Field("desc", &GrowthBigGiftBuy::desc)
        .Field("btnBuy", &GrowthBigGiftBuy::btnBuy)
        .Method("OnBtnBuy", &GrowthBigGiftBuy::OnBtnBuy)
        .Static("Open", &GrowthBigGiftBuy::Open);
}

void GrowthBigGiftBuy::Open() { UIPopup::Load(kBundle, "buy"); }

void GrowthBigGiftBuy::OnEnable() {
    EventCenter::Listen(Events::EVT_BUY_GROW_UP_SUCESS, {this, &GrowthBigGiftBuy::OnEvtUpdate});
}

void GrowthBigGiftBuy::OnDisable() {
    EventCenter::Ignore(Events::EVT_BUY_GROW_UP_SUCESS, {this, &GrowthBigGiftBuy::OnEvtUpdate});
}

void GrowthBigGiftBuy::OnStart() { OnEvtUpdate(); }

// Only hides or shows the buy button; the popup itself stays open after a purchase.
void GrowthBigGiftBuy::OnEvtUpdate() { btnBuy->SetActive(!ActivityGrowthBigGift::inst()->isUnlock); }

void GrowthBigGiftBuy::ShowTips(const std::string& tipTitle, const std::string& tipDesc, Vec3 position) {
    // The icon passes its own local position, so the tips and the icons need parents with the same
    // space for the tips to appear at the icon. Title and description are config keys, not
    // finished texts.
    tips->SetLocalPosition(position);
    tips->SetActive(true);
    title->text = Config::Str(tipTitle);
    desc->text = Config::Str(tipDesc);
}

void GrowthBigGiftBuy::HideTips() { tips->SetActive(false); }

void GrowthBigGiftBuy::OnBtnBuy() {
    // A balance that covers the price exactly goes on to the confirmation; only a smaller one
    // leads to the store.
    if (HandlerPlayerProperty::inst()->conch < ActivityGrowthBigGift::kPrice) {
        StoreEx::inst().Buy(ActivityGrowthBigGift::kProductId, "", kFundName, ActivityGrowthBigGift::kPrice);
        return;
    }
    // The order is handed over as the box's callback and isn't sent here, so a press on the buy
    // button alone spends nothing.
    MessageBox::Inst()->Show({this, &GrowthBigGiftBuy::DoOrderTransaction}, {},
                             Config::Str("string_goumaichengzhangjijin"));
}

void GrowthBigGiftBuy::DoOrderTransaction() { NetSender::OrderTransaction(ActivityGrowthBigGift::kProductId); }

void GrowthBigGiftBuyIcon::Describe(Class<GrowthBigGiftBuyIcon>& c) {
    c.Field("parent", &GrowthBigGiftBuyIcon::parent)
        .OptionalField("title", &GrowthBigGiftBuyIcon::title)
        .OptionalField("desc", &GrowthBigGiftBuyIcon::desc);
}

// The tips show only while the icon is held: pressing opens them and letting go hides them. An
// icon without a parent popup ignores both.
void GrowthBigGiftBuyIcon::OnPointerDown(const PointerEvent&) {
    if (parent) parent->ShowTips(title, desc, GetNode()->LocalPosition());
}

void GrowthBigGiftBuyIcon::OnPointerUp(const PointerEvent&) {
    if (parent) parent->HideTips();
}

void RegisterGrowthFundViews() {
    // RegisterGiftViews calls this, so a component added to this page joins the others by being
    // listed here.
    Register<GrowthBigGiftItem, GrowthBigGift, GrowthBigGiftBtn, GrowthBigGiftBuy, GrowthBigGiftBuyIcon>();
}

}  // namespace Fish
