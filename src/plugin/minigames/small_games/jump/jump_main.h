#pragma once

#include <array>

#include "engine/anim/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"

namespace engine {
class Slider;
}  // namespace engine

namespace Fish {

/// The jump of the jumping game, which the scripts run: holding the play area charges the bar up and down, the aiming
/// line grows with it and the box under the character squashes; letting go jumps forward, the farther the fuller the
/// bar. The game is drawn from the side: forward is the moving node's x axis.
class JumpMain : public Component, public PressHandler {
public:
    static void Describe(Class<JumpMain>& c);

    void OnPointDown();
    void OnPointUp();
    void Jump(float distance);
    /// The charge now, from 0 to 1.2.
    float Charge() const;

    static void BoxState(const Ref<Node>& box) { _currentBox = box; }
    static void EnableInputState(bool enabled) { _enableInput = enabled; }
    static void LineInputState(bool enabled) { _lineInput = enabled; }

    Ref<Slider> slider;
    Curve curve;
    float highxishu = 0.32f;
    float jumpxishu = 0.72f;
    float forcexishu = 0.3f;
    Ref<Node> xiaojiMove, xiaojiRotation, xuli, line;
    std::array<Ref<Node>, 20> lineChild;

    static inline Ref<Node> _currentBox;
    static inline bool _enableInput = true;
    static inline bool _lineInput = true;
    bool _sliderInput = false;
    float _startTime = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override { OnPointDown(); }
    void OnPointerUp(const PointerEvent&) override { OnPointUp(); }
    void SetCharge(float charge);
    void DrawLine();
};

}  // namespace Fish
