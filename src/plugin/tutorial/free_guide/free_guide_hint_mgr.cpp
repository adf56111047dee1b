/*
 * Decides which of several requested pointing hands is on screen. The two static senders turn a
 * request into an event, so callers need no pointer to the component. OnShow and OnHide record the
 * wish in _hints and raise _isDirty; the next OnUpdate drops lost hands and activates one kind.
 * Several requests between two updates therefore cost one pass.
 */
#include "plugin/tutorial/free_guide/free_guide_hint_mgr.h"

#include "engine/scene/registry.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"

namespace Fish {

void FreeGuideHintMgr::Describe(Class<FreeGuideHintMgr>& c) { c.RuntimeField("_isDirty", &FreeGuideHintMgr::_isDirty); }

void FreeGuideHintMgr::SendShowFreeGuideHintEvent(EFreeGuideHintType type, const Ref<Node>& parent, Vec3 worldPosition,
                                                  float scale, float angle) {
    // The type travels as an int and OnShow casts it back. The arguments must keep the order and
    // types of OnShow's parameters.
    EventCenter::Trigger(Events::EVT_SHOW_FREE_GUIDE_HINT, static_cast<int>(type), parent, worldPosition, scale, angle);
}

void FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType type) {
    EventCenter::Trigger(Events::EVT_HIDE_FREE_GUIDE_HINT, static_cast<int>(type));
}

void FreeGuideHintMgr::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOW_FREE_GUIDE_HINT, {this, &FreeGuideHintMgr::OnShow});
    EventCenter::Listen(Events::EVT_HIDE_FREE_GUIDE_HINT, {this, &FreeGuideHintMgr::OnHide});
}

void FreeGuideHintMgr::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOW_FREE_GUIDE_HINT, {this, &FreeGuideHintMgr::OnShow});
    EventCenter::Ignore(Events::EVT_HIDE_FREE_GUIDE_HINT, {this, &FreeGuideHintMgr::OnHide});
}

FreeGuideHintMgr::HintWrapper* FreeGuideHintMgr::Find(EFreeGuideHintType type) {
    const auto found = std::ranges::find(_hints, type, &HintWrapper::HintType);
    return found == _hints.end() ? nullptr : &*found;
}

// A second show of a kind keeps its hand where it was first put.
void FreeGuideHintMgr::OnShow(int type, Ref<Node> parent, Vec3 worldPosition, float scale, float angle) {
    const auto kind = static_cast<EFreeGuideHintType>(type);
    HintWrapper* hint = Find(kind);
    if (!hint) {
        const Ref<Node> hand = Asset::LoadPrefab(parent, "ui_guide", "guide_suoding");
        if (hand) {
            hand->SetLocalScale({scale, scale, scale});
            hand->SetLocalEuler({0, 0, angle});
            hand->SetWorldPosition(worldPosition);
            // The hint only plays the hand's animation: the tutorial's pointing behaviour stays off.
            if (const Ref<Component> pointing = hand->GetByName("GuideHand")) pointing->SetEnabled(false);
            // The hand starts inactive because OnUpdate alone decides whether this kind outranks
            // the others.
            hand->SetActive(false);
        }
        // A failed load is stored too, with a null Go. OnUpdate erases that entry, so a later show
        // of the same kind tries the prefab again.
        hint = &_hints.emplace_back(HintWrapper{kind, hand, false});
    }
    hint->Visible = true;
    _isDirty = true;
}

void FreeGuideHintMgr::OnHide(int type) {
    HintWrapper* hint = Find(static_cast<EFreeGuideHintType>(type));
    if (!hint) return;
    hint->Visible = false;
    _isDirty = true;
}

void FreeGuideHintMgr::OnUpdate() {
    if (!_isDirty) return;
    _isDirty = false;
    // A hand that went with the node it was shown on is forgotten.
    std::erase_if(_hints, [](const HintWrapper& hint) { return !hint.Go; });
    const HintWrapper* chosen = nullptr;
    for (const HintWrapper& hint : _hints) {
        // The larger enum value wins: with kinds 1 and 3 both visible, 3 is chosen, and 1 returns
        // once 3 is hidden.
        if (hint.Visible && (!chosen || hint.HintType > chosen->HintType)) chosen = &hint;
    }
    // With nothing visible, chosen is null and all hands go inactive. Go can be used unchecked
    // because the null ones were erased above.
    for (const HintWrapper& hint : _hints) hint.Go->SetActive(chosen && hint.HintType == chosen->HintType);
}

}  // namespace Fish

namespace Fish {
void RegisterFreeGuide() { Register<FreeGuideMgr, FreeGuideScreenMask, FreeGuideHintMgr>(); }
}  // namespace Fish
