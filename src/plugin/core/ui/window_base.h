#pragma once

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/graphic.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The base of every window. A new one darkens its child "mask", pops its child "anchor" in with a sound, and closes on
/// the back key. Open it with `UIPopup::Load`, and build its template on ui_base/popup_window.
///
/// All of the lifecycle hooks are free for the derived window.
class WindowBase : public Component {
public:
    static void Describe(Class<WindowBase>& c);
    WindowBase();

    /// With the closing sound; `Destroy(GetNode())` closes without.
    void CloseWindow();
    /// For a window that the back key must not close.
    void DelBackKey();

    /// The part that pops in.
    Ref<Node> anchor;

protected:
    /// The pop-in has finished. Never called for a window without an anchor.
    virtual void OnShown() {}
    /// For a window that its class keeps to use again: hides it, out of the back key and the stack of popups.
    void Withdraw();
    /// Opens a withdrawn window again as though it had just been loaded: it pops in on top of its kind.
    void Reopen();
    /// Stacks an open window again as though it had just been loaded, without popping in: for one that takes another
    /// window's place where it lies hidden beneath others.
    void Restack();

private:
    void Open();
    void Enter();
    void PopIn();
    void ReleaseBackdrop();

    Ref<Graphic> backdrop_;
};

}  // namespace Fish
