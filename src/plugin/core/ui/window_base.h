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

private:
    void Open();
    void PopIn();
    void ReleaseBackdrop();

    Ref<Graphic> backdrop_;
};

}  // namespace Fish
