/*
 * Shows the weapon privileges on the forge page and sells the gift that goes with them. The panel
 * asks the server for a record when it starts and draws it when the answer arrives as an event.
 * From that record it feeds two routines, the ticker of highlights and the countdown on the gift's
 * button. The gift window takes its figures from the same record in SetData and then counts down
 * by itself, and the purchase event ends the offer in both.
 */
#include "plugin/weapons/privilege/weapon_privilege.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/common_tips.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/cannon_records.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/purchase/store_ex.h"

namespace Fish {
namespace {

/// Beyond it the new forge is open.
constexpr int kOldForgeLastWeapon = 2149;
constexpr Color kGold{0.988f, 0.855f, 0.239f, 1}, kPaleBlue{0.624f, 0.741f, 0.945f, 1};
constexpr float kLoopPause = 3, kLoopMove = 0.5f, kLoopRise = 30;
constexpr float kTickSeconds = 1;

// A count below zero is shown as zero.
std::string HoursMinutesSeconds(int seconds) { return Utils::FormatCountdown(std::max(seconds, 0)); }

}  // namespace

// The panel.

void WeaponPrivilege::Describe(Class<WeaponPrivilege>& c) {
    c.Field("btnMore", &WeaponPrivilege::btnMore)
        .Field("loopText", &WeaponPrivilege::loopText)
        .Field("scrollView", &WeaponPrivilege::scrollView)
        .Field("content", &WeaponPrivilege::content)
        .Field("arrow", &WeaponPrivilege::arrow)
        .Field("btnPromotion", &WeaponPrivilege::btnPromotion)
        .Field("countdown", &WeaponPrivilege::countdown)
        .RuntimeField("loopIndex", &WeaponPrivilege::loopIndex)
        .RuntimeField("refreshed", &WeaponPrivilege::refreshed)
        .Method("Refresh", &WeaponPrivilege::Refresh)
        .Method("OnBtnMore", &WeaponPrivilege::OnBtnMore)
        .Method("OnBtnPromotion", &WeaponPrivilege::OnBtnPromotion);
}

void WeaponPrivilege::OnStart() {
    // With a highest weapon of 2149 the button that opens the list stays hidden; from 2150 on it
    // shows.
    btnMore->SetActive(PlayerInfo::WeaponInfo::maxWeaponId > kOldForgeLastWeapon);
    EventCenter::Listen(Events::EVT_WEAPON_PRIVILEGE, {this, &WeaponPrivilege::OnPrivilege});
    EventCenter::Listen(Events::EVT_WEAPON_GIFT_BUY, {this, &WeaponPrivilege::OnGiftBuy});
    // Sent after the listeners are in place, so the answer finds them however soon it comes.
    NetSender::SendFishMsg("game", "weapon_privilege");
}

void WeaponPrivilege::OnDestroy() {
    EventCenter::Ignore(Events::EVT_WEAPON_PRIVILEGE, {this, &WeaponPrivilege::OnPrivilege});
    EventCenter::Ignore(Events::EVT_WEAPON_GIFT_BUY, {this, &WeaponPrivilege::OnGiftBuy});
}

void WeaponPrivilege::OnPrivilege(std::shared_ptr<MsgWeaponPrivilege> record) {
    // Only the first record is drawn here. A later one just replaces the old, and the running
    // routines go on with it, since they read msg anew at every step.
    msg = std::move(record);
    if (!refreshed) Refresh();
}

// Whatever it names, a bought gift is over, also for the refreshes that later forges bring.
void WeaponPrivilege::OnGiftBuy(std::string) {
    if (msg) msg->countdown = 0;
    // Without the stop, the routine would wake once more and write a zero time on the hidden
    // button.
    if (countDown_) countDown_->Stop();
    btnPromotion->SetActive(false);
}

void WeaponPrivilege::AddEntry(int index, const std::string& text, bool unlocked) {
    const Ref<Node> entry = content->Child(0)->Clone(content);
    // The clone is switched on explicitly, so the template itself may stay hidden.
    entry->SetActive(true);
    // The index counts from 0 and the node names from 1, so index 0 becomes privilege1.
    entry->SetName(Format("privilege{0}", index + 1));
    if (const Ref<Image> icon = entry->GetInChildren<Image>())
        icon->sprite = Asset::LoadSprite("atlas_gun", unlocked ? "gun_icon_select" : "gun_icon_locked");
    if (const Ref<Text> label = entry->GetInChildren<Text>()) {
        label->text = text;
        label->color = unlocked ? kGold : kPaleBlue;
    }
}

void WeaponPrivilege::Refresh() {
    if (!msg) return;
    StopLoop();
    // The list is shown while its entries are rebuilt and gets its final state further down. The
    // old entries go from the back until only the template, child 0, is left; they must go at
    // once, as the loop counts the children again each time.
    SetPanelVisible(true);
    while (content->ChildCount() > 1) DestroyImmediate(content->Child(content->ChildCount() - 1));
    const int unlocked = static_cast<int>(msg->privilegeUnlocked.size());
    for (int i = 0; i < unlocked; ++i) AddEntry(i, msg->privilegeUnlocked[i], true);
    // The locked entries go on counting after the unlocked ones: with three unlocked, the first
    // locked one has index 3.
    for (int j = 0; j < std::ssize(msg->privilegelocked); ++j) AddEntry(unlocked + j, msg->privilegelocked[j], false);
    // The first refresh leaves the list closed, because refreshed is still false. Later ones open
    // it if at least one privilege is unlocked.
    SetPanelVisible(refreshed && unlocked > 0);
    SetLoopText();
    // The ticker runs only while the list is closed.
    if (!scrollView->IsActiveSelf()) StartLoop();
    if (msg->countdown < 1) {
        btnPromotion->SetActive(false);
    } else {
        btnPromotion->SetActive(true);
        countdown->text = HoursMinutesSeconds(msg->countdown);
        // A second routine beside the old one would take two seconds off the record at each tick.
        if (countDown_) countDown_->Stop();
        countDown_ = StartRoutine(CountDown());
        // While the offer runs, a refresh also opens the gift window without a press.
        OnBtnPromotion();
    }
    // Set last, because the choice between open and closed above still needs the old value.
    refreshed = true;
}

void WeaponPrivilege::SetPanelVisible(bool visible) {
    scrollView->SetActive(visible);
    // The arrow is turned over by a negative height, so it points the other way when the list is
    // closed.
    arrow->SetLocalScale({1, visible ? 1.0f : -1.0f, 1});
}

void WeaponPrivilege::SetLoopText() {
    if (!msg) return;
    const auto& loop = msg->privilegeLoop;
    // Without highlights the line shows the first unlocked privilege, or else the first locked
    // one, in the pale colour. With neither, the old text stays.
    if (loop.empty()) {
        const auto& source = msg->privilegeUnlocked.empty() ? msg->privilegelocked : msg->privilegeUnlocked;
        if (source.empty()) return;
        loopText->text = source.front();
        loopText->color = kPaleBlue;
        return;
    }
    // A new record may hold fewer highlights than the last: index 4 with three lines becomes 2.
    loopIndex = std::clamp(loopIndex, 0, static_cast<int>(loop.size()) - 1);
    loopText->text = loop[loopIndex];
    loopText->color = kGold;
}

void WeaponPrivilege::StartLoop() {
    StopLoop();
    // A single highlight stands still, as there is nothing to change to.
    if (msg && msg->privilegeLoop.size() > 1) loop_ = StartRoutine(Loop());
}

void WeaponPrivilege::StopLoop() {
    if (loop_) loop_->Stop();
}

Routine WeaponPrivilege::Loop() {
    const Ref<Node> line = loopText->GetNode();
    while (true) {
        // The two moves are taken out of the pause, so one round lasts 3 seconds: 2 at rest, 0.5
        // going out and 0.5 coming in.
        co_await Seconds(kLoopPause - 2 * kLoopMove);
        RunAction(line, GAction::MoveTo(kLoopMove, {0, kLoopRise, 0}));
        co_await Seconds(kLoopMove);
        // The line has left upwards; it jumps below its place, changes its text there and rises
        // back to the middle.
        line->SetLocalPosition({0, -kLoopRise, 0});
        // The index wraps round: with three highlights, 2 is followed by 0. The record is tested
        // again because it may have been replaced during the wait.
        if (msg && !msg->privilegeLoop.empty())
            loopIndex = (loopIndex + 1) % static_cast<int>(msg->privilegeLoop.size());
        SetLoopText();
        RunAction(line, GAction::MoveTo(kLoopMove, {0, 0, 0}));
        co_await Seconds(kLoopMove);
    }
}

Routine WeaponPrivilege::CountDown() {
    while (true) {
        co_await Seconds(kTickSeconds);
        if (!msg) co_return;
        // Zero stays on show for one tick before the button goes. A count of 2 shows 1 after one
        // second and 0 after two, and the third hides the button.
        if (msg->countdown < 1) {
            countdown->text = "00:00:00";
            btnPromotion->SetActive(false);
            co_return;
        }
        // The count is kept in the record itself, so a later Refresh goes on from the time that is
        // really left.
        --msg->countdown;
        countdown->text = HoursMinutesSeconds(msg->countdown);
    }
}

void WeaponPrivilege::OnBtnMore() {
    const bool open = !scrollView->IsActiveSelf();
    SetPanelVisible(open);
    if (open) {
        StopLoop();
    } else {
        // The text is set before the ticker starts, since the first change comes only after its
        // pause.
        SetLoopText();
        StartLoop();
    }
}

void WeaponPrivilege::OnBtnPromotion() {
    if (!msg) return;
    // If the window cannot be loaded, the press has no effect.
    if (const Ref<WeaponPromotion> offer = UIPopup::Load<WeaponPromotion>("ui_lobby", "weapon_promotion", false))
        offer->SetData(*msg);
}

// The gift.

void WeaponPromotion::Describe(Class<WeaponPromotion>& c) {
    c.Base<WindowBase>()
        .Field("value", &WeaponPromotion::value)
        .Field("time", &WeaponPromotion::time)
        .Field("icons", &WeaponPromotion::icons)
        .Field("counts", &WeaponPromotion::counts)
        .Field("pointer", &WeaponPromotion::pointer)
        .Field("price", &WeaponPromotion::price)
        .RuntimeField("seconds", &WeaponPromotion::seconds)
        .RuntimeField("nPrice", &WeaponPromotion::nPrice)
        .RuntimeField("prodId", &WeaponPromotion::prodId)
        .Method("OnBtnBuy", &WeaponPromotion::OnBtnBuy)
        .Method("DoOrderTransaction", &WeaponPromotion::DoOrderTransaction);
}

void WeaponPromotion::OnStart() {
    EventCenter::Listen(Events::EVT_WEAPON_GIFT_BUY, {this, &WeaponPromotion::OnGiftBuy});
}

void WeaponPromotion::OnDestroy() {
    EventCenter::Ignore(Events::EVT_WEAPON_GIFT_BUY, {this, &WeaponPromotion::OnGiftBuy});
}

void WeaponPromotion::SetData(const MsgWeaponPrivilege& msg) {
    // A record without time left starts no countdown, but the contents and the price below are
    // filled in all the same.
    if (msg.countdown > 0) {
        seconds = msg.countdown;
        time->text = Config::StrFormat("stringXhoulibaociaoshi", HoursMinutesSeconds(seconds));
        if (tick_) tick_->Stop();
        tick_ = StartRoutine(Tick());
    }
    nPrice = msg.price;
    prodId = msg.prodId;
    value->text = msg.value;
    price->text = Format("{0}", msg.price);
    // The shortest of the three lists sets the number of slots, so no index runs past one of them.
    // With four slots, a gift of six items shows its first four.
    const size_t slots = std::min({icons.size(), counts.size(), pointer.size()});
    // A slot that the gift leaves empty is not shown.
    for (size_t i = 0; i < slots; ++i) pointer[i]->GetNode()->SetActive(i < msg.items.size());
    for (size_t i = 0; i < slots && i < msg.items.size(); ++i) {
        const MsgWeaponPrivilege::Item& item = msg.items[i];
        icons[i]->sprite = Asset::LoadSprite("atlas_icon", item.itemIcon);
        counts[i]->text = Utils::AbbrWan(item.itemCount);
        pointer[i]->title = item.itemTitle;
        pointer[i]->desc = item.itemDesc;
    }
}

Routine WeaponPromotion::Tick() {
    while (true) {
        co_await Seconds(kTickSeconds);
        // At the end only the text is cleared; the window stays open.
        if (seconds < 1) {
            time->text.clear();
            co_return;
        }
        --seconds;
        time->text = Config::StrFormat("stringXhoulibaociaoshi", HoursMinutesSeconds(seconds));
    }
}

// The name of the gift is not compared, so the window closes on whichever purchase the event
// reports.
void WeaponPromotion::OnGiftBuy(std::string) {
    MessageBox::Inst()->Show(Config::Str("string_libaogoumaichenggong"));
    CloseWindow();
}

void WeaponPromotion::OnBtnBuy() {
    // Without enough conch the purchase goes to the store straight away, and the question below is
    // not asked.
    if (HandlerPlayerProperty::inst()->conch < nPrice) return StoreEx::inst().Buy(prodId, "", "特权礼包", nPrice);
    // The copy ties the confirmation to the product on show at the press, even if SetData changes
    // prodId while the box is open.
    const std::string id = prodId;
    MessageBox::Inst()->Show({this, [this, id] { DoOrderTransaction(id); }}, {},
                             Config::StrFormat("string_goumaitequanlibao", nPrice));
}

void WeaponPromotion::DoOrderTransaction(const std::string& id) { NetSender::OrderTransaction(id); }

void RegisterWeaponPrivilege() { Register<WeaponPrivilege, WeaponPromotion>(); }

}  // namespace Fish
