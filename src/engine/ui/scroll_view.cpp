/*
 * Scrolls a content node by changing its anchored position inside its parent, the viewport. Travel
 * gives the range of positions allowed, and Overshoot tells how far a position lies outside it;
 * dragging, wheeling, revealing and gliding are built on these two. Pointer events move the
 * content at once, while Step runs in late update to measure the drag speed or let the content
 * glide, then settles the scrollbar and reports movement. A drag leaves its speed in velocity_,
 * which Glide uses up after the release.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

constexpr float kWheelStep = 60;
// The share of a pull past the end that is taken back: pulled 50 units too far, the content shows
// 20.
constexpr float kPullResistance = 0.6f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 15;
// Below these it stands still: units per second, and units.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.2f;

// The share of a quantity that is left after decaying for `seconds`. Because it is exponential,
// two half steps leave as much as one whole step, so motion does not depend on the frame rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

/// Where `part` lies in the space of `space`.
Rect RectIn(const Node& space, const Node& part) {
    const Rect rect = part.LocalRect();
    // Two opposite corners describe the part fully as long as it is not rotated against the space.
    return Rect::Between(space.ToLocal(part.ToWorld(rect.Min())).xy(), space.ToLocal(part.ToWorld(rect.Max())).xy());
}

// How far to move a part so that it lies within the view, or 0 if it does already: 120 to 150 in a
// view of 0 to 100 gives -50. The lower end is tested first, so a part that sticks out at both
// ends is lined up by its lower end.
float ShiftToReveal(float min, float max, float viewMin, float viewMax) {
    return min < viewMin ? viewMin - min : max > viewMax ? viewMax - max : 0;
}

}  // namespace

void ScrollView::Describe(Class<ScrollView>& c) {
    c.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("elastic", &ScrollView::elastic)
        .Field("inertia", &ScrollView::inertia)
        .OptionalField("scrollbar", &ScrollView::scrollbar)
        .OptionalField("onValueChanged", &ScrollView::onValueChanged)
        .RuntimeProperty("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition)
        .Method("ScrollToTop", &ScrollView::ScrollToTop)
        .Method("Reveal", &ScrollView::Reveal)
        .Method("StopMovement", &ScrollView::StopMovement);
}

ScrollView::ScrollView() {
    Always(Hook::LateUpdate, &ScrollView::Step);
    // A drag or fling must not carry on when the component is enabled again.
    Always(Hook::Disable, &ScrollView::EndMovement);
}

Rect ScrollView::Travel() const {
    const Rect view = content->Parent()->LocalRect();
    const Vec2 scale = content->LocalScale().xy();
    const Vec2 size = content->Size() * scale;
    // The fixed distance from the anchored position to the content's lower left corner, in the
    // viewport's space. Subtracting it turns a wanted corner into an anchored position.
    const Vec2 anchoredToCorner =
        content->LocalPosition().xy() + content->LocalRect().Min() * scale - content->AnchoredPosition();
    // On each axis at least one of the two is 0: there is either room left over or content out of
    // sight.
    const Vec2 spare{std::max(view.width - size.x, 0.f), std::max(view.height - size.y, 0.f)};
    const Vec2 hidden{std::max(size.x - view.width, 0.f), std::max(size.y - view.height, 0.f)};
    // At the maximum the lower left corners meet, at the minimum the upper right ones. With a view
    // of 100 and content of 300, 200 is hidden and the corner may lie from -200 to 0. Content of
    // 40 leaves 60 spare; with a pivot of 1 its corner rests at 60, and the range has no length.
    const Vec2 max = view.Min() + spare * content->Pivot() - anchoredToCorner;
    return {max.x - hidden.x, max.y - hidden.y, hidden.x, hidden.y};
}

Vec2 ScrollView::OnFreeAxes(Vec2 vector) const { return {horizontal ? vector.x : 0, vertical ? vector.y : 0}; }

// Signed distance past the nearer end, 0 inside the range and on a locked axis. Subtracting it
// brings a position back to the end.
Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect travel = Travel();
    return OnFreeAxes(position - Vec2{std::clamp(position.x, travel.x, travel.Max().x),
                                      std::clamp(position.y, travel.y, travel.Max().y)});
}

void ScrollView::MoveWithin(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    // A locked axis keeps its present value, and a free one takes the wanted value clamped to the
    // travel.
    content->SetAnchoredPosition(now + OnFreeAxes(position - now) - Overshoot(position));
    StopMovement();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    // The content moves down as the view moves up, so scrolling is counted back from the maximum.
    // With travel from -200 to 0, a position of -150 gives 0.75. Content that fits counts as being
    // at the left and at the top.
    const Vec2 scrolled = travel.Max() - content->AnchoredPosition();
    return {travel.width > 0 ? scrolled.x / travel.width : 0, travel.height > 0 ? scrolled.y / travel.height : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Layout::Rebuild(content);
    const Rect travel = Travel();
    MoveWithin(travel.Max() - travel.Size() * position);
}

void ScrollView::Reveal(const Ref<Node>& node) {
    Layout::Rebuild(content);
    const Rect view = content->Parent()->LocalRect();
    // Measured in the viewport's space, where the anchored position moves by the same units, so
    // the shift can be added to it directly.
    const Rect rect = RectIn(*content->Parent(), *node);
    MoveWithin(content->AnchoredPosition() + Vec2{ShiftToReveal(rect.x, rect.Max().x, view.x, view.Max().x),
                                                  ShiftToReveal(rect.y, rect.Max().y, view.y, view.Max().y)});
}

void ScrollView::OnPointerDown(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    StopMovement();
    // Taken from where the press began, so the content catches up with the way the pointer went
    // before the drag was recognized.
    dragOffset_ = content->AnchoredPosition() - Canvas::ScreenToLocal(content->Parent(), event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const Vec2 now = content->AnchoredPosition();
    const Vec2 wanted = now + OnFreeAxes(event.PositionIn(content->Parent()) + dragOffset_ - now);
    // Worked out afresh from the pointer, not from the content's resisted position, so the
    // resistance does not build up from event to event.
    content->SetAnchoredPosition(wanted - Overshoot(wanted) * (elastic ? kPullResistance : 1));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
    // A view that scrolls only sideways also obeys the vertical wheel: a notch that would scroll
    // up scrolls left.
    const Vec2 notches = vertical ? event.delta : Vec2{event.delta.x - event.delta.y, 0};
    if (content) MoveWithin(content->AnchoredPosition() - notches * kWheelStep);
}

void ScrollView::Step() {
    if (!content) return;
    const float seconds = FrameClock::UnscaledDelta();
    if (!dragging_) {
        Glide(seconds);
    } else if (inertia && seconds > 0) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition_) / seconds;
        // Blends the speed of this frame into the running one, so that one jerky frame does not
        // decide the fling. At 60 frames per second about 78% of the old velocity stays.
        velocity_ = Lerp(speed, velocity_, Remaining(kVelocitySmoothing, seconds));
    }
    // Comes before the comparison below, so that a move made through the bar is reported in the
    // same frame.
    SyncScrollbar();
    const Vec2 position = content->AnchoredPosition();
    // The new position is stored before the signal goes out, so a move made by a listener is
    // noticed in the next frame.
    if (std::exchange(lastPosition_, position) != position) onValueChanged.Emit(NormalizedPosition());
}

// Runs in each frame without a drag, even at rest, so content left outside its range by a change
// of size also returns. Past an end the speed is braked much harder. An elastic view takes back
// about 21% of the overshoot per frame at 60 frames per second; an inelastic one, or one nearly
// there, takes back the whole of it.
void ScrollView::Glide(float seconds) {
    const Vec2 position = content->AnchoredPosition() + OnFreeAxes(velocity_) * seconds;
    const Vec2 overshoot = Overshoot(position);
    velocity_ = velocity_ * Remaining(overshoot == Vec2{} ? kFriction : kBraking, seconds);
    if (velocity_.Length() < kRestSpeed) StopMovement();

    const bool springs = elastic && overshoot.Length() > kRestDistance;
    const Vec2 next = position - overshoot * (springs ? 1 - Remaining(kSpringBack, seconds) : 1);
    if (next != content->AnchoredPosition()) content->SetAnchoredPosition(next);
}

void ScrollView::SyncScrollbar() {
    if (!scrollbar) return;
    float Vec2::*axis = scrollbar->vertical ? &Vec2::y : &Vec2::x;
    // A bar whose value differs from the one last written here was moved from outside, so the
    // content follows it. Before the first sync there is nothing to compare, and the bar follows
    // the content.
    if (shownBarValue_ && *shownBarValue_ != scrollbar->GetValue()) {
        Vec2 position = NormalizedPosition();
        position.*axis = scrollbar->GetValue();
        SetNormalizedPosition(position);
    }
    const float view = content->Parent()->Size().*axis;
    // View plus hidden length: a view of 100 with 200 hidden gives a handle of one third, and
    // content that fits gives a full one.
    if (view > 0) scrollbar->SetHandleShare(view / (view + Travel().Size().*axis));
    scrollbar->SetValue(NormalizedPosition().*axis);
    // Read back because the bar clamps and may round what it is given; comparing with the
    // unclamped number would look like a move of the bar.
    shownBarValue_ = scrollbar->GetValue();
}

void ScrollView::EndMovement() {
    dragging_ = false;
    StopMovement();
}

}  // namespace engine
