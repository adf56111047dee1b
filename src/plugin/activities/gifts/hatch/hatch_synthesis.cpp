/*
 * Runs the synthesis of two eggs, from filling the slots to showing the outcome. An egg picked in
 * the list arrives as an event and goes into a free slot, which records it in the model's
 * synthesizeData and raises an event of its own; the tab answers by working out the price and the
 * look of the button. A press sends the two recorded ids, and the reply event clears the record,
 * plays an effect and opens the result window. The slots and synthesizeData describe the same
 * choice, so they have to be filled and emptied together. The quick fold-out stands apart from
 * this path: it reads the model's quickMap and announces the chosen target star by an event.
 */
#include "plugin/activities/gifts/hatch/hatch_synthesis.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/hatch/hatch_parts.h"
#include "plugin/activities/gifts/hatch/hatch_window.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/hatch_requests.h"
#include "plugin/shop/bag/bag.h"

namespace Fish {
namespace {

using namespace HatchParts;

constexpr int kPair = 2;
// Stars from here up are not offered as a source by the quick synthesis, so the highest target is
// 7.
constexpr int kTopStar = 7;
// How long ShowResult leaves the effect running before it empties the slots and opens the result
// window.
constexpr float kEffectSeconds = 1;

void SetGrayTree(const Ref<Node>& node, bool gray) {
    if (!node) return;
    for (const Ref<Graphic>& graphic : node->GetAllInChildren<Graphic>(Search::All))
        gray ? Utils::SetGray(graphic) : Utils::SetNormal(graphic);
}

}  // namespace

void HatchSynthesize::Describe(Class<HatchSynthesize>& c) {
    c.Field("list_egg", &HatchSynthesize::list_egg)
        .Field("content_egg", &HatchSynthesize::content_egg)
        .Field("eggPrefab", &HatchSynthesize::eggPrefab)
        .OptionalField("btnStop", &HatchSynthesize::btnStop)
        .Field("needDiamond", &HatchSynthesize::needDiamond)
        .Field("left", &HatchSynthesize::left)
        .Field("right", &HatchSynthesize::right)
        .Field("btnSynthes", &HatchSynthesize::btnSynthes)
        .Field("synthesizeEffect", &HatchSynthesize::synthesizeEffect)
        .Field("normalSynthesEffect", &HatchSynthesize::normalSynthesEffect)
        .OptionalField("emptyTip", &HatchSynthesize::emptyTip)
        .Field("consume", &HatchSynthesize::consume)
        .Method("OnBtnSynthes", &HatchSynthesize::OnBtnSynthes);
}

// Usable is a matter of colour here: the button stays interactable while gray, so a press still
// reaches OnBtnSynthes, which has to check the number of eggs itself.
void HatchSynthesize::SetButtonUsable(bool usable) {
    SetGrayTree(btnSynthes, !usable);
    if (const Ref<Button> button = btnSynthes ? btnSynthes->Get<Button>() : Ref<Button>{}) button->interactable = true;
}

// Each opening starts from nothing chosen: the model's list and both slots are emptied together,
// and isSynthes is reset so that a request left open by an earlier visit does not block the
// button.
void HatchSynthesize::OnEnable() {
    Model().tabType = Hatch::TabType::Synthesize;
    SetButtonUsable(false);
    Model().synthesizeData.ClearData();
    if (left) left->InitEgg();
    if (right) right->InitEgg();
    if (consume) consume->SetActive(false);
    BuildEggs();
    if (btnSynthes) btnSynthes->SetActive(true);
    isSynthes = false;
    EventCenter::Listen(Events::HATCH_ON_CLICK_EGG, {this, &HatchSynthesize::PutEgg});
    EventCenter::Listen(Events::HATCH_CLICK_TO_PUT_EGG, {this, &HatchSynthesize::PutEgg});
    EventCenter::Listen(Events::HATCH_SYNTHESIZE_PUT_EGG, {this, &HatchSynthesize::RefreshPrice});
    EventCenter::Listen(Events::HATCH_DEL_SYNTHESIZE_PUT_EGG, {this, &HatchSynthesize::RefreshPrice});
    EventCenter::Listen(Events::HATCH_SYNTHESIZE_SUCCESS, {this, &HatchSynthesize::OnResult});
    EventCenter::Listen(Events::HATCH_SYNTHESIZE_REFUSED, {this, &HatchSynthesize::OnRefused});
}

// Each Listen of OnEnable needs its Ignore here. Stopping the routines also ends a ShowResult that
// is still waiting, in which case its result window does not open; the next OnEnable empties the
// slots instead.
void HatchSynthesize::OnDisable() {
    if (synthesizeEffect) synthesizeEffect->SetActive(false);
    if (consume) consume->SetActive(false);
    StopAllRoutines();
    EventCenter::Ignore(Events::HATCH_ON_CLICK_EGG, {this, &HatchSynthesize::PutEgg});
    EventCenter::Ignore(Events::HATCH_CLICK_TO_PUT_EGG, {this, &HatchSynthesize::PutEgg});
    EventCenter::Ignore(Events::HATCH_SYNTHESIZE_PUT_EGG, {this, &HatchSynthesize::RefreshPrice});
    EventCenter::Ignore(Events::HATCH_DEL_SYNTHESIZE_PUT_EGG, {this, &HatchSynthesize::RefreshPrice});
    EventCenter::Ignore(Events::HATCH_SYNTHESIZE_SUCCESS, {this, &HatchSynthesize::OnResult});
    EventCenter::Ignore(Events::HATCH_SYNTHESIZE_REFUSED, {this, &HatchSynthesize::OnRefused});
}

void HatchSynthesize::BuildEggs() {
    // The first cell is brought back to its normal colour and made clickable before the rows are
    // built, so that a gray state left on it does not carry over into the new list.
    if (content_egg && content_egg->ChildCount() > 0) {
        const Ref<Node> cell = content_egg->Child(0);
        if (const Ref<HatchEggItem> item = cell->Get<HatchEggItem>(); item && item->egg)
            Utils::SetNormal(item->egg, true);
        if (const Ref<Button> button = cell->Get<Button>()) button->interactable = true;
    }
    const std::vector<int>& eggs = Model().eggLists;
    BuildCells(content_egg, static_cast<int>(eggs.size()), [&](const Ref<Node>& row, int i) {
        if (const Ref<HatchEggItem> cell = row->Get<HatchEggItem>()) cell->SetData(eggs[i]);
    });
}

// Fills the left slot first, then the right. With both taken the entry is ignored, so a slot has
// to be emptied before another egg can go in.
void HatchSynthesize::PutEgg(std::shared_ptr<BagItemInfo> entry) {
    if (!entry) return;
    if (left && left->isEmpty)
        left->SetEggData(entry);
    else if (right && right->isEmpty)
        right->SetEggData(entry);
}

// Serves both the put and the remove event and ignores the entry it is given, since it counts what
// synthesizeData holds at that moment. With fewer than two eggs it grays the button, hides the
// price and leaves costDiamond as it was; with two it looks up the cost by star, taking 0 when
// there is no rule.
void HatchSynthesize::RefreshPrice(std::shared_ptr<BagItemInfo>) {
    const Hatch::SynthesizeData& chosen = Model().synthesizeData;
    const bool ready = static_cast<int>(chosen.itemList.size()) == kPair;
    SetButtonUsable(ready);
    if (consume) consume->SetActive(ready);
    if (!ready) return;
    const auto rule = Model().GetMatureInfo(chosen.star);
    costDiamond = rule ? rule->synthesize_cost : 0;
    if (needDiamond) needDiamond->text = std::to_string(costDiamond);
}

void HatchSynthesize::OnBtnSynthes() {
    const Hatch::SynthesizeData& chosen = Model().synthesizeData;
    if (static_cast<int>(chosen.itemList.size()) < kPair) return;
    if (HandlerPlayerProperty::inst()->diamond < costDiamond) return MessageBox::Inst()->Show(Config::Str("钻石不足"));
    // One request at a time: the flag set below holds off further presses until OnResult or
    // OnRefused clears it, or the tab is enabled again.
    if (isSynthes) return;
    if (synthesizeEffect) synthesizeEffect->SetActive(false);
    // These ids already carry kServerItemOffset, which SetEggData added when it recorded them.
    NetSender::GetHatchEggSynthesize(chosen.itemList[0], chosen.itemList[1]);
    isSynthes = true;
}

// A failed synthesis costs the same diamonds as a successful one. The record is cleared at once,
// while the slots keep showing their eggs until ShowResult empties them after the effect.
// costDiamond is not touched by ClearData and still holds the price of this pair.
void HatchSynthesize::OnResult(bool success, int eggId) {
    SetButtonUsable(false);
    if (consume) consume->SetActive(false);
    isSynthes = false;
    HandlerPlayerProperty::inst()->SubtractDiamond(costDiamond);
    Model().synthesizeData.ClearData();
    StartRoutine(ShowResult(success, eggId));
}

// A refusal changes nothing on the server: the eggs stay where they are and the button can be pressed again.
void HatchSynthesize::OnRefused() {
    isSynthes = false;
    // The pair is still in synthesizeData, so this gives the button its colour back and shows the
    // price again.
    RefreshPrice(nullptr);
    MessageTip::Inst()->Show(Config::Str("string_hatch_synth_refused"), 2);
}

Routine HatchSynthesize::ShowResult(bool success, int eggId) {
    if (normalSynthesEffect) normalSynthesEffect->SetActive(true);
    Audio::PlayEffect(success ? "activity_hatch_synth_success" : "activity_hatch_synth_fail");
    co_await Seconds(kEffectSeconds);
    if (left) left->InitEgg();
    if (right) right->InitEgg();
    if (synthesizeEffect) synthesizeEffect->SetActive(false);
    if (normalSynthesEffect) normalSynthesEffect->SetActive(false);
    if (const auto result = UIPopup::Load<HatchSynthesizeResult>(kBundle, "hatch_synthes", false))
        result->SetData(success, eggId);
    // The cells are built anew from the model's eggLists once the slots are empty.
    BuildEggs();
}

// A slot.

void HatchSynthesBigEgg::Describe(Class<HatchSynthesBigEgg>& c) {
    c.Field("eggImg", &HatchSynthesBigEgg::eggImg)
        .Field("stars", &HatchSynthesBigEgg::stars)
        .Field("empty_node", &HatchSynthesBigEgg::empty_node)
        .Field("dargTipEffect", &HatchSynthesBigEgg::dargTipEffect)
        .Method("OnClick", &HatchSynthesBigEgg::OnClick);
}

void HatchSynthesBigEgg::OnCreate() { InitEgg(); }

// Despite its name, empty_node is hidden while the slot is empty and shown once it holds an egg.
// All stars are switched on here because SetEggData only switches some off.
void HatchSynthesBigEgg::InitEgg() {
    if (empty_node) empty_node->SetActive(false);
    isEmpty = true;
    _itemInfo = nullptr;
    for (const Ref<Node>& star : stars)
        if (star) star->SetActive(true);
}

void HatchSynthesBigEgg::SetEggData(const std::shared_ptr<BagItemInfo>& info) {
    if (!info) return;
    const auto item = Config::GetItem(info->itemId);
    if (item && eggImg) {
        if (auto sprite = Asset::LoadSprite(kIcons, item->bigIcon)) eggImg->sprite = std::move(sprite);
    }
    if (empty_node) empty_node->SetActive(true);
    isEmpty = false;
    _itemInfo = info;
    const int star = Model().StarOfItem(info->itemId);
    // Hides the stars above the egg's own from the end down: with 7 nodes and star 3, indices 6 to
    // 3 go off and 0 to 2 stay lit.
    for (int i = static_cast<int>(stars.size()) - 1; i >= star; --i)
        if (stars[i]) stars[i]->SetActive(false);
    const int innerId = Config::GetEggInnerId(info->itemId);
    if (innerId == 0) Log::Warning("Hatch: item {0} is no egg of the table", info->itemId);
    Hatch::AddEggEffect(eggImg ? eggImg->GetNode() : Ref<Node>{}, innerId);
    // The record has to be updated before the event goes out, because RefreshPrice counts its
    // entries to decide whether the pair is complete.
    Model().synthesizeData.AddItem(info->itemId + Hatch::kServerItemOffset, star);
    EventCenter::Trigger(Events::HATCH_SYNTHESIZE_PUT_EGG, info);
}

void HatchSynthesBigEgg::OnClick() {
    if (isEmpty || !_itemInfo) return;
    // A pointer of its own keeps the entry at hand for the event, whatever happens to _itemInfo,
    // which InitEgg resets.
    const std::shared_ptr<BagItemInfo> info = _itemInfo;
    // The id must be shifted by the same offset as in SetEggData to match the recorded one.
    // Removal comes before the event, so RefreshPrice finds the pair broken and grays the button.
    Model().synthesizeData.DelItem(info->itemId + Hatch::kServerItemOffset);
    isEmpty = true;
    EventCenter::Trigger(Events::HATCH_DEL_SYNTHESIZE_PUT_EGG, info);
    InitEgg();
}

void HatchSynthesBigEgg::OnEnable() {
    EventCenter::Listen(Events::HATCH_ON_DRAG_BEGIN, {this, &HatchSynthesBigEgg::OnDragBegin});
    EventCenter::Listen(Events::HATCH_ON_DRAG_END, {this, &HatchSynthesBigEgg::OnDragEnd});
}

void HatchSynthesBigEgg::OnDisable() {
    EventCenter::Ignore(Events::HATCH_ON_DRAG_BEGIN, {this, &HatchSynthesBigEgg::OnDragBegin});
    EventCenter::Ignore(Events::HATCH_ON_DRAG_END, {this, &HatchSynthesBigEgg::OnDragEnd});
}

// The hint appears only on a slot that can still take an egg, and not while the model has an
// eggItemView set.
void HatchSynthesBigEgg::OnDragBegin() {
    if (dargTipEffect && isEmpty && !Model().eggItemView) dargTipEffect->SetActive(true);
}

// Hides the hint without looking at isEmpty, since the slot may have been filled during the drag.
void HatchSynthesBigEgg::OnDragEnd() {
    if (dargTipEffect) dargTipEffect->SetActive(false);
}

// The quick synthesis.

void HatchQuickSynthesize::Describe(Class<HatchQuickSynthesize>& c) {
    c.Field("btnPrefab", &HatchQuickSynthesize::btnPrefab)
        .Field("tParent", &HatchQuickSynthesize::tParent)
        .Method("OnBtnQuick", &HatchQuickSynthesize::OnBtnQuick)
        .Method("OnBtnTarget", &HatchQuickSynthesize::OnBtnTarget);
}

// isFold is true while the buttons are put away. On unfolding, CheckQuickSynthesize has to run
// before BuildButtons goes through quickMap.
void HatchQuickSynthesize::OnBtnQuick() {
    if (isFold) {
        isFold = false;
        RemoveButtons();
        Model().CheckQuickSynthesize();
        BuildButtons();
    } else {
        isFold = true;
        RemoveButtons();
    }
}

// btnPrefab is hidden rather than destroyed, because BuildButtons uses it as the first button and
// clones the others from it.
void HatchQuickSynthesize::RemoveButtons() {
    if (!tParent) return;
    for (const Ref<Node>& child : tParent->Children()) {
        if (child == btnPrefab)
            child->SetActive(false);
        else
            DestroyImmediate(child);
    }
}

void HatchQuickSynthesize::BuildButtons() {
    if (!btnPrefab || !tParent) return;
    bool first = true;
    for (const auto& [star, count] : Model().quickMap) {
        // A star needs two eggs and a higher star to go to. Star 3 with 2 eggs gives the button
        // quick_4 with the sprite hatch_batch_4star; star 3 with 1 egg, or star 7 with any number,
        // gives none.
        if (star > kTopStar - 1 || count < kPair) continue;
        const int target = star + 1;
        const Ref<Node> button = first ? btnPrefab : btnPrefab->Clone(tParent);
        first = false;
        button->SetName(Format("quick_{0}", target));
        button->SetActive(true);
        if (const Ref<Node> image = button->Find("Image")) {
            if (const Ref<Image> picture = image->Get<Image>()) {
                if (auto sprite = Asset::LoadSprite(kAtlas, Format("hatch_batch_{0}star", target)))
                    picture->sprite = std::move(sprite);
            }
        }
        if (const Ref<Button> click = button->Get<Button>()) {
            // btnPrefab is used again at each unfolding, so its former handler must go, or one
            // press would also report an earlier target.
            click->onClick.Clear();
            click->onClick.Add({this, [this, target] { OnBtnTarget(target); }});
        }
    }
}

// Folds up before it raises the event, so a second press is ignored. targetStar is passed by value
// and stays valid after RemoveButtons has destroyed the pressed button.
void HatchQuickSynthesize::OnBtnTarget(int targetStar) {
    if (isFold) return;
    isFold = true;
    RemoveButtons();
    EventCenter::Trigger(Events::HATCH_START_QUICK_SYNTHESIZE, targetStar);
}

// The result.

void HatchSynthesizeResult::Describe(Class<HatchSynthesizeResult>& c) {
    c.Base<WindowBase>()
        .Field("ani", &HatchSynthesizeResult::ani)
        .Field("starList", &HatchSynthesizeResult::starList)
        .Field("particleList", &HatchSynthesizeResult::particleList)
        .Field("egg", &HatchSynthesizeResult::egg)
        .Field("title", &HatchSynthesizeResult::title)
        .Method("OnBtnClose", &HatchSynthesizeResult::OnBtnClose);
}

// The star comes from dividing the egg id by kEggsPerStar. On success all stars go dark and
// LightStars lights them one after another; on failure the first `star` of them show at once. An
// id without an item is logged and leaves only the egg picture and its effect unset, as title,
// animation and stars are handled before.
void HatchSynthesizeResult::SetData(bool success, int eggId) {
    const int star = eggId / Hatch::kEggsPerStar;
    if (success) {
        if (title) {
            if (auto sprite = Asset::LoadSprite(kAtlas, "hatch_success")) {
                title->sprite = std::move(sprite);
                title->SetNativeSize();
            }
        }
        if (ani) ani->Play("hatch_synthes_chenggong");
        for (const Ref<Node>& image : starList)
            if (image) image->SetActive(false);
        StartRoutine(LightStars(star));
    } else {
        if (ani) ani->Play("hatch_synthes_shibai");
        for (int i = 0; i < static_cast<int>(starList.size()); ++i)
            if (starList[i]) starList[i]->SetActive(i < star);
    }
    const auto item = Config::GetItem(Config::GetConfigEggId(eggId));
    if (!item) {
        Log::Warning("Hatch: egg {0} has no item", eggId);
        return;
    }
    if (egg) {
        if (auto sprite = Asset::LoadSprite(kIcons, item->bigIcon)) egg->sprite = std::move(sprite);
        Hatch::AddEggEffect(egg->GetNode(), eggId);
    }
}

// Particles and stars run side by side on their own clocks. The first loop does not wait: it gives
// each particle its own delay, so for 3 stars they appear at 0, 0.2 and 0.4 s and hide 2 s later.
// The second loop suspends between stars, lighting them at about 0, 0.25 and 0.5 s, each with its
// sound. Each loop also stops at the end of its own list, so a count above the number of nodes
// does no harm.
Routine HatchSynthesizeResult::LightStars(int count) {
    constexpr float kStarStep = 0.25f, kParticleStep = 0.2f, kParticleLife = 2;
    for (int i = 0; i < count && i < static_cast<int>(particleList.size()); ++i) {
        if (const Ref<Node> particle = particleList[i]) {
            RunAction(particle, GAction::Sequence(GAction::DelayTime(i * kParticleStep), GAction::Show(),
                                                  GAction::DelayTime(kParticleLife), GAction::Hide()));
        }
    }
    for (int i = 0; i < count && i < static_cast<int>(starList.size()); ++i) {
        if (i > 0) co_await Seconds(kStarStep);
        if (starList[i]) starList[i]->SetActive(true);
        Audio::PlayEffect("activity_hatch_star_level");
    }
}

void HatchSynthesizeResult::OnBtnClose() { CloseWindow(); }

}  // namespace Fish
