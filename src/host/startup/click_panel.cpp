/*
 * Places the ripple under the touch, lets it grow and fade together, then closes the panel.
 */
#include "host/startup/click_panel.h"

#include "engine/anim/tween.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "host/resources/ui/ui_manager.h"

namespace Host {

namespace {
constexpr float kSpreadSeconds = 0.35f, kSpreadScale = 1.6f;
}

void ClickPanel::SetParam(const Value& objs) {
    const ValueList& point = objs.AsList();
    // Without both coordinates the ripple is left as it was.
    if (point.size() < 2) return;
    const Vec2 screen{point[0].As<float>(), point[1].As<float>()};
    ripple->SetAnchoredPosition(Canvas::ScreenToLocal(GetNode(), screen));
    ripple->SetLocalScale({0.4f, 0.4f, 1});
    // Stops the tweens of an earlier touch before new ones start on the same node.
    Tween::KillAll(ripple);
    Tween::Sequence(ripple)
        .Append(Tween::Scale(ripple, kSpreadScale, kSpreadSeconds))
        .Join(Tween::Fade(ripple, 0, kSpreadSeconds))
        .AppendCallback({this, [this] { UIManager::CloseUI(this); }});
    // Takes zero seconds: it restores the opacity that an earlier spread took to 0.
    Tween::Fade(ripple, 1, 0);
}

void ClickPanel::Describe(Class<ClickPanel>& c) { c.Base<UIBase>().Field("ripple", &ClickPanel::ripple); }

}  // namespace Host
