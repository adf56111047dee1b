#include "engine/ui/pointer.h"

#include <algorithm>
#include <map>
#include <optional>
#include <typeinfo>
#include <unordered_map>

#include "engine/input/input.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/press_guard.h"

namespace engine {
namespace {

// Whether a component takes pointer events is a matter of its class alone, so each class is asked once: a search of
// the class tree for every component under every touch is the dearest part of finding what was hit.
bool HandlesPointer(const Component& component) {
    // Keyed by the address of the class's type information: quicker to hash than its name, and a class that had two
    // would only be asked twice.
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(component);
    auto found = known.find(type);
    if (found == known.end())
        found = known
                    .emplace(type, dynamic_cast<const PressHandler*>(&component) ||
                                       dynamic_cast<const ClickHandler*>(&component) ||
                                       dynamic_cast<const DragHandler*>(&component))
                    .first;
    return found->second;
}

bool IsTarget(const Component& component) {
    if (component.HasRole(ComponentRole::Graphic)) return static_cast<const Graphic&>(component).raycastTarget;
    return HandlesPointer(component);
}

/// Collects the nodes under `ray` in the order opposite to drawing; with `firstOnly`, stops at the first.
void CollectHits(const Ref<Node>& node, const Ray& ray, std::vector<Ref<Node>>& hits, bool firstOnly) {
    if (node->Layer() == kLayerOutUI) return;
    // The ray is solved only on a node that it may stop at or that clips what lies below it.
    std::optional<bool> inside;
    const auto isInside = [&] {
        if (!inside) {
            const auto point = RayOnNode(ray, *node);
            inside = point && node->LocalRect().Contains(*point);
        }
        return *inside;
    };
    bool isTarget = false;
    for (const Ref<Component>& handle : node->ComponentsView()) {
        const Component* component = handle.Peek();
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (component->HasRole(ComponentRole::Mask) && !isInside()) return;
        isTarget = isTarget || (IsTarget(*component) && isInside());
    }
    const auto children = node->ChildrenView();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->IsActiveSelf() && !Canvas::StandsApart(**child)) CollectHits(*child, ray, hits, firstOnly);
        if (firstOnly && !hits.empty()) return;
    }
    if (isTarget && CanvasGroup::TakesTouches(node)) hits.push_back(node);
}

/// The nodes under a screen point, topmost first; with `firstOnly`, only the topmost.
std::vector<Ref<Node>> CollectHits(Vec2 screenPoint, bool firstOnly) {
    std::vector<Ref<Node>> hits;
    for (const Ref<Canvas>& canvas : Canvas::TopmostFirst()) {
        if (canvas->receivesTouches) CollectHits(canvas->GetNode(), canvas->ScreenRay(screenPoint), hits, firstOnly);
        if (firstOnly && !hits.empty()) break;
    }
    return hits;
}

/// One finger, from its press to its release.
class Touch {
public:
    void Press(const RawPointer& raw) {
        event_.finger = raw.finger;
        event_.position = event_.pressPosition = raw.position;
        event_.hit = Pointer::Hit(raw.position);
        InputField::EndEditingOutside(event_.hit);
        // A window in its first moment takes the press from nobody: it was meant for what lay there before.
        if (PressGuard::Holds(event_.hit)) return;

        clickTarget_ = Pointer::FindHandler<ClickHandler>(event_.hit);
        dragTarget_ = Pointer::FindHandler<DragHandler>(event_.hit);
        event_.pressed = Pointer::FindHandler<PressHandler>(event_.hit);
        if (!event_.pressed) event_.pressed = clickTarget_;
        UpdateHover();
        Pointer::Send(event_.pressed, &PressHandler::OnPointerDown, event_);
    }

    void Move(Vec2 position) {
        event_.delta = position - event_.position;
        event_.position = position;
        event_.hit = Pointer::Hit(position);
        UpdateHover();
        if (!dragTarget_ || event_.delta == Vec2{}) return;
        if (!event_.dragging && (position - event_.pressPosition).Length() >= Pointer::kDragThreshold) BeginDrag();
        if (event_.dragging) Pointer::Send(dragTarget_, &DragHandler::OnDrag, event_);
    }

    void Release(bool mayClick) {
        const bool clicked = mayClick && clickTarget_ && Pointer::FindHandler<ClickHandler>(event_.hit) == clickTarget_;
        Pointer::Send(event_.pressed, &PressHandler::OnPointerUp, event_);
        if (clicked) Pointer::Send(clickTarget_, &ClickHandler::OnPointerClick, event_);
        if (event_.dragging) Pointer::Send(dragTarget_, &DragHandler::OnEndDrag, event_);
    }

private:
    // Dragging a list must not also click the row on which the finger came down.
    void BeginDrag() {
        if (event_.pressed != dragTarget_) {
            Pointer::Send(event_.pressed, &PressHandler::OnPointerUp, event_);
            event_.pressed = nullptr;
        }
        if (clickTarget_ != dragTarget_) clickTarget_ = nullptr;
        event_.dragging = true;
        Pointer::Send(dragTarget_, &DragHandler::OnBeginDrag, event_);
    }

    void UpdateHover() {
        std::vector<Ref<Node>> before = std::exchange(hovered_, {});
        for (Ref<Node> node = event_.hit; node; node = node->Parent()) hovered_.push_back(node);
        for (const Ref<Node>& node : before) {
            if (std::ranges::count(hovered_, node) == 0) Pointer::Send(node, &HoverHandler::OnPointerExit, event_);
        }
        for (const Ref<Node>& node : hovered_) {
            if (std::ranges::count(before, node) == 0) Pointer::Send(node, &HoverHandler::OnPointerEnter, event_);
        }
    }

    PointerEvent event_;
    Ref<Node> clickTarget_, dragTarget_;
    std::vector<Ref<Node>> hovered_;
};

std::map<int, Touch> touches;
bool pointerEnabled = true;

void Take(const RawPointer& raw) {
    if (const auto touch = touches.find(raw.finger); touch != touches.end()) {
        if (raw.phase != RawPointer::Phase::Down) touch->second.Move(raw.position);
        if (raw.phase == RawPointer::Phase::Move) return;
        // A second press of a finger that is down means that its release was lost.
        touch->second.Release(raw.phase == RawPointer::Phase::Up);
        touches.erase(touch);
    }
    if (raw.phase == RawPointer::Phase::Down) touches[raw.finger].Press(raw);
}

void Take(const RawWheel& wheel) {
    const PointerEvent event{.position = wheel.position, .delta = wheel.notches, .hit = Pointer::Hit(wheel.position)};
    Pointer::Send(Pointer::FindHandler<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
}

}  // namespace

void PointerEvent::Describe(Class<PointerEvent>& c) {
    c.ReadOnlyField("position", &PointerEvent::position)
        .ReadOnlyField("delta", &PointerEvent::delta)
        .ReadOnlyField("pressPosition", &PointerEvent::pressPosition)
        .ReadOnlyField("hit", &PointerEvent::hit)
        .ReadOnlyField("pressed", &PointerEvent::pressed)
        .ReadOnlyField("finger", &PointerEvent::finger)
        .ReadOnlyField("dragging", &PointerEvent::dragging);
}

Vec2 PointerEvent::PositionIn(const Ref<Node>& node) const { return Canvas::ScreenToLocal(node, position); }

std::vector<Ref<Node>> Pointer::HitAll(Vec2 screenPoint) { return CollectHits(screenPoint, false); }

Ref<Node> Pointer::Hit(Vec2 screenPoint) {
    const std::vector<Ref<Node>> hits = CollectHits(screenPoint, true);
    return hits.empty() ? nullptr : hits.front();
}

bool Pointer::IsOverUi() { return static_cast<bool>(Hit(Input::PointerPosition())); }

void Pointer::SetEnabled(bool enabled) { pointerEnabled = enabled; }

bool Pointer::IsEnabled() { return pointerEnabled; }

void Pointer::Update() {
    for (const RawEvent& event : RawEvents::ThisFrame()) {
        if (!pointerEnabled) break;
        if (const auto* pointer = std::get_if<RawPointer>(&event)) Take(*pointer);
        if (const auto* wheel = std::get_if<RawWheel>(&event)) Take(*wheel);
        InputField::TakeTyping(event);
    }
    if (pointerEnabled) return;
    for (auto& entry : std::exchange(touches, {})) entry.second.Release(false);
}

}  // namespace engine
