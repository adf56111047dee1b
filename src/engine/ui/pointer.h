#pragma once

#include <vector>

#include "engine/base/error.h"
#include "engine/scene/component.h"

namespace engine {

/// What a finger is doing. Positions are screen points.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the last event.
    Vec2 pressPosition;
    Ref<Node> hit;      ///< The topmost node under the finger now.
    Ref<Node> pressed;  ///< The node that took the press.
    int finger = 0;
    bool dragging = false;

    static void Describe(Class<PointerEvent>& c);
    /// Where the finger is in the space of a node under a canvas.
    Vec2 PositionIn(const Ref<Node>& node) const;
};

// A component takes pointer events by also deriving from these. An event goes to the nearest node, from the one that
// was hit upwards, that has an enabled handler of that kind.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger is lifted; and already when it begins to drag another node, such as a list around this one.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// The finger was put down and lifted on this node.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Told when a finger that is down comes onto, or slides off, the node and all that is below it.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// `delta` counts notches.
    virtual void OnWheel(const PointerEvent&) = 0;
};

/// Finds what lies under the fingers and sends it their events, at the start of each frame.
class Pointer {
public:
    /// How many pixels a finger moves before it drags.
    static constexpr float kDragThreshold = 6;

    /// The nodes that take touches at a screen point, topmost first.
    static std::vector<Ref<Node>> HitAll(Vec2 screenPoint);
    static Ref<Node> Hit(Vec2 screenPoint);
    /// Whether the first finger is on any of them.
    static bool IsOverUi();

    /// While it is off, no handler hears anything. Touches under way are released, without a click.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// The nearest node, from `node` upwards, that has an enabled `Handler`.
    template <class Handler>
    static Ref<Node> FindHandler(Ref<Node> node) {
        while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
        return node;
    }

    /// Calls the enabled handlers of that very node: `Send(node, &ClickHandler::OnPointerClick, event)`. False when it
    /// has none.
    template <class Handler>
    static bool Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
        const auto handlers = HandlersOn<Handler>(node);
        for (const Ref<Handler>& handler : handlers) {
            if (handler) Guarded("Pointer handler", [&] { (handler.Peek()->*method)(event); });
        }
        return !handlers.empty();
    }

    static void Update();

private:
    template <class Handler>
    static std::vector<Ref<Handler>> HandlersOn(const Ref<Node>& node) {
        std::vector<Ref<Handler>> handlers;
        if (!node) return handlers;
        for (const Ref<Component>& component : node->ComponentsView()) {
            const auto handler = component.As<Handler>();
            if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
        }
        return handlers;
    }
};

}  // namespace engine
