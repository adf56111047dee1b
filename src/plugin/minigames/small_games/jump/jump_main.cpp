/*
 * Turns the length of a press into the length of a jump. A press starts a clock, updates turn the
 * elapsed time into a charge kept in the slider, and the release reads the slider, closes input
 * and passes the value to Jump once a short tween is done. The aiming line is drawn from the same
 * slider, so it matches what a release would use. The current box and the two input switches are
 * static: instances share them and they outlive any one of them.
 */
#include "plugin/minigames/small_games/jump/jump_main.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/widgets/touch_widgets.h"

namespace Fish {
namespace {

constexpr float kMaxCharge = 1.2f;
constexpr float kRestCharge = 0.001f;
constexpr float kSink = 0.7f;
constexpr const char* kChargeSound = "activity_jump_jump_jump";

void ShowTouchRipple(bool shown) {
    if (UITouchEffect::inst) UITouchEffect::inst->GetNode()->SetActive(shown);
}

}  // namespace

void JumpMain::Describe(Class<JumpMain>& c) {
    c.Field("slider", &JumpMain::slider)
        .Field("curve", &JumpMain::curve)
        .Field("highxishu", &JumpMain::highxishu)
        .Field("jumpxishu", &JumpMain::jumpxishu)
        .Field("forcexishu", &JumpMain::forcexishu)
        .Field("xiaojiMove", &JumpMain::xiaojiMove)
        .Field("xiaojiRotation", &JumpMain::xiaojiRotation)
        .Field("xuli", &JumpMain::xuli)
        .Field("line", &JumpMain::line)
        .Method("OnPointDown", &JumpMain::OnPointDown)
        .Method("OnPointUp", &JumpMain::OnPointUp)
        .Method("Jump", &JumpMain::Jump)
        .Method("Charge", &JumpMain::Charge)
        .Static("BoxState", &JumpMain::BoxState)
        .Static("EnableInputState", &JumpMain::EnableInputState)
        .Static("LineInputState", &JumpMain::LineInputState);
}

void JumpMain::OnStart() {
    for (int i = 0; i < line->ChildCount() && i < static_cast<int>(lineChild.size()); ++i)
        lineChild[i] = line->Child(i);
    ShowTouchRipple(false);
}

void JumpMain::OnDestroy() { ShowTouchRipple(true); }

float JumpMain::Charge() const { return slider->GetValue(); }

void JumpMain::SetCharge(float charge) { slider->SetValue(charge); }

void JumpMain::OnPointDown() {
    if (!_enableInput) return;
    _startTime = static_cast<float>(FrameClock::Now());
    _sliderInput = true;
    if (_lineInput) line->SetActive(true);
    Audio::PlayEffect(kChargeSound);
}

void JumpMain::OnUpdate() {
    if (!_sliderInput) return;
    const float dt = FrameClock::Delta();
    const float t = (static_cast<float>(FrameClock::Now()) - _startTime) * 0.75f;
    // The charge is a triangle wave: at 0.75 of phase a second it fills in about 1.33 s and
    // empties in as long. Phase 0.5 gives 1.2 * 0.5 = 0.6 on the way up, phase 1.5 gives 2.4 - 1.8
    // = 0.6 on the way down.
    const float p = std::fmod(t, 2.0f);
    if (p >= kRestCharge) {
        const bool rising = p <= 1;
        const float charge = rising ? kMaxCharge * p : 2 * kMaxCharge - kMaxCharge * p;
        SetCharge(charge);
        // The squash is summed frame by frame, not derived from the charge. A full rise takes
        // about 0.7 * 1.33 = 0.93 off the box's y scale, so a box that starts at 1 stays above 0.
        const float sign = rising ? -1.0f : 1.0f;
        const Vec3 at = xiaojiRotation->LocalPosition();
        xiaojiRotation->SetLocalPosition({at.x, at.y + sign * kSink * 0.04f * dt, at.z});
        if (_currentBox) {
            const Vec3 scale = _currentBox->LocalScale();
            _currentBox->SetLocalScale({scale.x, scale.y + sign * kSink * dt, scale.z});
        }
        // Overwrites the loaded field values during a hold. The reach steps up here: a charge of
        // 0.65 travels 0.65 * 0.35 = 0.2275, one just below it about 0.195.
        if (charge >= 0.65f) {
            forcexishu = 0.35f;
            jumpxishu = 0.68f;
        } else {
            forcexishu = 0.3f;
            jumpxishu = 0.85f;
        }
    }
    DrawLine();
    xuli->SetActive(true);
}

// The dots keep their size while the line lengthens; an empty charge leaves them as they are.
void JumpMain::DrawLine() {
    if (!_lineInput) return;
    const float f = Charge() / kMaxCharge;
    // A charge of 0.6 scales the line by 0.5 and its dots by 2, which cancel out. The return below
    // keeps 1 / f from dividing by zero.
    line->SetLocalScale({f, f, f});
    if (f <= 0) return;
    for (const Ref<Node>& dot : lineChild)
        if (dot) dot->SetLocalScale({1 / f, 1 / f, 1 / f});
}

void JumpMain::OnPointUp() {
    if (!_enableInput || !_sliderInput) return;
    EventCenter::Trigger(Events::EVT_JUMP_JUMP_START);
    const float distance = Charge();
    const Vec3 at = xiaojiRotation->LocalPosition();
    // Undoes the sinking before the jump starts. The distance is captured by value, so later
    // changes to the slider cannot alter this jump.
    Tween::LocalMove(xiaojiRotation, {at.x, 0.019f, at.z}, 0.01f).OnComplete({this, [this, distance] {
                                                                                  Jump(distance);
                                                                              }});
    if (_currentBox) Tween::ScaleY(_currentBox, 1, 0.2f);
    // Landing does not reopen input; that takes a call to EnableInputState.
    _enableInput = false;
    _sliderInput = false;
    xuli->SetActive(false);
    line->SetActive(false);
    Audio::StopEffect(kChargeSound);
}

void JumpMain::Jump(float distance) {
    const Vec3 forward = xiaojiMove->LocalRotation() * Vec3{1, 0, 0};
    const Vec3 end = xiaojiMove->LocalPosition() + forward * (distance * forcexishu);
    Tween::LocalJump(xiaojiMove, end, highxishu * distance, jumpxishu * distance)
        .Ease(curve)
        .OnComplete({this, [this] {
                         EventCenter::Trigger(Events::EVT_JUMP_JUMP_OVER);
                         SetCharge(kRestCharge);
                     }});
    // A separate tween on the other node: the end of the jump is announced by the move above, not
    // by this spin.
    Tween::LocalRotateBy(xiaojiRotation, {0, 0, -360}, 0.9f * distance);
}

}  // namespace Fish
