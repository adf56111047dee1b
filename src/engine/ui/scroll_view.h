#pragma once

#include <optional>

#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

namespace engine {

class Scrollbar;

/// Lets `content` be dragged, flung and wheeled inside its parent, which is the viewport and usually has a `Mask`.
class ScrollView : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    static void Describe(Class<ScrollView>& c);
    ScrollView();

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right one.
    Vec2 NormalizedPosition() const;
    /// Lays the content out first, so rows that were only just added count.
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    void ScrollToTop() { SetVerticalPosition(1); }
    /// Scrolls no further than it takes to bring a node of the content into sight.
    void Reveal(const Ref<Node>& node);
    void StopMovement() { velocity_ = {}; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether it can be pulled past its ends, and springs back.
    bool elastic = true;
    bool inertia = true;
    /// Follows the axis that the bar lies along, and moves it when its value is changed.
    Ref<Scrollbar> scrollbar;
    /// With the normalized position, in each frame in which the content has moved.
    Signal<Vec2> onValueChanged;

private:
    /// The anchored positions that keep the viewport covered. Content that is smaller rests where its pivot says.
    Rect Travel() const;
    Vec2 Overshoot(Vec2 position) const;
    Vec2 OnFreeAxes(Vec2 vector) const;
    void MoveWithin(Vec2 position);
    void Step();
    void Glide(float seconds);
    void SyncScrollbar();
    void EndMovement();

    bool dragging_ = false;
    Vec2 dragOffset_, velocity_, lastPosition_;
    std::optional<float> shownBarValue_;
};

}  // namespace engine
