#include "host/resources/ui/ui_events.h"

#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"
#include "host/foundation/core/timer.h"

namespace Host {

void UIEventListener::Describe(Class<UIEventListener>& c) {
    c.Static("Get", &UIEventListener::Get)
        .RuntimeField("OnClick", &UIEventListener::OnClick)
        .RuntimeField("PointerDown", &UIEventListener::PointerDown)
        .RuntimeField("PointerUp", &UIEventListener::PointerUp)
        .RuntimeField("OnBegin", &UIEventListener::OnBegin)
        .RuntimeField("OnEnd", &UIEventListener::OnEnd)
        .RuntimeField("OnMove", &UIEventListener::OnMove)
        .RuntimeField("PointerExit", &UIEventListener::PointerExit)
        .OptionalField("Scroll", &UIEventListener::Scroll);
}

Ref<UIEventListener> UIEventListener::Get(const Ref<Node>& node) { return node->GetOrAdd<UIEventListener>(); }

void UIEventListener::Call(const PointerEventDelegate& callback, const PointerEvent& event) {
    if (callback) callback(GetNode(), event);
}

void UIEventListener::OnPointerClick(const PointerEvent& event) { Call(OnClick, event); }
void UIEventListener::OnPointerDown(const PointerEvent& event) { Call(PointerDown, event); }
void UIEventListener::OnPointerUp(const PointerEvent& event) { Call(PointerUp, event); }
void UIEventListener::OnPointerExit(const PointerEvent& event) { Call(PointerExit, event); }

void UIEventListener::OnBeginDrag(const PointerEvent& event) {
    Call(OnBegin, event);
    if (Scroll) Scroll->OnBeginDrag(event);
}

void UIEventListener::OnDrag(const PointerEvent& event) {
    Call(OnMove, event);
    if (Scroll) Scroll->OnDrag(event);
}

void UIEventListener::OnEndDrag(const PointerEvent& event) {
    Call(OnEnd, event);
    if (Scroll) Scroll->OnEndDrag(event);
}

void ButtonPress::Describe(Class<ButtonPress>& c) {
    c.OptionalField("holdTime", &ButtonPress::holdTime)
        .OptionalField("onLongPress", &ButtonPress::onLongPress)
        .OptionalField("onLongPressCancel", &ButtonPress::onLongPressCancel)
        .OptionalField("onLongPressUp", &ButtonPress::onLongPressUp)
        .Method("OnLongPress", &ButtonPress::OnLongPress)
        .Method("OnLongPressUp", &ButtonPress::OnLongPressUp)
        .Method("OnLongPressCancel", &ButtonPress::OnLongPressCancel);
}

Routine ButtonPress::Hold(float seconds) {
    co_await Seconds(seconds);
    OnLongPress();
}

void ButtonPress::OnPointerDown(const PointerEvent&) {
    StopRoutine(pending_);
    pending_ = StartRoutine(Hold(holdTime));
}

void ButtonPress::OnPointerUp(const PointerEvent&) {
    StopRoutine(pending_);
    OnLongPressUp();
}

void ButtonPress::OnPointerExit(const PointerEvent&) {
    StopRoutine(pending_);
    OnLongPressCancel();
}

void EventForward::Describe(Class<EventForward>& c) {
    c.OptionalField("Target", &EventForward::Target)
        .RuntimeField("SuccessAction", &EventForward::SuccessAction)
        .Static("Bind", &EventForward::Bind)
        .Method("_DoSuccess", &EventForward::_DoSuccess);
}

Ref<EventForward> EventForward::Bind(const Ref<Node>& node, const Ref<Node>& target, Callback<> successAction) {
    Ref<EventForward> forward = node->GetOrAdd<EventForward>();
    forward->Target = target;
    forward->SuccessAction = std::move(successAction);
    return forward;
}

void EventForward::OnPointerClick(const PointerEvent& event) {
    if (!Target) return;
    if (Pointer::Send(Target, &ClickHandler::OnPointerClick, event)) _DoSuccess();
}

void EventForward::_DoSuccess() {
    if (SuccessAction) SuccessAction();
}

void MonoBehaviourEvent::Describe(Class<MonoBehaviourEvent>& c) {
    c.RuntimeField("OnBeginDragCallback", &MonoBehaviourEvent::OnBeginDragCallback)
        .RuntimeField("OnEndDragCallback", &MonoBehaviourEvent::OnEndDragCallback)
        .RuntimeField("OnDragCallback", &MonoBehaviourEvent::OnDragCallback)
        .RuntimeField("OnPointerDownCallback", &MonoBehaviourEvent::OnPointerDownCallback)
        .RuntimeField("OnPointerUpCallback", &MonoBehaviourEvent::OnPointerUpCallback)
        .RuntimeField("OnCollisionEnter2DCallback", &MonoBehaviourEvent::OnCollisionEnter2DCallback)
        .RuntimeField("OnTriggerEnter2DCallback", &MonoBehaviourEvent::OnTriggerEnter2DCallback);
}

void BGPassEvent::Describe(Class<BGPassEvent>& c) {
    c.OptionalField("NotIncludeStr", &BGPassEvent::NotIncludeStr).Method("PassEvent", &BGPassEvent::PassEvent);
}

// The backdrop may close with the click, so the hand-over waits on a timer that outlives it.
void BGPassEvent::PassEvent(const PointerEvent& event) {
    for (const Ref<Node>& hit : Pointer::HitAll(event.position)) {
        if (hit->IsInside(GetNode()) || hit->Name() == NotIncludeStr || hit->Name() == "ui_btn_touch") continue;
        const Ref<Node> receiver = Pointer::FindHandler<ClickHandler>(hit);
        if (!receiver || receiver->IsInside(GetNode())) continue;
        WaitTimeManager::WaitTime(kPassDelay, {receiver, [receiver, event] {
                                                   Pointer::Send(receiver, &ClickHandler::OnPointerClick, event);
                                               }});
        return;
    }
}

}  // namespace Host
