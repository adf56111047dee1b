/*
 * Decides which window a newcomer's charge button opens, and runs the window of the three recharge
 * gifts. RunChain starts at the first charge, passes to the gifts once that is bought, and ends in
 * the shop when no gift is left. In the gift window a press goes through OnBtnItem, which first
 * chooses and then orders; the success event raises that gift's buy_count in ShopData::inst, the
 * same count that the chain reads at its next run. Methods number the gifts from 1, while the
 * lists count from 0.
 */
#include "plugin/shop/newcomer/newer_shop_gift.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/format.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/layers.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/newcomer/newer_purchase.h"
#include "plugin/shop/newcomer/newer_shop.h"

namespace Fish {
namespace {

constexpr int kGifts = 3;
// Must stay equal to NewerShop::ShopType::DayGift.
constexpr int kDayTab = 1;

// Refers to the live list, not a copy, so a raised count shows at once. It is read-only through
// here, which is why OnEvtPennySuccess writes to ShopData::inst itself.
const std::vector<MsgGameData::GData::NewRechargeGiftInfo>& Gifts() { return ShopData::inst.newRechargeGiftInfos; }

bool AllThree() { return static_cast<int>(Gifts().size()) >= kGifts; }

}  // namespace

// The chain

void NewerFirstChargeBuy::ShowNextWindow(NewerShopStateManager& manager) {
    if (!ShopData::inst.isBuyNewerFirstCharge) return NewerShopStateManager::openFirstCharge();
    // Replaces the manager's reference to this step, which under RunChain is the only one, so this
    // object no longer exists afterwards. Go on through manager alone and touch no member from
    // here.
    manager.SetState(std::make_shared<NewerGiftBuy>());
    manager.state->ShowNextWindow(manager);
}

void NewerGiftBuy::ShowNextWindow(NewerShopStateManager&) {
    const auto& gifts = Gifts();
    // AllThree comes first so that the three entries are read only if they exist. With fewer,
    // giftLeft is false and the shop opens instead.
    const bool giftLeft = AllThree() && (gifts[0].buy_count < 1 || gifts[1].buy_count < 1 || gifts[2].buy_count < 1);
    if (giftLeft) {
        UIPopup::Load("ui_shop_newer", "newer_gift");
        return;
    }
    NewerShop::Open(kDayTab, true);
}

void NewerShopStateManager::ShowNextWindow() {
    if (state) state->ShowNextWindow(*this);
}

// The manager lives only for this call, so progress is kept in ShopData::inst and nowhere in the
// chain.
void NewerShopStateManager::RunChain() {
    NewerShopStateManager manager;
    manager.SetState(std::make_shared<NewerFirstChargeBuy>());
    manager.ShowNextWindow();
}

// The gift window

void NewerShopGift::Describe(Class<NewerShopGift>& c) {
    c.Field("sold_out1", &NewerShopGift::sold_out1)
        .Field("sold_out2", &NewerShopGift::sold_out2)
        .Field("sold_out3", &NewerShopGift::sold_out3)
        .Field("wing_root", &NewerShopGift::wing_root)
        .Field("node_wing1", &NewerShopGift::node_wing1)
        .Field("node_wing2", &NewerShopGift::node_wing2)
        .Field("node_wing3", &NewerShopGift::node_wing3)
        .Field("select1", &NewerShopGift::select1)
        .Field("select2", &NewerShopGift::select2)
        .Field("select3", &NewerShopGift::select3)
        .Field("tuijian", &NewerShopGift::tuijian)
        .Field("wingId1", &NewerShopGift::wingId1)
        .Field("wingId2", &NewerShopGift::wingId2)
        .Field("wingId3", &NewerShopGift::wingId3)
        .Field("left_time", &NewerShopGift::left_time)
        .Field("prices", &NewerShopGift::prices)
        .RuntimeField("curIndex", &NewerShopGift::curIndex)
        .RuntimeField("orderIndex", &NewerShopGift::orderIndex)
        .Method("OnBtnItem", &NewerShopGift::OnBtnItem)
        .Method("OnBtnItemName", &NewerShopGift::OnBtnItemName)
        .Method("DoOrderTransaction", &NewerShopGift::DoOrderTransaction)
        .Method("OnBtnClose", &NewerShopGift::OnBtnClose)
        .Static("FormatCountdown", &NewerShopGift::FormatCountdown);
}

// Above one day the text gives days and whole hours: 200000 seconds is 2 days and 7 hours. Exactly
// one day still takes the clock form, 24:00:00, and 3725 seconds gives 01:02:05. A negative number
// gives bare zeros without the leading words.
std::string NewerShopGift::FormatCountdown(int64_t seconds) {
    if (seconds < 0) return "00:00:00";
    if (seconds > kSecondsPerDay) {
        return Format(Config::Str("剩余时间:{0}天{1}小时"), seconds / kSecondsPerDay,
                      seconds % kSecondsPerDay / kSecondsPerHour);
    }
    return Format(Config::Str("剩余时间:{0:D2}:{1:D2}:{2:D2}"), seconds / kSecondsPerHour,
                  seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void NewerShopGift::OnStart() {
    ChooseFirstUnbought();
    // Written here because Ticking waits a second before its first Tick.
    left_time->text = FormatCountdown(ShopData::inst.giftEndTime - Utils::GetTimeStamp());
    ticking_ = StartRoutine(Ticking());
    if (AllThree()) ShowSoldOut();
}

void NewerShopGift::OnEnable() {
    EventCenter::Listen(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &NewerShopGift::OnEvtPennySuccess});
}

void NewerShopGift::OnDisable() {
    EventCenter::Ignore(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &NewerShopGift::OnEvtPennySuccess});
}

// An index outside the list counts as not bought, so false does not prove that idx is usable;
// OnBtnItem checks the range itself.
bool NewerShopGift::IsBought(int idx) const {
    return idx >= 1 && idx <= static_cast<int>(Gifts().size()) && Gifts()[idx - 1].buy_count > 0;
}

// Call only when AllThree holds, since three entries are read unchecked. tuijian stays up until
// the third gift is bought.
void NewerShopGift::ShowSoldOut() {
    const Ref<Node> marks[] = {sold_out1, sold_out2, sold_out3};
    for (int i = 0; i < kGifts; ++i) marks[i]->SetActive(Gifts()[i].buy_count > 0);
    tuijian->SetActive(Gifts()[2].buy_count == 0);
}

// Goes through OnBtnItemName, which leaves curIndex alone, so the first press on a gift shown this
// way still only chooses it. With every gift bought, the display stays as it was.
void NewerShopGift::ChooseFirstUnbought() {
    for (size_t i = 0; i < Gifts().size(); ++i) {
        if (Gifts()[i].buy_count >= 1) continue;
        OnBtnItemName(static_cast<int>(i) + 1);
        return;
    }
}

void NewerShopGift::OnBtnItemName(int idx) {
    if (wing) Destroy(wing);
    const std::string& name = idx == 1 ? wingId1 : idx == 2 ? wingId2 : wingId3;
    wing = Asset::LoadPrefab(wing_root, "ui_wing", name);
    ShowWingEffect();
    const Ref<Node> decorations[] = {node_wing1, node_wing2, node_wing3};
    const Ref<Node> frames[] = {select1, select2, select3};
    for (int i = 0; i < kGifts; ++i) {
        decorations[i]->SetActive(i + 1 == idx);
        frames[i]->SetActive(i + 1 == idx);
    }
}

void NewerShopGift::ShowWingEffect() {
    if (!wing) return;
    for (const char* side : {"left", "right"}) {
        if (const Ref<Node> part = wing->Find(side)) part->SetLocalScale({1, 1, 1});
    }
    for (const Ref<Skeleton>& skeleton : wing->GetAllInChildren<Skeleton>())
        skeleton->AddAnimation(0, "standby", true, 0);
    // A lambda with a deduced type cannot name itself, so it receives itself as self to walk the
    // wing and everything below it.
    const auto toUiLayer = [](const auto& self, const Ref<Node>& node) -> void {
        node->SetLayer(kLayerUI);
        for (const Ref<Node>& child : node->ChildrenView()) self(self, child);
    };
    toUiLayer(toUiLayer, wing);
    if (const Ref<Animator> animator = wing->GetInChildren<Animator>()) animator->Play("Show2");
}

// With curIndex 0, a press on gift 2 sets curIndex to 2 and shows its wing; the next press on gift
// 2 orders it. A press on gift 3 in between moves the choice instead of buying.
void NewerShopGift::OnBtnItem(int idx) {
    if (idx < 1 || idx > static_cast<int>(Gifts().size()) || IsBought(idx)) return;
    if (idx != curIndex) {
        curIndex = idx;
        OnBtnItemName(idx);
        return;
    }
    // Noted before BuyGift, so that the success event can tell which gift was ordered.
    orderIndex = idx;
    if (idx > static_cast<int>(prices.size())) return;
    NewerPurchase::BuyGift(Gifts()[idx - 1].productId, prices[idx - 1]);
}

void NewerShopGift::DoOrderTransaction() {
    // orderIndex is 0 before an order and again once a purchase is counted, and then nothing is
    // sent.
    if (orderIndex >= 1 && orderIndex <= static_cast<int>(Gifts().size()))
        NetSender::OrderTransaction(Gifts()[orderIndex - 1].productId);
}

void NewerShopGift::OnEvtPennySuccess() {
    // All frames go off first, because ChooseFirstUnbought lights one again only if a gift is
    // left.
    select1->SetActive(false);
    select2->SetActive(false);
    select3->SetActive(false);
    if (!AllThree()) return ChooseFirstUnbought();
    // A purchase is counted once: a later delivery of another first-charge product is not this gift's.
    if (const int bought = std::exchange(orderIndex, 0); bought >= 1 && bought <= kGifts) {
        // Raised locally so that the sold-out mark and IsBought agree at once. With orderIndex 2,
        // gift 2 goes from 0 to 1; a second event finds orderIndex 0 and raises nothing.
        ++ShopData::inst.newRechargeGiftInfos[bought - 1].buy_count;
        ShowSoldOut();
    }
    ChooseFirstUnbought();
    if (IsBought(1) && IsBought(2) && IsBought(3)) {
        EventCenter::Trigger(Events::EVT_HIDE_NEW_GIFT_BTN);
        Destroy(GetNode());
    }
}

Routine NewerShopGift::Ticking() {
    while (true) {
        co_await Seconds(1);
        Tick();
    }
}

// Works out the time left from the clock instead of counting down, so late ticks add no drift. At
// zero it stops the routine, which would otherwise send the hide event every second; the window
// itself stays open.
void NewerShopGift::Tick() {
    const int64_t left = ShopData::inst.giftEndTime - Utils::GetTimeStamp();
    if (left > 0) {
        left_time->text = FormatCountdown(left);
        return;
    }
    StopRoutine(ticking_);
    left_time->GetNode()->SetActive(false);
    EventCenter::Trigger(Events::EVT_HIDE_NEW_GIFT_BTN);
}

void NewerShopGift::OnBtnClose() { Destroy(GetNode()); }

}  // namespace Fish
