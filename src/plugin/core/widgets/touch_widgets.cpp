#include "plugin/core/widgets/touch_widgets.h"

#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/events/app_events.h"

namespace Fish {
namespace {

constexpr float kPressSeconds = 5 / 30.f;

}  // namespace

void UITouchEffect::Describe(Class<UITouchEffect>& c) {
    c.StaticField("inst", &inst).StaticField("colliderTouched", &colliderTouched);
}

void UITouchEffect::OnLateUpdate() {
    const bool onTable = std::exchange(colliderTouched, false);
    if (Input::PointerWentDown() && !onTable) {
        const Ref<Node> ripple = GetNode()->Child(0);
        ripple->SetLocalPosition(Canvas::ScreenToLocal(GetNode(), Input::PointerPosition()));
        ripple->Get<ParticleSystem>()->Clear();
        ripple->Get<ParticleSystem>()->Play();
    }
    if (Input::PointerWentUp()) EventCenter::Trigger(Events::EVT_TOUCH_UP);
}

void ButtonEffect::ScaleTo(float scale) const {
    RunAction(GetNode(), GAction::ScaleTo(kPressSeconds, scale, scale, 1));
}

void UITouchZoom::Describe(Class<UITouchZoom>& c) { c.Field("factor", &UITouchZoom::factor); }

void UITouchZoom::OnPointerDown(const PointerEvent&) {
    if (!oldScale_) oldScale_ = GetNode()->LocalScale();
    GetNode()->SetLocalScale(*oldScale_ * factor);
}

void UITouchZoom::OnPointerUp(const PointerEvent&) {
    if (oldScale_) GetNode()->SetLocalScale(*std::exchange(oldScale_, {}));
}

void UITouchClose::OnUpdate() {
    if (Input::PointerWentDown()) DestroyImmediate(GetNode());
}

}  // namespace Fish
