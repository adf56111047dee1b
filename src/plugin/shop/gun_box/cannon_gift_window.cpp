/*
 * Sells gun boxes and plays the flight of their rewards. A list entry shows one product, counts
 * down to the end of its sale and opens the purchase window with a copy of its data. The window
 * turns through the product's wings, keeps the buttons, slider and price in step on buyCount, and
 * sends the purchase once the player confirms. It closes on the purchase event, or when an entry's
 * countdown announces that its own product has ended. Separately, the collect component takes over
 * a reward page, flies its items to a corner and then returns what was left to GameReward.
 */
#include "plugin/shop/gun_box/cannon_gift_window.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/ui/common_tips.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/shop/gun_box/cannon_gift_open.h"
#include "plugin/shop/gun_box/hold_button.h"
#include "plugin/weapons/equipment/equipment_combine.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_shop_newer";
// Times here are in seconds, as the routines' waits take them.
constexpr double kTick = 1;
constexpr double kFirstWingDelay = 0.01, kWingTurn = 3;
/// The box items whose slots are buttons of their own rather than tooltips.
constexpr int kBoxItems[] = {3451, 3452};
// In order: the wait before the first item leaves, the gap between two departures, and the time
// one item is in the air.
constexpr float kFlightWait = 2, kFlightGap = 0.2f, kFlight = 0.5f;
/// Where the rewards fly to: this far right of the screen's left edge and up from its bottom.
constexpr Vec2 kFlightTarget{258, 40};

// Milliseconds, used for the durations sent to analytics; sale times are compared with the clock
// in seconds instead.
int64_t NowMs() { return Utils::GetTimeStampMs(); }

}  // namespace

// The list entry

void CannonGiftItem::Describe(Class<CannonGiftItem>& c) {
    c.Field("title", &CannonGiftItem::title)
        .Field("time", &CannonGiftItem::time)
        .Field("icon", &CannonGiftItem::icon)
        .Field("oldPrice", &CannonGiftItem::oldPrice)
        .Field("price", &CannonGiftItem::price)
        .Method("OnBtn", &CannonGiftItem::OnBtn);
}

void CannonGiftItem::SetData(const CannonGift::Product& product) {
    data = product;
    title->text = product.title;
    const int64_t left = product.endTime - Utils::GetTimeStamp();
    // Rounds up to whole days, so a sale shows 0 just when it is over: one second left gives 1,
    // exactly one day gives 1, and one second more gives 2.
    const int64_t days = left > 0 ? (left + kSecondsPerDay - 1) / kSecondsPerDay : 0;
    time->text = Config::StrFormat("string_shengyutian", days);
    icon->sprite = Asset::LoadSprite("atlas_shop", product.icon);
    oldPrice->text = Config::StrFormat("string_yuanjiayuan", product.oldPrice);
    price->text = Config::StrFormat("string_Xdianquan", product.newPrice);
    // An entry may be given new data while it counts. Stopping the earlier routine keeps a single
    // countdown per entry, so the end is not announced twice.
    StopRoutine(countDown_);
    countDown_ = StartRoutine(CountDown());
}

// Waits before it looks, so even a product that has already ended stays for one tick. The test
// reads the entry's current data each time round.
Routine CannonGiftItem::CountDown() {
    while (true) {
        co_await Seconds(kTick);
        if (Utils::GetTimeStamp() < data.endTime) continue;
        // The product leaves the list before the event goes out, so a listener that reads the list
        // again no longer finds it.
        CannonGift::Remove(data.prodId);
        EventCenter::Trigger(Events::EVT_GUNBOX_END, data.prodId);
        co_return;
    }
}

void CannonGiftItem::OnBtn() {
    if (const auto window = UIPopup::Load<CannonGiftWindow>(kBundle, "cannon_gift_window")) window->SetData(data);
}

// The purchase window

void CannonGiftWindow::Describe(Class<CannonGiftWindow>& c) {
    c.Field("eqpt", &CannonGiftWindow::eqpt)
        .Field("wingName", &CannonGiftWindow::wingName)
        .Field("icons", &CannonGiftWindow::icons)
        .Field("counts", &CannonGiftWindow::counts)
        .Field("desc", &CannonGiftWindow::desc)
        .Field("descContent", &CannonGiftWindow::descContent)
        .Field("count", &CannonGiftWindow::count)
        .Field("slider", &CannonGiftWindow::slider)
        .Field("price", &CannonGiftWindow::price)
        .Field("preview", &CannonGiftWindow::preview)
        .Field("previewTitle", &CannonGiftWindow::previewTitle)
        .Field("previewRewards", &CannonGiftWindow::previewRewards)
        .Field("previewOdds", &CannonGiftWindow::previewOdds)
        .Field("previewnote", &CannonGiftWindow::previewnote)
        .RuntimeField("buyCount", &CannonGiftWindow::buyCount)
        .RuntimeField("wingIndex", &CannonGiftWindow::wingIndex)
        .RuntimeField("tickOpenWindow", &CannonGiftWindow::tickOpenWindow)
        .RuntimeField("tickOpenPreview", &CannonGiftWindow::tickOpenPreview)
        .Method("OnBtnClose", &CannonGiftWindow::OnBtnClose)
        .Method("OnClickWing", &CannonGiftWindow::OnClickWing)
        .Method("OnBtnPrevWing", &CannonGiftWindow::OnBtnPrevWing)
        .Method("OnBtnNextWing", &CannonGiftWindow::OnBtnNextWing)
        .Method("OnClickGiftBox", &CannonGiftWindow::OnClickGiftBox)
        .Method("OnClickPreview", &CannonGiftWindow::OnClickPreview)
        .Method("OnBtnSub", &CannonGiftWindow::OnBtnSub)
        .Method("OnBtnAdd", &CannonGiftWindow::OnBtnAdd)
        .Method("OnBtnSub10", &CannonGiftWindow::OnBtnSub10)
        .Method("OnBtnAdd10", &CannonGiftWindow::OnBtnAdd10)
        .Method("OnBtnMax", &CannonGiftWindow::OnBtnMax)
        .Method("OnBtnBuy", &CannonGiftWindow::OnBtnBuy)
        .Method("OnSliderChanged", &CannonGiftWindow::OnSliderChanged)
        .Method("OnSliderUp", &CannonGiftWindow::OnSliderUp);
}

// The listeners are added here and taken off in OnDestroy, so they last as long as the window
// does, whether or not it is enabled. Product data arrives only afterwards, through SetData, which
// is why the first wing is left to a delayed routine.
void CannonGiftWindow::OnCreate() {
    slider->onValueChanged.Add({this, &CannonGiftWindow::OnSliderChanged});
    if (const Ref<HoldButton> hold = slider->Get<HoldButton>())
        hold->onPressUp.Add({this, &CannonGiftWindow::OnSliderUp});
    tickOpenWindow = NowMs();
    StartRoutine(ShowFirstWing());
    StartRoutine(TurnWings());
    EventCenter::Listen(Events::EVT_GUNBOX_BUY_PRODUCT, {this, &CannonGiftWindow::OnBought});
    EventCenter::Listen(Events::EVT_GUNBOX_END, {this, &CannonGiftWindow::OnSaleEnded});
}

void CannonGiftWindow::OnDestroy() {
    EventCenter::Ignore(Events::EVT_GUNBOX_BUY_PRODUCT, {this, &CannonGiftWindow::OnBought});
    EventCenter::Ignore(Events::EVT_GUNBOX_END, {this, &CannonGiftWindow::OnSaleEnded});
}

// Never below 1, since it serves both as the divisor for the slider's position and as the upper
// bound of the clamp.
int CannonGiftWindow::BuyMax() const { return std::max(1, data.buyMax); }

void CannonGiftWindow::SetData(const CannonGift::Product& product) {
    data = product;
    // Comes after data is stored because Report takes the product id from it.
    Report(BIEvents::CANNON_GIFT_WINDOW_OPEN);
    // Slots are filled in pairs of icon and count, so the shorter list sets the limit; items
    // beyond it are not shown.
    const size_t slots = std::min(icons.size(), counts.size());
    for (size_t i = 0; i < slots; ++i) {
        const bool filled = i < data.items.size();
        // A slot is its icon's frame: an empty one goes altogether.
        const Ref<Node> slot = icons[i]->GetNode()->Parent();
        (slot ? slot : icons[i]->GetNode())->SetActive(filled);
        counts[i]->GetNode()->SetActive(filled);
        if (!filled) continue;
        const MsgCommonItem& item = data.items[i];
        const auto row = Config::GetItem(item.itemId);
        icons[i]->sprite = Asset::LoadSprite("atlas_icon", row ? row->icon : "");
        counts[i]->text = "x" + ToText(item.itemCount);
        const bool isBox = std::ranges::count(kBoxItems, item.itemId) > 0;
        // A box item answers to a click, which opens the preview, and any other item to its
        // tooltip. Enabling one and disabling the other keeps both from reacting to the same slot.
        if (const Ref<Button> button = icons[i]->Get<Button>()) button->SetEnabled(isBox);
        if (const Ref<CommonTipsPointer> tip = icons[i]->Get<CommonTipsPointer>()) {
            tip->SetEnabled(!isBox);
            if (row) {
                tip->title = Config::Str(row->itemName);
                tip->desc = Config::Str(row->itemDesc);
            }
        }
    }
    desc->text = data.tips;
    // Scrolls the description back to its top and makes the content as tall as the new text,
    // leaving its horizontal position and width alone.
    descContent->SetAnchoredPosition({descContent->AnchoredPosition().x, 0});
    descContent->SetSize({descContent->Size().x, desc->PreferredHeight()});
    previewTitle->text = data.title + Config::Str("string_jiangligailan");

    // The parts between bars are reward and odds pairs, except the last, which is the note.
    // "A:10|B:90|Note" gives the rewards "A" and "B" on two lines, the odds "10" and "90" on two
    // lines, and "Note" below.
    std::vector<std::string> parts = Split(data.preview, '|');
    std::string rewards, odds;
    // Comparing i + 1 with the size leaves out the note and also holds for an empty list, where
    // size() - 1 would wrap round to a huge number.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::vector<std::string> pair = Split(parts[i], ':');
        const std::string line = i == 0 ? "" : "\n";
        rewards += line + pair[0];
        // A pair without odds still adds its line, so that the two columns stay level.
        odds += line + (pair.size() > 1 ? pair[1] : "");
    }
    previewRewards->text = rewards;
    previewOdds->text = odds;
    previewnote->text = parts.empty() ? "" : parts.back();
    buyCount = 1;
    ShowCount();
    slider->SetValueSilently(static_cast<float>(buyCount) / BuyMax());
}

// The short wait lets the caller's SetData run first; InitEquipment needs the wings and the cannon
// from it.
Routine CannonGiftWindow::ShowFirstWing() {
    co_await Seconds(kFirstWingDelay);
    InitEquipment();
}

// Runs for as long as the window lives. It goes through the button's handler, so a timed turn
// wraps and reports as a press does, and a press does not restart the wait.
Routine CannonGiftWindow::TurnWings() {
    while (true) {
        co_await Seconds(kWingTurn);
        OnBtnNextWing();
    }
}

void CannonGiftWindow::InitEquipment() {
    wingIndex = 0;
    // Called directly because the next and previous handlers skip a wing whose index is already
    // the current one. The cannon is loaded even when the product has no wings.
    ShowWing(0);
    eqpt->LoadCannon(data.cannonId, 1);
}

// Only the empty list is handled here; callers pass an index within the wings, which the modulo in
// the two handlers ensures.
void CannonGiftWindow::ShowWing(int index) {
    if (data.wings.empty()) return;
    wingIndex = index;
    const int wingId = data.wings[index];
    const auto row = Config::GetItem(wingId);
    wingName->text = row ? Config::Str(row->itemName) : "";
    // The config is looked up by the plain item id, while the model wants the id with the server's
    // offset.
    eqpt->LoadWing(wingId + ItemId::kServerOffset, 1, false);
}

void CannonGiftWindow::OnBtnPrevWing() {
    Report(BIEvents::CANNON_GIFT_CHANGE_WING);
    const int wings = static_cast<int>(data.wings.size());
    if (wings == 0) return;
    // Adding the number of wings first keeps the left side from going negative: from index 0 of 3
    // it is (0 + 3 - 1) % 3 = 2. With a single wing the result is the current index, and nothing
    // is loaded again.
    const int next = (wingIndex + wings - 1) % wings;
    if (next != wingIndex) ShowWing(next);
}

void CannonGiftWindow::OnBtnNextWing() {
    Report(BIEvents::CANNON_GIFT_CHANGE_WING);
    const int wings = static_cast<int>(data.wings.size());
    if (wings == 0) return;
    const int next = (wingIndex + 1) % wings;
    if (next != wingIndex) ShowWing(next);
}

void CannonGiftWindow::OnClickWing() { Report(BIEvents::CANNON_GIFT_CLICK_WING); }

void CannonGiftWindow::OnClickGiftBox() {
    Report(BIEvents::CANNON_GIFT_PREVIEW_OPEN);
    preview->SetActive(true);
    tickOpenPreview = NowMs();
}

void CannonGiftWindow::OnClickPreview() {
    // The parameter is how long the preview was open, in milliseconds.
    Report(BIEvents::CANNON_GIFT_PREVIEW_CLOSE, {{"proj_param01", NowMs() - tickOpenPreview}});
    preview->SetActive(false);
}

// Shared by all the count buttons. The report goes first, so it carries the count before the
// press. The new count is then clamped: with a limit of 99, ten more than 95 gives 99, and ten
// fewer than 4 gives 1.
void CannonGiftWindow::ChangeCount(int newCount, int eventId) {
    Report(eventId, {{"proj_param01", buyCount}});
    buyCount = std::clamp(newCount, 1, BuyMax());
    // Should this raise the slider's change event, OnSliderChanged arrives at the same count: 7 of
    // 20 is 0.35, and 0.35 * 20 rounds back to 7.
    slider->SetValue(static_cast<float>(buyCount) / BuyMax());
    ShowCount();
}

void CannonGiftWindow::OnBtnSub() { ChangeCount(buyCount - 1, BIEvents::CANNON_GIFT_BTN_SUB); }
void CannonGiftWindow::OnBtnSub10() { ChangeCount(buyCount - 10, BIEvents::CANNON_GIFT_BTN_SUB); }
void CannonGiftWindow::OnBtnAdd() { ChangeCount(buyCount + 1, BIEvents::CANNON_GIFT_BTN_ADD); }
void CannonGiftWindow::OnBtnAdd10() { ChangeCount(buyCount + 10, BIEvents::CANNON_GIFT_BTN_ADD); }
void CannonGiftWindow::OnBtnMax() { ChangeCount(BuyMax(), BIEvents::CANNON_GIFT_BTN_MAX); }

void CannonGiftWindow::OnSliderChanged(float value) {
    // A tie goes to the even number: with a limit of 7, the middle of the slider is 3.5 and gives
    // 4. The far left gives 0, which is raised to 1 so that an empty purchase can't be chosen.
    buyCount = std::max(1, static_cast<int>(RoundHalfEven(value * BuyMax())));
    ShowCount();
}

// Reported once on release, not for every value passed on the way; it is hooked up only if the
// slider has a HoldButton.
void CannonGiftWindow::OnSliderUp() { Report(BIEvents::CANNON_GIFT_SLIDE); }

void CannonGiftWindow::ShowCount() {
    count->text = ToText(buyCount);
    // Widened before multiplying, so that a large count times the price does not overflow an int.
    price->text = ToText(int64_t{buyCount} * data.newPrice);
}

void CannonGiftWindow::OnBtnBuy() {
    Report(BIEvents::CANNON_GIFT_BTN_BUY, {{"proj_param01", buyCount}});
    const int64_t total = int64_t{buyCount} * data.newPrice;
    // Too little conch ends the purchase here: confirming the message closes this window and
    // switches the shop to the conch tab.
    if (HandlerPlayerProperty::inst()->conch < total) {
        MessageBox::Inst()->Show({this,
                                  [this] {
                                      Destroy(GetNode());
                                      EventCenter::Trigger(Events::EVT_SHOP_CHANGE_TAB, std::string("conch"));
                                  }},
                                 Config::Str("string_dianquanbuzu3"));
        return;
    }
    // The confirmation works on copies and does not touch the window, hence kNoOwner. What is sent
    // is the product and count the player was asked about, even if the window closes in the
    // meantime.
    const std::string prodId = data.prodId;
    const int boxes = buyCount;
    MessageBox::Inst()->Show(
        {kNoOwner,
         [prodId, boxes] {
             NetSender::SendFishMsg("gunbox", "buy_product", {{"product_id", prodId}, {"buy_count", boxes}});
         }},
        {}, Config::StrFormat("string_xiaohaodianquanduihuan", total, "", data.title));
}

void CannonGiftWindow::OnBtnClose() {
    Report(BIEvents::CANNON_GIFT_WINDOW_CLOSE, {{"proj_param01", SinceOpened()}});
    Destroy(GetNode());
}

// The window stays open after the request is sent; this event is what closes it after a purchase.
void CannonGiftWindow::OnBought() {
    Report(BIEvents::CANNON_GIFT_BUY_SUCCESS, {{"proj_param01", SinceOpened()}});
    Destroy(GetNode());
}

void CannonGiftWindow::OnSaleEnded(std::string prodId) {
    // Every entry's countdown raises this event, so the end of another product must leave the
    // window open.
    if (prodId == data.prodId) Destroy(GetNode());
}

// Puts the product id on each of the window's events, next to whatever the caller adds.
void CannonGiftWindow::Report(int eventId, const Json& more) const {
    Json properties{{"proj_gift_id", data.prodId}};
    for (const auto& [key, value] : more.Members()) properties.Set(key, value);
    BI::ReportBi(eventId, properties);
}

int64_t CannonGiftWindow::SinceOpened() const { return NowMs() - tickOpenWindow; }

// The rewards' flight

void CannonGiftCollect::Describe(Class<CannonGiftCollect>& c) { c.Method("Play", &CannonGiftCollect::Play); }

// The remaining rewards are fetched before the view is destroyed, as they come from it. From then
// on this component holds them until OnDestroy.
void CannonGiftCollect::TakeOver(const Ref<GameRewardView>& view) {
    tookOver_ = true;
    rest_ = view->HandOver();
    DestroyComponent(view);
}

void CannonGiftCollect::OnDestroy() {
    // Done here rather than at the end of the flight, so the rest is passed on even if the page is
    // destroyed early. Without a takeover there is nothing to return.
    if (tookOver_) GameReward::Inst().OnHandedOverPageGone(std::move(rest_));
}

void CannonGiftCollect::Play(int count) {
    // The view's pop-in went with its own behaviour: it stands at its full size at once.
    if (const Ref<Node> anchor = GetNode()->Find("anchor")) anchor->SetLocalScale({1, 1, 1});
    StartRoutine(Run(count));
}

Routine CannonGiftCollect::Run(int count) {
    co_await Seconds(kFlightWait);
    // An animator left running could overwrite the positions and scales that the flight sets.
    for (const Ref<Animator>& animator : GetNode()->GetAllInChildren<Animator>(Search::All)) {
        DestroyComponent(animator);
    }
    const Ref<LayoutGroup> layout = GetNode()->GetInChildren<LayoutGroup>();
    // The target is given from the bottom left corner, but the canvas counts from its centre. With
    // half sizes of 640 and 360, for example, (258, 40) becomes (-382, -320).
    const Vec2 target{kFlightTarget.x - Position::halfUIWidth, kFlightTarget.y - Position::halfUIHeight};
    if (layout) {
        const Ref<Node>& row = layout->GetNode();
        // The layout would put them back: the flight moves them itself.
        layout->SetEnabled(false);
        const Vec3 world = UI::canvas ? UI::canvas->ToWorld({target.x, target.y, 0}) : Vec3{target.x, target.y, 0};
        // The items are children of the row, so the end point has to be in the row's own space.
        const Vec3 end = row->ToLocal(world);
        // The row may hold fewer nodes than the count given, and Child must not be asked for more.
        const int flying = std::min(count, row->ChildCount());
        for (int i = 0; i < flying; ++i) {
            // Departures are staggered: the third item, i = 2, leaves after 0.4 seconds and has
            // arrived, shrunk to nothing, at 0.9.
            RunAction(row->Child(i), GAction::Sequence(GAction::DelayTime(i * kFlightGap),
                                                       GAction::Spawn(GAction::MoveTo(kFlight, end),
                                                                      GAction::ScaleTo(kFlight, 0, 0, 1))));
        }
    }
    // Outlasts the last flight by one gap: with 5 items the last leaves at 0.8 and lands at 1.3,
    // and the page goes at 1.5. Destroying it sets off the hand-back in OnDestroy.
    co_await Seconds(count * kFlightGap + kFlight);
    Destroy(GetNode());
}

// Registers the gun box components together, including the opening dialog and the hold button,
// which are defined elsewhere.
void RegisterGunBox() { Register<HoldButton, CannonGiftItem, CannonGiftWindow, CannonGiftOpen, CannonGiftCollect>(); }

}  // namespace Fish
