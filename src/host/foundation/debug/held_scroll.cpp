/*
 * Drives a scrolling text in one of two ways: by jumping through the scroll view, or by moving the
 * content node directly while a box is held. Bind has to come first, since the other scrolling
 * methods use the nodes it stores. Hold only sets flags; the movement happens in Step.
 */
#include "host/foundation/debug/held_scroll.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace Host {

namespace {
constexpr float kScreensPerSecond = 0.5f;
}

DebugTouch DebugTouch::OfThisFrame() {
    DebugTouch touch;
    if (Input::TouchCount() == 0) return touch;
    if (Input::PointerWentDown()) touch.began = Input::PointerPosition();
    if (Input::PointerWentUp()) touch.ended = Input::PointerPosition();
    return touch;
}

bool IsOnBox(const Ref<Node>& box, Vec2 screenPoint) {
    const Rect rect = box->LocalRect();
    const Vec2 point = Canvas::ScreenToLocal(box, screenPoint);
    return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y && point.y <= rect.y + rect.height;
}

void HeldScroll::Bind(Ref<ScrollView> view) {
    view_ = std::move(view);
    content_ = view_->content;
    viewport_ = content_->Parent();
}

void HeldScroll::ScrollToEnd() {
    // The view's own scale runs the other way from Position(): here 0 is the end, there 0 is the
    // start.
    view_->StopMovement();
    view_->SetVerticalPosition(0);
}

void HeldScroll::ScrollToStart() {
    view_->StopMovement();
    view_->ScrollToTop();
}

void HeldScroll::Hold(bool up) {
    isUp = up;
    isDown = !up;
}

float HeldScroll::Position() const { return content_->AnchoredPosition().y; }

// Content shorter than its viewport gives 0, so there is nowhere to scroll.
float HeldScroll::End() const { return std::max(0.f, content_->Size().y - viewport_->Size().y); }

void HeldScroll::SetPosition(float y) { content_->SetAnchoredPosition({content_->AnchoredPosition().x, y}); }

// A step may overshoot an end by a little; the next one comes to rest on it.
bool HeldScroll::Step(float seconds) {
    const float amount = seconds * Canvas::RootOf(viewport_)->GetNode()->Size().y * kScreensPerSecond;
    const float position = Position();
    if (isUp && position != 0) SetPosition(position > 0 ? position - amount : 0);
    if (!isDown) return false;
    const float end = End();
    if (position < end) SetPosition(position + amount);
    // Tests the position from before this step's move. With an end of 100 and an amount of 10, 95
    // moves to 105 and gives false; the next step sets 100 and gives true.
    if (position <= end) return false;
    SetPosition(end);
    return true;
}

}  // namespace Host
