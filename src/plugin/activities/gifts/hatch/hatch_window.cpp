/*
 * Runs the egg hatching window: its tabs, the pits with their countdowns, the egg cells, the price
 * and detail popups, and dragging. The object returned by Model() is the shared state, and the
 * SetData methods draw cells and pits from it. Buttons and drops send requests through NetSender,
 * and HatchTab redraws eggs and pits when hatch events arrive. An egg cell reads the model's
 * tabType to decide what a click or a drop means, so a tab has to set it before its cells are
 * filled. Listeners added in OnEnable are removed in OnDisable with the same event and method
 * pairs, so the two lists must be changed together.
 */
#include "plugin/activities/gifts/hatch/hatch_window.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/stored_settings.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/activities/gifts/hatch/hatch_open.h"
#include "plugin/activities/gifts/hatch/hatch_parts.h"
#include "plugin/activities/gifts/hatch/hatch_synthesis.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/sorting_node.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/hatch_requests.h"
#include "plugin/shop/bag/bag.h"

namespace Fish {
namespace {

using namespace HatchParts;

// Started in OnStart and stopped by the same name in OnBtnClose, so both have to use this
// constant.
constexpr const char* kWindowMusic = "activity_free_coin_effect";
constexpr float kTipSeconds = 2;
// Eggs of this star cannot go into the synthesis: their cells are grayed there, and OnClick
// ignores them.
constexpr int kStarOfTableEgg = 7;
constexpr int kSecondsPerMinute = 60;

/// The big picture of the item that an egg of the pits stands for; false when the table does not know the egg.
bool SetEggPicture(const Ref<Image>& image, int eggId) {
    // A pit's egg id is not an item id, so it is translated before the item lookup. When no item
    // is found, the image keeps the sprite it had.
    const auto item = Config::GetItem(Config::GetConfigEggId(eggId));
    if (!item) {
        Log::Warning("Hatch: egg {0} has no item", eggId);
        return false;
    }
    SetSprite(image, kIcons, item->bigIcon);
    return true;
}

// Switches on the first count nodes and the rest off. With seven nodes and a count of 3, indexes 0
// to 2 show; a count of 0 hides them all, and one above the size shows them all.
void ShowStars(const std::vector<Ref<Node>>& stars, int count) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->SetActive(i < count);
}

}  // namespace

// The window.

void HatchMain::Describe(Class<HatchMain>& c) {
    c.Base<WindowBase>()
        .Field("toggleGroup", &HatchMain::toggleGroup)
        .Field("hatchTab", &HatchMain::hatchTab)
        .Field("systhesizeTab", &HatchMain::systhesizeTab)
        .Field("bookTab", &HatchMain::bookTab)
        .Field("labTime", &HatchMain::labTime)
        .Field("labDiamond", &HatchMain::labDiamond)
        .Field("labConch", &HatchMain::labConch)
        .Field("shopTab", &HatchMain::shopTab)
        .Method("OnBtnClose", &HatchMain::OnBtnClose)
        .Method("OnBtnDesc", &HatchMain::OnBtnDesc)
        .Method("OnBtnShop", &HatchMain::OnBtnShop)
        .Method("OnBtnBook", &HatchMain::OnBtnBook);
}

void HatchMain::OnStart() {
    Audio::PlayEffect(kWindowMusic);
    SetText(labTime, Config::Str("活动时间:") + Utils::Timestamp2Range(Model().st, Model().et));
    if (toggleGroup) {
        for (const Ref<Node>& child : toggleGroup->Children()) {
            const Ref<Toggle> toggle = child->Get<Toggle>();
            if (!toggle) continue;
            // Each handler holds its own copy of the child's reference, because OnSelect tells the
            // tabs apart by the node's name and the loop variable is gone by the time a toggle
            // changes.
            toggle->onValueChanged.Add({this, [this, node = Ref<Node>(child)](bool on) { OnSelect(on, node); }});
        }
        if (toggleGroup->ChildCount() > 0) {
            const Ref<Node> first = toggleGroup->Child(0);
            if (const Ref<Toggle> toggle = first->Get<Toggle>()) toggle->SetOnSilently(true);
            // Called directly, so that the tabs match the first toggle without waiting for a
            // change from it.
            OnSelect(true, first);
        }
    }
    ShowBalances();
}

// Switching on "toggle1" shows the hatch tab; any other call, including one for a toggle going
// off, shows the synthesis. The last call decides, so a return to toggle1 relies on its "on" call
// coming after the other toggle's "off" call.
void HatchMain::OnSelect(bool on, const Ref<Node>& toggle) {
    const bool hatch = on && toggle && toggle->Name() == "toggle1";
    if (hatchTab) hatchTab->SetActive(hatch);
    if (systhesizeTab) systhesizeTab->SetActive(!hatch);
}

void HatchMain::OnEnable() {
    EventCenter::Listen(Events::EVT_DIAMOND_INFO_CHG, {this, &HatchMain::ShowBalances});
    EventCenter::Listen(Events::EVT_CONCH_INFO_CHG, {this, &HatchMain::ShowBalances});
    // The guide opens while the drop count is exactly 1 and the stored flag is not yet 1. The flag
    // is only read here; this window does not set it.
    if (Model().eggDropCount == 1 && StoredSettings::GetInt("hatch_guide_poped") != 1)
        UIPopup::Load(kBundle, "hatch_guide", false);
}

void HatchMain::OnDisable() {
    EventCenter::Ignore(Events::EVT_DIAMOND_INFO_CHG, {this, &HatchMain::ShowBalances});
    EventCenter::Ignore(Events::EVT_CONCH_INFO_CHG, {this, &HatchMain::ShowBalances});
    // Stands after the two Ignore calls, so the listeners are removed even when there is no popup
    // canvas left to search.
    if (!UIPopup::inst() || !UIPopup::inst()->canvas) return;
    // The guide is sought under the popup canvas, as closing this window's own node would not take
    // it along. Either name may be found, or neither.
    for (const char* name : {"hatch_guide", "ui_hatch_hatch_guide"})
        if (const Ref<Node> guide = UIPopup::inst()->canvas->FindDescendant(name)) Destroy(guide);
}

void HatchMain::ShowBalances() {
    const auto& shown = *HandlerPlayerProperty::inst();
    SetText(labDiamond, Utils::AbbrWan(shown.diamond));
    SetText(labConch, Utils::AbbrWan(shown.conch));
}

void HatchMain::OnBtnClose() {
    Audio::StopEffect(kWindowMusic);
    Destroy(GetNode());
}

void HatchMain::OnBtnDesc() { UIPopup::Load(kBundle, "hatch_desc"); }

void HatchMain::OnBtnBook(bool open) {
    if (bookTab) bookTab->SetActive(open);
    if (open) return;
    // The tab below takes the egg cells back.
    const bool hatch = hatchTab && hatchTab->IsActiveSelf();
    // Opening or closing the book leaves the tabs' nodes as they are, so HatchTab::OnEnable does
    // not run again to set tabType. It is worked out here from the tab that is still active.
    Model().tabType = hatch ? Hatch::TabType::Hatch : Hatch::TabType::Synthesize;
}

void HatchMain::OnBtnShop() { LobbyContext::Inst()->showShop(shopTab, false); }

// The hatch tab.

void HatchTab::Describe(Class<HatchTab>& c) {
    c.Field("list_positions", &HatchTab::list_positions)
        .Field("list_egg", &HatchTab::list_egg)
        .Field("content_positions", &HatchTab::content_positions)
        .Field("content_egg", &HatchTab::content_egg)
        .Field("positionPrefab", &HatchTab::positionPrefab)
        .Field("eggPrefab", &HatchTab::eggPrefab)
        .Field("hatchPositionItems", &HatchTab::hatchPositionItems)
        .Field("arrUp", &HatchTab::arrUp)
        .Field("arrDown", &HatchTab::arrDown)
        .Field("egg_mask", &HatchTab::egg_mask)
        .Field("emptyTip", &HatchTab::emptyTip)
        .Method("OnBtnArrow", &HatchTab::OnBtnArrow);
}

void HatchTab::OnEnable() {
    // Has to come before RefreshEggs: the cells read tabType while they are filled, and with the
    // synthesis still set, a held egg of star 7 would be grayed and locked.
    Model().tabType = Hatch::TabType::Hatch;
    Model().isWaitPutEgg = false;
    Model().curPitPosition = 0;
    RefreshEggs();
    EventCenter::Listen(Events::HATCH_ON_HATCH_START, {this, &HatchTab::OnHatchStart});
    EventCenter::Listen(Events::HATCH_ON_DEL_HATCH_POS, {this, &HatchTab::RefreshPits});
    EventCenter::Listen(Events::HATCH_GET_HATCH_REWARD, {this, &HatchTab::OnReward});
    EventCenter::Listen(Events::HATCH_UNCLOCK_POSITION, {this, &HatchTab::OnUnlocked});
    EventCenter::Listen(Events::HATCH_UPDATE_EGG_LIST, {this, &HatchTab::RefreshEggs});
    EventCenter::Listen(Events::HATCH_TOTAL_INFO, {this, &HatchTab::RefreshPits});
}

// Fills the pits for the first time; later changes come through the events. The arrows are set for
// a list that stands at its top, and OnScroll takes over from there.
void HatchTab::OnStart() {
    RefreshPits();
    if (list_egg) list_egg->GetNode()->SetActive(true);
    if (arrDown) arrDown->SetActive(true);
    if (arrUp) arrUp->SetActive(false);
    if (list_positions) list_positions->onValueChanged.Add({this, &HatchTab::OnScroll});
}

void HatchTab::OnDisable() {
    if (egg_mask) egg_mask->SetActive(false);
    // Also stops a scroll begun by OnBtnArrow, since that tween is tied to this node.
    Tween::KillAll(GetNode());
    Model().InitEggItem();
    EventCenter::Ignore(Events::HATCH_ON_HATCH_START, {this, &HatchTab::OnHatchStart});
    EventCenter::Ignore(Events::HATCH_ON_DEL_HATCH_POS, {this, &HatchTab::RefreshPits});
    EventCenter::Ignore(Events::HATCH_GET_HATCH_REWARD, {this, &HatchTab::OnReward});
    EventCenter::Ignore(Events::HATCH_UNCLOCK_POSITION, {this, &HatchTab::OnUnlocked});
    EventCenter::Ignore(Events::HATCH_UPDATE_EGG_LIST, {this, &HatchTab::RefreshEggs});
    EventCenter::Ignore(Events::HATCH_TOTAL_INFO, {this, &HatchTab::RefreshPits});
}

void HatchTab::RefreshEggs() {
    const std::vector<int>& eggs = Model().eggLists;
    // Uses the cell's overload for an item id, so eggs the player does not hold also get a cell,
    // shown with a count of 0.
    BuildCells(content_egg, static_cast<int>(eggs.size()), [&](const Ref<Node>& row, int i) {
        if (const Ref<HatchEggItem> cell = row->Get<HatchEggItem>()) cell->SetData(eggs[i]);
    });
}

// The pit items are fixed, and only as many are filled as the model has pits. With three pits and
// nine items, the last six get no SetData call and keep the locked look from OnCreate, where a
// click offers the unlock.
void HatchTab::RefreshPits() {
    const std::vector<HatchPit>& pits = Model().hatchPits;
    if (pits.size() > hatchPositionItems.size())
        Log::Warning("Hatch: {0} pits, but room for {1}", pits.size(), hatchPositionItems.size());
    for (size_t i = 0; i < pits.size() && i < hatchPositionItems.size(); ++i)
        if (hatchPositionItems[i]) hatchPositionItems[i]->SetData(pits[i]);
}

void HatchTab::OnUnlocked() {
    MessageTip::Inst()->Show(Config::Str("孵化位解锁成功"), kTipSeconds);
    RefreshPits();
}

void HatchTab::OnHatchStart() {
    if (egg_mask) egg_mask->SetActive(false);
    Tween::KillAll(GetNode());
    RefreshEggs();
    RefreshPits();
}

// Redraws first, so that the pit and the counts are up to date beneath the opening effect. The
// star is the whole part of eggId divided by kEggsPerStar, the same division that
// HatchPositionItem::SetData uses.
void HatchTab::OnReward(int, GiftItems rewards, int eggId) {
    RefreshEggs();
    RefreshPits();
    Audio::PlayEffect("activity_hatch_openegg");
    const int star = eggId / Hatch::kEggsPerStar;
    // The star becomes part of the name to load, so it is checked first. With seven entries in
    // eggLists, 1 to 7 pass, while 0 or 8 leaves the effect null and ends in the warning below, as
    // a failed load does.
    const bool known = star >= 1 && star <= static_cast<int>(Model().eggLists.size());
    const Ref<Node> effect =
        known ? UIPopup::Load(kBundle, Format("hatch_open_lottery_effect_{0}", star), false) : Ref<Node>{};
    if (!effect) {
        // Without an opening for this star the rewards still show, and their credits still land.
        Log::Warning("Hatch: no opening for star {0}", star);
        return;
    }
    if (const auto opening = effect->Get<HatchOpenEggLotteryEffect>()) opening->SetData(std::move(rewards), star);
}

// The vertical position runs from 1 at the top to 0 at the bottom. At 0.05 the up arrow shows and
// at 0.5 the down arrow, so the two are not on together.
void HatchTab::OnScroll(Vec2 position) {
    const bool nearBottom = position.y <= 0.1f;
    if (arrDown) arrDown->SetActive(!nearBottom);
    if (arrUp) arrUp->SetActive(nearBottom);
}

void HatchTab::OnBtnArrow(const std::string& arrow) {
    if (!list_positions) return;
    const float from = list_positions->NormalizedPosition().y;
    const float to = arrow == "down" ? 0.f : 1.f;
    // The half-second scroll starts from where the list stands now. The view is checked at each
    // step because it may be gone before the tween ends.
    Tween::Number(GetNode(), from, to, 0.5f, [view = list_positions](float y) {
        if (view) view->SetVerticalPosition(y);
    });
}

// One pit.

void HatchPositionItem::Describe(Class<HatchPositionItem>& c) {
    c.Field("emptyPit", &HatchPositionItem::emptyPit)
        .Field("btnImg", &HatchPositionItem::btnImg)
        .Field("eggName", &HatchPositionItem::eggName)
        .Field("egg", &HatchPositionItem::egg)
        .Field("lockImg", &HatchPositionItem::lockImg)
        .Field("proBar", &HatchPositionItem::proBar)
        .Field("labTime", &HatchPositionItem::labTime)
        .Field("star", &HatchPositionItem::star)
        .Field("openEffect", &HatchPositionItem::openEffect)
        .Field("btnAcc", &HatchPositionItem::btnAcc)
        .Field("btnOpen", &HatchPositionItem::btnOpen)
        .Method("OnBtnClick", &HatchPositionItem::OnBtnClick)
        .Method("OnBtnAcc", &HatchPositionItem::OnBtnAcc);
}

// Gives the pit its locked look. Until SetData runs, _hatch holds no value, and that is how
// OnBtnClick recognises a locked pit.
void HatchPositionItem::OnCreate() {
    if (emptyPit) emptyPit->SetActive(false);
    SetSprite(eggName, kAtlas, "hatch_vacancy_not_unlocked", true);
    SetSprite(btnImg, kAtlas, "hatch_lock", true);
    if (btnOpen) btnOpen->onClick.Add({this, &HatchPositionItem::OnBtnClick});
}

void HatchPositionItem::SetData(const HatchPit& pit) {
    if (lockImg) lockImg->SetActive(false);
    if (openEffect) openEffect->SetActive(false);
    if (btnAcc) btnAcc->SetActive(false);
    // Stored for an empty pit too: a record with eggId 0 means unlocked and free, while no record
    // means locked. OnEndDrag relies on this difference.
    _hatch = pit;
    shake_.Kill();
    // The old shake and countdown end before the empty case returns. Otherwise a countdown from
    // the previous egg would go on writing to the label and bar, or two would run at once. The
    // exchange also clears the handle.
    StopRoutine(std::exchange(countdown_, {}));
    if (pit.eggId == 0) {
        if (btnOpen) btnOpen->GetNode()->SetActive(false);
        if (emptyPit) emptyPit->SetActive(false);
        SetSprite(eggName, kAtlas, "hatch_vacancy", true);
        if (labTime) labTime->text.clear();
        if (proBar) proBar->fillAmount = 0;
        return;
    }
    if (btnOpen) btnOpen->GetNode()->SetActive(true);
    // This node is on while an egg lies in the pit, and off when the pit is free or locked.
    if (emptyPit) emptyPit->SetActive(true);
    SetEggPicture(egg, pit.eggId);
    if (egg) {
        const Ref<Node> image = egg->GetNode();
        // Drawn once per call and kept for all the loops, so pits filled together need not shake
        // in step.
        const float pause = static_cast<float>(Random::Range(1, 20));
        shake_ = Tween::Sequence(image)
                     .Append(Tween::Shake(image, 1, 10, 1).Ease(EaseType::QuadOut))
                     .AppendInterval(pause)
                     .Loops(Tween::kForever);
    }
    // The picture has to agree with OnBtnClick: with time left a click offers to destroy the egg,
    // otherwise it collects it.
    SetSprite(btnImg, kAtlas, pit.left > 0 ? "hatch_destruction" : "hatch_open", true);
    if (pit.left <= 0 && openEffect) openEffect->SetActive(true);
    Hatch::AddEggEffect(egg ? egg->GetNode() : Ref<Node>{}, pit.eggId);
    // Zero has returned above, so the fallback of 1 covers only negative ids.
    const int stars = pit.eggId < 1 ? 1 : pit.eggId / Hatch::kEggsPerStar;
    SetSprite(eggName, kAtlas, Format("hatch_mysterious_egg_{0}", stars), true);
    ShowStars(star, stars);
    // Keeps the end as a moment in time, so that ticks do not add up errors. With 90 seconds left
    // at time 1000 the end is 1090, and a tick at 1030 finds 60 left.
    hatchEndTime = pit.left + Utils::GetTimeStamp();
    matureInfo = Model().GetMatureInfo(stars);
    if (pit.left > 0) {
        if (btnAcc) btnAcc->SetActive(true);
        SetText(labTime, Utils::FormatCountdown(pit.left));
        // The share of the hatching time already passed: with a cost_count of 600 and 150 left,
        // 450 / 600 fills the bar to 0.75. The cast comes before the division, which would
        // otherwise drop the fraction, and the check above keeps out a zero divisor.
        if (proBar && matureInfo && matureInfo->cost_count > 0)
            proBar->fillAmount = static_cast<float>(matureInfo->cost_count - pit.left) / matureInfo->cost_count;
        countdown_ = StartRoutine(Countdown());
    } else {
        SetText(labTime, Config::Str("可孵化"));
        if (proBar) proBar->fillAmount = 1;
    }
}

// Waits before the first tick because SetData has already drawn the starting value. Tick sets left
// to 0 when the egg matures, and that ends the loop.
Routine HatchPositionItem::Countdown() {
    while (_hatch && _hatch->left > 0 && matureInfo) {
        co_await Seconds(1);
        Tick();
    }
}

void HatchPositionItem::Tick() {
    if (!matureInfo || !_hatch) return;
    if (proBar && matureInfo->cost_count > 0)
        proBar->fillAmount = static_cast<float>(matureInfo->cost_count - _hatch->left) / matureInfo->cost_count;
    // Measured against the stored end instead of counting down by one, so a late or skipped tick
    // corrects itself.
    _hatch->left = hatchEndTime - Utils::GetTimeStamp();
    if (_hatch->left > 0) return SetText(labTime, Utils::FormatCountdown(_hatch->left));
    // A late tick can land past the end, say at -3; the record then holds 0, and the loop in
    // Countdown stops.
    _hatch->left = 0;
    ShowMature();
}

// Repeats the look that SetData gives an egg that is already mature, so a change to one belongs in
// the other as well.
void HatchPositionItem::ShowMature() {
    if (proBar) proBar->fillAmount = 1;
    SetText(labTime, Config::Str("可孵化"));
    if (openEffect) openEffect->SetActive(true);
    if (btnAcc) btnAcc->SetActive(false);
    SetSprite(btnImg, kAtlas, "hatch_open", true);
}

// Goes by the pit's state: locked offers the unlock, empty does nothing, mature collects the
// rewards, and hatching asks before destroying the egg.
void HatchPositionItem::OnBtnClick() {
    if (!_hatch) return StartUnlock();
    if (_hatch->eggId == 0) return;
    // Copied out because the answer to the message box comes later, when this item may show
    // another egg or be gone. The callback holds only this number and no reference to the item.
    const int position = _hatch->pos;
    if (_hatch->left <= 0) return NetSender::GetHatchRewards(position, false);
    MessageBox::Inst()->Show({kNoOwner, [position] { NetSender::GetDelHatchPosition(position); }}, {},
                             Config::Str("您确定要销毁这个蛋吗"));
}

void HatchPositionItem::StartUnlock() {
    // No price means there is no further pit to offer, and the click does nothing.
    const std::optional<int> price = Model().NextPitPrice();
    if (!price) return;
    // The position of 0 is only a filler, since the unlock request carries no position.
    if (const auto tip = UIPopup::Load<HatchBuyTip>(kBundle, "hatch_buy_tip", false))
        tip->InitUnlock(*price, "unlock", 0);
}

void HatchPositionItem::OnBtnAcc() {
    if (!_hatch) return;
    // One diamond for each full minute left, plus one: 59 seconds cost 1, 60 cost 2 and 150 cost
    // 3.
    const int price = static_cast<int>(_hatch->left / kSecondsPerMinute + 1);
    if (const auto tip = UIPopup::Load<HatchBuyTip>(kBundle, "hatch_buy_tip", false))
        tip->Init(price, "acc", _hatch->pos);
}

// The price confirmation.

void HatchBuyTip::Describe(Class<HatchBuyTip>& c) {
    c.Base<WindowBase>()
        .Field("diamond", &HatchBuyTip::diamond)
        .Field("conch", &HatchBuyTip::conch)
        .Field("labDiamond", &HatchBuyTip::labDiamond)
        .Field("labConch", &HatchBuyTip::labConch)
        .Method("OnBtnOk", &HatchBuyTip::OnBtnOk)
        .Method("OnBtnCancel", &HatchBuyTip::OnBtnCancel);
}

// Shows the price in diamonds. OnBtnOk compares the type with "acc" to choose the diamond branch;
// any other text leads to the unlock.
void HatchBuyTip::Init(int price, const std::string& type, int position) {
    if (diamond) diamond->SetActive(true);
    if (conch) conch->SetActive(false);
    SetText(labDiamond, std::to_string(price));
    _type = type;
    _hatchPos = position;
    needCost = price;
}

// The counterpart of Init for a price in conch: the same fields are kept, but the other currency's
// node is shown.
void HatchBuyTip::InitUnlock(int price, const std::string& type, int position) {
    if (conch) conch->SetActive(true);
    if (diamond) diamond->SetActive(false);
    SetText(labConch, std::to_string(price));
    _type = type;
    _hatchPos = position;
    needCost = price;
}

// The unlock is priced in conch, so it is weighed against the conch shown, and a shortfall names conch.
void HatchBuyTip::OnBtnOk() {
    const auto& shown = *HandlerPlayerProperty::inst();
    if (_type == "acc") {
        // A balance equal to the price is enough. The price serves only this check against the
        // shown balance; the requests do not carry it.
        if (shown.diamond >= needCost)
            NetSender::GetHatchRewards(_hatchPos, true);
        else
            MessageTip::Inst()->Show(Config::Str("钻石不足"), kTipSeconds);
    } else if (shown.conch >= needCost) {
        NetSender::GetHatchUnclockPosition();
    } else {
        MessageTip::Inst()->Show(Config::Str("string_hatch_no_conch"), kTipSeconds);
    }
    // Closes whether a request was sent or the balance fell short, so another try means opening
    // the tip again.
    CloseWindow();
}

void HatchBuyTip::OnBtnCancel() { CloseWindow(); }

// An egg cell.

void HatchEggItem::Describe(Class<HatchEggItem>& c) {
    c.Field("labNum", &HatchEggItem::labNum)
        .Field("level", &HatchEggItem::level)
        .Field("egg", &HatchEggItem::egg)
        .Method("OnClick", &HatchEggItem::OnClick);
}

// Color, dragging and clicking change together. The drag and the button are optional, so a
// template without them still works.
void HatchEggItem::SetUsable(bool usable) {
    if (egg) usable ? Utils::SetNormal(egg, true) : Utils::SetGray(egg, true);
    if (const Ref<HatchItemDrag> drag = GetNode()->Get<HatchItemDrag>()) drag->SetEnabled(usable);
    if (const Ref<Button> button = GetNode()->Get<Button>()) button->interactable = usable;
}

void HatchEggItem::SetData(int itemId) {
    // Kept even for an egg the player does not hold, because the details view and the drag work
    // from the id.
    _itemId = itemId;
    const auto item = Config::GetItem(itemId);
    if (!item) return;
    star = Model().StarOfItem(itemId);
    SetSprite(level, kAtlas, "hatch_star_" + std::to_string(star), true);
    SetSprite(egg, kIcons, item->icon);
    _info = Bag::GetItemInfoById(itemId);
    if (_info && _info->count > 0) {
        SetText(labNum, std::to_string(_info->count));
        SetUsable(!(Model().tabType == Hatch::TabType::Synthesize && star == kStarOfTableEgg));
    } else {
        // With no entry, OnPut and OnTakeOut skip this cell, so it stays gray whatever is chosen
        // for the synthesis.
        _info = nullptr;
        SetText(labNum, "0");
        if (egg) Utils::SetGray(egg, true);
        if (const Ref<HatchItemDrag> drag = GetNode()->Get<HatchItemDrag>()) drag->SetEnabled(false);
        // Still clickable at a count of 0: in the hatch tab a click opens the egg's details, while
        // in the synthesis OnClick stops at the "0" label.
        if (const Ref<Button> button = GetNode()->Get<Button>()) button->interactable = true;
    }
}

void HatchEggItem::SetData(const std::shared_ptr<BagItemInfo>& info) {
    if (!info) return;
    _info = info;
    _itemId = info->itemId;
    SetText(labNum, std::to_string(info->count));
    const auto item = Config::GetItem(info->itemId);
    const std::string icon = item ? item->icon : info->icon;
    const char digit = icon.empty() ? '1' : icon.back();
    // The star is the last character of the icon's name: an icon ending in "3" gives star 3. An
    // empty name counts as "1", and a last character that is no digit gives star 0.
    star = digit >= '0' && digit <= '9' ? digit - '0' : 0;
    SetSprite(level, kAtlas, std::string("hatch_star_") + digit, true);
    SetSprite(egg, kIcons, icon);
    SetUsable(!(Model().tabType == Hatch::TabType::Synthesize && star == kStarOfTableEgg));
}

void HatchEggItem::OnClick() {
    const bool inHatchTab = Model().tabType == Hatch::TabType::Hatch;
    if (!inHatchTab) {
        // Tests the label and not the entry's count, because OnPut lowers the label by the eggs
        // already chosen. With two held and both chosen, the count is still 2 but the label reads
        // "0".
        if ((labNum && labNum->text == "0") || star == kStarOfTableEgg) return;
        Audio::PlayEffect("ui_select");
        EventCenter::Trigger(Events::HATCH_ON_CLICK_EGG, _info);
    } else {
        Audio::PlayEffect("ui_select");
        EventCenter::Trigger(Events::HATCH_ON_CLICK_EGG, _info);
        // The id is passed beside the entry because the entry is null for an egg that is not held,
        // and the view still has to look up the item.
        if (const auto view = UIPopup::Load<HatchEggItemView>(kBundle, "hatch_item_view", false))
            view->Init(_info, _itemId);
    }
    EventCenter::Trigger(Events::HATCH_GUIDE_CLICK1);
}

void HatchEggItem::OnEnable() {
    Tween::PauseAll(GetNode());
    EventCenter::Listen(Events::HATCH_SYNTHESIZE_PUT_EGG, {this, &HatchEggItem::OnPut});
    EventCenter::Listen(Events::HATCH_DEL_SYNTHESIZE_PUT_EGG, {this, &HatchEggItem::OnTakeOut});
}

void HatchEggItem::OnDisable() {
    Tween::PauseAll(GetNode());
    EventCenter::Ignore(Events::HATCH_SYNTHESIZE_PUT_EGG, {this, &HatchEggItem::OnPut});
    EventCenter::Ignore(Events::HATCH_DEL_SYNTHESIZE_PUT_EGG, {this, &HatchEggItem::OnTakeOut});
}

// The chosen list holds ids with the server offset added, so the offset is added before comparing.
// The same egg chosen three times counts as 3.
int HatchEggItem::Chosen() const {
    const auto& chosen = Model().synthesizeData.itemList;
    return static_cast<int>(std::ranges::count(chosen, _itemId + Hatch::kServerItemOffset));
}

// Expects the egg to be in the chosen list already when the event arrives. With three held and the
// third just added, the count equals Chosen(), so the cell locks and shows "0".
void HatchEggItem::OnPut(std::shared_ptr<BagItemInfo> entry) {
    if (!_info || !entry) return;
    const Hatch& hatch = Model();
    if (entry->itemId == _itemId) {
        if (_info->count == Chosen()) SetUsable(false);
        SetText(labNum, std::to_string(_info->count - Chosen()));
    } else if (hatch.tabType == Hatch::TabType::Synthesize && !hatch.synthesizeData.itemList.empty() &&
               star != hatch.synthesizeData.star) {
        // One synthesis takes eggs of a single star: once a star 2 egg is in, cells of any other
        // star are locked.
        SetUsable(false);
    }
}

void HatchEggItem::OnTakeOut(std::shared_ptr<BagItemInfo> entry) {
    if (!_info || !entry) return;
    const Hatch& hatch = Model();
    if (entry->itemId == _itemId) {
        // A remainder of exactly 1 means it was 0 before this egg came out, so the cell unlocks:
        // three held and two still chosen gives 1. This relies on the list being shortened before
        // the event.
        if (_info->count - Chosen() == 1) SetUsable(true);
        SetText(labNum, std::to_string(_info->count - Chosen()));
    } else if (hatch.tabType == Hatch::TabType::Synthesize && hatch.synthesizeData.itemList.empty() &&
               star != hatch.synthesizeData.star && star != kStarOfTableEgg) {
        // Once the last chosen egg is out, the other stars open again, except star 7. Cells of the
        // same star need nothing here, as OnPut did not lock them for their star.
        SetUsable(true);
    }
}

// The egg's details.

void HatchEggItemView::Describe(Class<HatchEggItemView>& c) {
    c.Base<WindowBase>()
        .Field("labNum", &HatchEggItemView::labNum)
        .Field("level", &HatchEggItemView::level)
        .Field("egg", &HatchEggItemView::egg)
        .Field("btnImg", &HatchEggItemView::btnImg)
        .Field("nodeDes", &HatchEggItemView::nodeDes)
        .Field("desItem", &HatchEggItemView::desItem)
        .Field("desLaber", &HatchEggItemView::desLaber)
        .Field("nameLaber", &HatchEggItemView::nameLaber)
        .Field("matureLaber", &HatchEggItemView::matureLaber)
        .Field("itemDes", &HatchEggItemView::itemDes)
        .Field("btnOk", &HatchEggItemView::btnOk)
        .Field("bg", &HatchEggItemView::bg)
        .Method("OnBtnOk", &HatchEggItemView::OnBtnOk)
        .Method("OnBtnClose", &HatchEggItemView::OnBtnClose);
}

// Five and six lines share 460, and so on in steps; anything above ten lines stays at 620.
float HatchEggItemView::HeightFor(int lines) {
    if (lines < 4) return 388;
    if (lines == 4) return 420;
    if (lines <= 6) return 460;
    if (lines <= 8) return 520;
    if (lines <= 10) return 580;
    return 620;
}

void HatchEggItemView::OnStart() { Model().eggItemView = true; }

// HatchItemDrag refuses to drag while this flag is set, so leaving it on would block every later
// drag.
void HatchEggItemView::OnDestroy() { Model().eggItemView = false; }

void HatchEggItemView::Init(const std::shared_ptr<BagItemInfo>& info, int itemId) {
    // Set here as well as in OnStart, so that drags are blocked from this call on, whichever of
    // the two runs first.
    Model().eggItemView = true;
    _info = info;
    _itemId = itemId;
    const auto item = Config::GetItem(itemId);
    if (!item) return;
    // The entry may be null for an egg that is not held. The view then shows "0" and hides the
    // button, but the odds and the text still appear.
    const bool held = info && info->count > 0;
    if (btnOk) btnOk->SetActive(held);
    SetText(labNum, held ? std::to_string(info->count) : "0");
    const int star = Model().StarOfItem(itemId);
    SetSprite(level, kAtlas, "hatch_star_" + std::to_string(star), true);
    const std::optional<MatureInfo> rule = Model().GetMatureInfo(star);
    // The number of lines filled in sets the height of the background, so the odds have to be
    // written first.
    const int lines = FillOdds(nodeDes, itemId);
    if (bg) bg->SetSize({326, HeightFor(lines)});
    SetText(itemDes, Config::Str(item->itemDesc));
    const int seconds = rule ? rule->cost_count : 0;
    // From 60 seconds up, only whole minutes are shown: 90 seconds read as 1 minute, 45 as 45
    // seconds. Without a rule for the star, the text says 0 seconds.
    SetText(matureLaber,
            Config::Str("孵化时间:") + (seconds >= kSecondsPerMinute
                                            ? std::to_string(seconds / kSecondsPerMinute) + Config::Str("分钟")
                                            : std::to_string(seconds) + Config::Str("秒")));
    SetText(nameLaber, Config::Str(item->itemName));
    SetSprite(egg, kIcons, item->icon);
    if (Model().tabType == Hatch::TabType::Hatch)
        SetSprite(btnImg, kAtlas, "hatch_put_in");
    else if (Model().tabType == Hatch::TabType::Synthesize)
        SetSprite(btnImg, kAtlas, "hatch_compose");
}

void HatchEggItemView::OnBtnOk() {
    Hatch& hatch = Model();
    if (hatch.tabType == Hatch::TabType::Hatch) {
        // A position of 0 means that no pit is free, and then no request is sent.
        const int position = hatch.GetFreeEggHitPos();
        if (position == 0) {
            MessageTip::Inst()->Show(Config::Str("孵化位已满，放入失败。"), kTipSeconds);
        } else {
            hatch.curPitPosition = position;
            // The request takes the server's id, which is the item id plus the offset, as in
            // OnEndDrag.
            NetSender::GetStartHatch(position, _itemId + Hatch::kServerItemOffset, false);
        }
    } else if (hatch.tabType == Hatch::TabType::Synthesize) {
        EventCenter::Trigger(Events::HATCH_CLICK_TO_PUT_EGG, _info);
    }
    CloseWindow();
    EventCenter::Trigger(Events::HATCH_GUIDE_CLICK2);
}

void HatchEggItemView::OnBtnClose() { CloseWindow(); }

// Dragging an egg.

void HatchItemDrag::Describe(Class<HatchItemDrag>& c) {
    c.Field("eggItem", &HatchItemDrag::eggItem).OptionalField("scrollView", &HatchItemDrag::scrollView);
}

void HatchItemDrag::OnStart() {
    if (!scrollView) scrollView = GetNode()->GetInParent<ScrollView>();
}

void HatchItemDrag::OnBeginDrag(const PointerEvent& event) {
    if (Model().eggItemView || !eggItem || !eggItem->egg) return;
    // Clears away a copy left by a drag whose end did not arrive, so that no more than one copy is
    // held at a time.
    Destroy(std::exchange(eggCopy, {}));
    // The copy hangs on the popup canvas and not in the list, so it can follow the pointer out to
    // a pit or a slot.
    eggCopy = eggItem->egg->GetNode()->Clone(UIPopup::inst()->canvas);
    eggCopy->SetName("hatch_drag_egg");
    eggCopy->GetOrAdd<SortingNode>();
    if (const Ref<Image> image = eggCopy->Get<Image>()) {
        image->SetNativeSize();
        image->raycastTarget = false;
    }
    // Neither the copy nor its children may take the pointer; otherwise the hit test in OnEndDrag
    // could find the copy instead of what lies under it.
    for (const Ref<Graphic>& graphic : eggCopy->GetAllInChildren<Graphic>(Search::All)) graphic->raycastTarget = false;
    if (const Ref<Button> button = eggCopy->Get<Button>()) DestroyComponentImmediate(button);
    eggCopy->SetLocalPosition(Position::Screen2UI(event.position));
    // The list receives the same begin, move and end events as the copy, so it can still scroll
    // from a touch that starts on an egg.
    if (scrollView) scrollView->OnBeginDrag(event);
    EventCenter::Trigger(Events::HATCH_ON_DRAG_BEGIN);
}

void HatchItemDrag::OnDrag(const PointerEvent& event) {
    if (Model().eggItemView) return;
    if (scrollView) scrollView->OnDrag(event);
    if (eggCopy) eggCopy->SetLocalPosition(Position::Screen2UI(event.position));
}

void HatchItemDrag::OnEndDrag(const PointerEvent& event) {
    // No copy means that the drag was refused at its start, so there is nothing to drop.
    if (Model().eggItemView || !eggCopy) return;
    if (scrollView) scrollView->OnEndDrag(event);
    Destroy(std::exchange(eggCopy, {}));
    EventCenter::Trigger(Events::HATCH_ON_DRAG_END);
    const Ref<Node> under = Pointer::Hit(event.position);
    if (!under || !eggItem) return;
    // Outside the hatch tab an egg drops only onto a "btnEgg" node whose slot is empty, and the
    // cell must hold an entry. Anything else ends the drag without effect.
    if (Model().tabType != Hatch::TabType::Hatch) {
        if (under->Name() != "btnEgg") return;
        const Ref<HatchSynthesBigEgg> slot = under->GetInParent<HatchSynthesBigEgg>();
        if (slot && slot->isEmpty && eggItem->_info) slot->SetEggData(eggItem->_info);
        return;
    }
    if (under->Name() != "hatch_pit_base") return;
    const Ref<HatchPositionItem> pit = under->GetInParent<HatchPositionItem>();
    // The pit must be unlocked, which means it has a record, and free, which means eggId 0. A drop
    // on a locked or occupied pit sends nothing.
    if (!pit || !pit->Pit() || pit->Pit()->eggId != 0) return;
    NetSender::GetStartHatch(pit->Pit()->pos, eggItem->_itemId + Hatch::kServerItemOffset, false);
}

// The bag's eggs.

void HatchSelectEgg::Describe(Class<HatchSelectEgg>& c) {
    c.Base<WindowBase>()
        .Field("content_egg", &HatchSelectEgg::content_egg)
        .Field("eggPrefab", &HatchSelectEgg::eggPrefab)
        .Method("OnBtnClose", &HatchSelectEgg::OnBtnClose);
}

// The cells are built once, when the window starts; this class does not rebuild them while it
// stays open.
void HatchSelectEgg::OnStart() {
    const auto& eggs = Model().eggItems;
    BuildCells(content_egg, static_cast<int>(eggs.size()), [&](const Ref<Node>& row, int i) {
        if (const Ref<HatchEggItem> cell = row->Get<HatchEggItem>()) cell->SetData(eggs[i]);
    });
}

void HatchSelectEgg::OnEnable() { EventCenter::Listen(Events::HATCH_ON_CLICK_EGG, {this, &HatchSelectEgg::OnChosen}); }

void HatchSelectEgg::OnDisable() { EventCenter::Ignore(Events::HATCH_ON_CLICK_EGG, {this, &HatchSelectEgg::OnChosen}); }

// Only closes the window. The entry is ignored here and left to the other listeners of the same
// event.
void HatchSelectEgg::OnChosen(std::shared_ptr<BagItemInfo>) { CloseWindow(); }

void HatchSelectEgg::OnBtnClose() { CloseWindow(); }

// Facing the camera.

void HatchForwardCarema::Describe(Class<HatchForwardCarema>& c) {
    c.OptionalField("_mainCamera", &HatchForwardCarema::_mainCamera);
}

void HatchForwardCarema::OnStart() {
    // The search by tag runs once, and only when the layout has not already given a camera.
    if (!_mainCamera) _mainCamera = Scene::FindWithTag("MainCamera");
}

void HatchForwardCarema::OnUpdate() {
    if (!_mainCamera) return;
    const Vec3 turn = _mainCamera->WorldEuler();
    // Only the turn about y is copied: a camera at (30, 45, 0) turns the node to (0, 45, 0), so it
    // does not tilt with the camera. Run each frame, this also overrides any other rotation given
    // to the node.
    GetNode()->SetWorldEuler({0, turn.y, 0});
}

}  // namespace Fish
