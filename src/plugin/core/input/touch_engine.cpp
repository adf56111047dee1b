/*
 * Turns the pointer events of a touch surface into calls on one list of listeners that all
 * surfaces share. A press asks the listeners, and `pass` keeps each one's answer, so that moves
 * and the end reach only those that took the touch. Presses and drags stop at the first enabled
 * listener that swallows, while clicks and ordinary releases go to every enabled one. Removals
 * wait in a queue until OnUpdate.
 */
#include "plugin/core/input/touch_engine.h"

#include "engine/input/input.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/widgets/touch_widgets.h"

namespace Fish {
namespace {

using Listeners = std::vector<std::shared_ptr<TouchListener>>;

Listeners listeners;  // Newest first. Walks go over a copy, since a listener may add another.
Listeners toRemove;

bool IsMultiTouch() { return Input::TouchCount() > 1; }

template <class Hear>
void UntilSwallowed(Hear hear, Vec2 point) {
    for (const auto& listener : Listeners(listeners)) {
        if (!listener->enable) continue;
        std::invoke(hear, *listener, point);
        // Read after the call, so a listener can decide in its handler. It ends the walk even if
        // the listener did not take the touch.
        if (listener->swallow) return;
    }
}

}  // namespace

void TouchListener::Question::Add(const Ref<Object>& owner, std::function<bool(Vec2)> handler) {
    handlers_.emplace_back(owner, std::move(handler));
}

std::optional<bool> TouchListener::Question::Ask(Vec2 point) const {
    std::optional<bool> answer;
    // Walks a copy, since a handler may add or clear handlers. Answers of true and then false give
    // false.
    for (const auto& [owner, handler] : std::vector(handlers_))
        if (owner) answer = handler(point);
    return answer;
}

// With nobody to ask, `pass` keeps its value.
void TouchListener::OnTouchBegin(Vec2 point) { pass = onTouchBegin.Ask(point).value_or(pass); }

void TouchListener::OnTouchMove(Vec2 point) const {
    if (pass) onTouchMove.Emit(point);
}

void TouchListener::OnTouchEnd(Vec2 point) {
    // Cleared before the signal goes out, so one taken touch ends at most once.
    if (std::exchange(pass, false)) onTouchEnd.Emit(point);
}

void TouchEngine::Add(std::shared_ptr<TouchListener> listener) {
    listeners.insert(listeners.begin(), std::move(listener));
}

void TouchEngine::Remove(std::shared_ptr<TouchListener> listener) { toRemove.push_back(std::move(listener)); }

void TouchEngine::OnPointerDown(const PointerEvent& event) {
    isDown_ = true;
    if (IsMultiTouch()) return;
    UntilSwallowed(&TouchListener::OnTouchBegin, Position::Screen2UI(event.position));
    UITouchEffect::colliderTouched = true;
}

void TouchEngine::OnDrag(const PointerEvent& event) {
    UntilSwallowed(&TouchListener::OnTouchMove, Position::Screen2UI(event.position));
}

void TouchEngine::OnPointerUp(const PointerEvent& event) {
    // Leaves `isDown_` set while several touches count; a later release or OnUpdate ends the
    // touch.
    if (IsMultiTouch()) return;
    isDown_ = false;
    // Oldest first, the reverse of the press.
    for (const auto& listener : Listeners(listeners.rbegin(), listeners.rend()))
        if (listener->enable) listener->OnTouchEnd(Position::Screen2UI(event.position));
}

void TouchEngine::OnPointerClick(const PointerEvent& event) {
    for (const auto& listener : Listeners(listeners))
        if (listener->enable) listener->OnClick(Position::Screen2UI(event.position));
}

void TouchEngine::OnUpdate() {
    if (isDown_ && Input::TouchCount() == 0) {  // The release never arrived.
        isDown_ = false;
        UntilSwallowed(&TouchListener::OnTouchEnd, Vec2());
    }
    // Only one entry goes, so that a listener that was added again in the meantime stays.
    for (const auto& leaving : std::exchange(toRemove, {}))
        if (const auto entry = std::ranges::find(listeners, leaving); entry != listeners.end()) listeners.erase(entry);
}

}  // namespace Fish
