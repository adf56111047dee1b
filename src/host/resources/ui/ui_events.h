#pragma once

#include <string>

#include "engine/physics/physics2d.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"
#include "host/foundation/prelude.h"

namespace engine {
class ScrollView;
}

namespace Host {

/// Pointer callbacks for any node of a hall window. A drag that starts here still scrolls `Scroll`.
class UIEventListener final : public Component,
                              public PressHandler,
                              public ClickHandler,
                              public DragHandler,
                              public HoverHandler {
public:
    using PointerEventDelegate = Callback<Ref<Node>, PointerEvent>;

    static void Describe(Class<UIEventListener>& c);
    /// The node's listener, added when it has none.
    static Ref<UIEventListener> Get(const Ref<Node>& node);

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    PointerEventDelegate OnClick, PointerDown, PointerUp, OnBegin, OnEnd, OnMove, PointerExit;
    Ref<ScrollView> Scroll;

private:
    void Call(const PointerEventDelegate& callback, const PointerEvent& event);
};

/// Tells a long press from a tap: `onLongPress` after `holdTime`, and `onLongPressUp` on every release.
class ButtonPress final : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Class<ButtonPress>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnLongPress() { onLongPress.Emit(); }
    void OnLongPressUp() { onLongPressUp.Emit(); }
    void OnLongPressCancel() { onLongPressCancel.Emit(); }

    float holdTime = 0.6f;
    Signal<> onLongPress, onLongPressCancel, onLongPressUp;

private:
    Routine Hold(float seconds);

    RoutineHandle pending_;
};

/// Passes its node's clicks on to `Target`, and says when one was taken there.
class EventForward final : public Component, public ClickHandler {
public:
    static void Describe(Class<EventForward>& c);
    static Ref<EventForward> Bind(const Ref<Node>& node, const Ref<Node>& target, Callback<> successAction);

    void OnPointerClick(const PointerEvent& event) override;
    void _DoSuccess();

    Ref<Node> Target;
    Callback<> SuccessAction;
};

/// Drag, press and 2D contact callbacks for code that is no component of its own.
class MonoBehaviourEvent final : public Component, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    using PointerCallback = Callback<PointerEvent>;
    using CollisionCallback = Callback<Collision2D>;
    using TriggerCallback = Callback<Ref<Collider2D>>;

    static void Describe(Class<MonoBehaviourEvent>& c);

    void OnBeginDrag(const PointerEvent& event) override { Call(OnBeginDragCallback, event); }
    void OnDrag(const PointerEvent& event) override { Call(OnDragCallback, event); }
    void OnEndDrag(const PointerEvent& event) override { Call(OnEndDragCallback, event); }
    void OnPointerDown(const PointerEvent& event) override { Call(OnPointerDownCallback, event); }
    void OnPointerUp(const PointerEvent& event) override { Call(OnPointerUpCallback, event); }
    /// Another body first touches one of the node's colliders.
    void OnCollisionEnter2D(const Collision2D& collision) override { Call(OnCollisionEnter2DCallback, collision); }
    /// Another collider enters the node's trigger, or the node's collider enters another's.
    void OnTriggerEnter2D(const Ref<Collider2D>& other) override { Call(OnTriggerEnter2DCallback, other); }

    PointerCallback OnBeginDragCallback, OnEndDragCallback, OnDragCallback, OnPointerDownCallback, OnPointerUpCallback;
    CollisionCallback OnCollisionEnter2DCallback;
    TriggerCallback OnTriggerEnter2DCallback;

private:
    template <class Argument>
    static void Call(const Callback<Argument>& callback, const Argument& argument) {
        if (callback) callback(argument);
    }
};

/// Hands a click on a backdrop to the topmost thing beneath it, a moment later.
class BGPassEvent final : public Component, public ClickHandler {
public:
    static constexpr float kPassDelay = 0.06f;
    static void Describe(Class<BGPassEvent>& c);

    void OnPointerClick(const PointerEvent& event) override { PassEvent(event); }
    void PassEvent(const PointerEvent& event);

    /// The name of a node that must not get the click.
    std::string NotIncludeStr;
};

}  // namespace Host
