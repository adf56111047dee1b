/*
 * Opens, hides, restacks and closes a window, and keeps its places in the back key, the popup
 * stack and the shared list of backdrops in step. The constructor ties `Open` to the node's
 * creation and both releases to its destruction, so closing needs only to destroy the node. `Open`
 * and `Restack` take their places through `Enter`, which appends; a window already entered must
 * first give up its old ones.
 */
#include "plugin/core/ui/window_base.h"

#include "engine/ui/image.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/ui/sorting_node.h"
#include "plugin/core/ui/ui_popup.h"

namespace Fish {
namespace {

constexpr Color kBackdrop = Color::Bytes(0, 0, 0, 240);

/// The backdrops of the open windows, oldest first. Only the newest darkens the screen, so that a window over a window
/// does not sink the game into black; each still takes the touches beneath it.
std::vector<Ref<Graphic>> backdrops;

// To be run after each change to the list. Dead entries go first, so that `back()` is a graphic
// that still exists: of A, B and a destroyed C, B turns dark and A clear.
void DarkenOnlyTheNewest() {
    std::erase_if(backdrops, [](const Ref<Graphic>& backdrop) { return !backdrop; });
    for (const Ref<Graphic>& backdrop : backdrops)
        backdrop->color = backdrop == backdrops.back() ? kBackdrop : Color::Bytes(0, 0, 0, 0);
}

// From a fifth of its size to 110% in 0.13 s, then back to 100% in 0.17 s: `OnShown` comes about
// 0.3 s after opening.
constexpr float kStartScale = 0.2f;
constexpr float kOvershoot = 1.1f;
constexpr float kGrowSeconds = 4 / 30.f;
constexpr float kSettleSeconds = 5 / 30.f;

}  // namespace

void WindowBase::Describe(Class<WindowBase>& c) {
    c.OptionalField("anchor", &WindowBase::anchor)
        .Method("CloseWindow", &WindowBase::CloseWindow)
        .Method("DelBackKey", &WindowBase::DelBackKey);
}

WindowBase::WindowBase() {
    Always(Hook::Create, &WindowBase::Open);
    Always(Hook::Destroy, &WindowBase::DelBackKey);
    Always(Hook::Destroy, &WindowBase::ReleaseBackdrop);
}

void WindowBase::Open() {
    const Ref<Node>& window = GetNode();
    Enter();
    if (!anchor) anchor = window->Find("anchor");
    if (anchor) PopIn();
    if (!Get<SortingNode>()) window->Add<SortingNode>()->needTouch = true;
    Audio::PlayEffect("window_show");
}

void WindowBase::Withdraw() {
    DelBackKey();
    ReleaseBackdrop();
    // A pop-in cut short here doesn't reach its last step, so `OnShown` isn't called for a window
    // already hidden.
    if (anchor) StopAllActions(anchor);
    if (const Ref<UIPopupProperty> popup = Get<UIPopupProperty>()) UIPopup::Withdraw(popup);
    GetNode()->SetActive(false);
}

void WindowBase::Reopen() {
    GetNode()->SetActive(true);
    Open();
    if (const Ref<UIPopupProperty> popup = Get<UIPopupProperty>()) UIPopup::Restore(popup);
}

// Into the back key and, with its backdrop, among the windows that darken the screen, as the newest of both.
void WindowBase::Enter() {
    BackKey::RegisterBackKey({this, &WindowBase::CloseWindow});
    if (const Ref<Node> mask = GetNode()->Find("mask"); mask && mask->Get<Graphic>()) {
        backdrop_ = mask->Get<Graphic>();
        backdrops.push_back(backdrop_);
        DarkenOnlyTheNewest();
    }
}

void WindowBase::Restack() {
    // Leaving before entering keeps one entry for each window: of the backdrops A, B, C,
    // restacking A gives B, C, A.
    DelBackKey();
    ReleaseBackdrop();
    Enter();
    if (const Ref<UIPopupProperty> popup = Get<UIPopupProperty>()) {
        UIPopup::Withdraw(popup);
        UIPopup::Restore(popup);
    }
}

void WindowBase::PopIn() {
    anchor->SetLocalScale(Vec3::All(kStartScale));
    RunAction(anchor,
              GAction::Sequence(GAction::ScaleTo(kGrowSeconds, kOvershoot, kOvershoot, 1)->Ease(EaseType::QuadOut),
                                GAction::ScaleTo(kSettleSeconds, 1, 1, 1)->Ease(EaseType::QuadIn),
                                GAction::CallFunc({this, &WindowBase::OnShown})));
}

void WindowBase::CloseWindow() {
    Destroy(GetNode());
    Audio::PlayEffect("window_hide");
}

// May run twice for one window, withdrawn and later destroyed; the second time there is nothing
// left to erase.
void WindowBase::ReleaseBackdrop() {
    if (!backdrop_) return;
    std::erase(backdrops, backdrop_);
    DarkenOnlyTheNewest();
}

void WindowBase::DelBackKey() { BackKey::DelBackKey({this, &WindowBase::CloseWindow}); }

}  // namespace Fish
