#pragma once

#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Fish {

/// The ripple under a finger. Every scene opens it as the popup ui_base/touch_effect. It also announces each release
/// with EVT_TOUCH_UP.
class UITouchEffect : public Component {
public:
    static void Describe(Class<UITouchEffect>& c);

    static inline Ref<UITouchEffect> inst;
    /// This frame's press landed on the table, which has feedback of its own.
    static inline bool colliderTouched = false;

private:
    void OnCreate() override { inst = this; }
    void OnLateUpdate() override;
};

/// Shrinks its node a little while it is pressed.
class ButtonEffect : public Component, public PressHandler, public HoverHandler {
public:
    void OnPointerDown(const PointerEvent&) override { ScaleTo(kPressedScale); }
    void OnPointerUp(const PointerEvent&) override { ScaleTo(1); }
    void OnPointerExit(const PointerEvent&) override { ScaleTo(1); }

private:
    static constexpr float kPressedScale = 0.95f;

    void ScaleTo(float scale) const;
};

/// Multiplies its node's scale while it is pressed.
class UITouchZoom : public Component, public PressHandler {
public:
    static void Describe(Class<UITouchZoom>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float factor = 1;

private:
    std::optional<Vec3> oldScale_;
};

/// Destroys its node at the next press, anywhere on the screen.
class UITouchClose : public Component {
    void OnUpdate() override;
};

}  // namespace Fish
