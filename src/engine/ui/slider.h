#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A value that is dragged along a track. With the component disabled it is a progress bar that code sets.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Class<Slider>& c);
    Slider();

    float GetValue() const { return value_; }
    /// Clamped to the range. A change fires `onValueChanged`.
    void SetValue(float value);
    void SetValueSilently(float value);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue_, maxValue_, fraction)); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// Grows with the value: by its image's fill amount when that is filled, otherwise by its anchors.
    Ref<Node> fill;
    /// Travels across its parent, which is the track.
    Ref<Node> handle;
    bool vertical = false;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

protected:
    /// The share of the track that the handle itself takes up.
    void SetHandleShare(float share);

private:
    void TakeAuthoredValue();
    void FollowPointer(const PointerEvent& event);
    void Refresh();
    void SpanAnchors(Node& node, float from, float to) const;

    float value_ = 0, minValue_ = 0, maxValue_ = 1;
    float handleShare_ = 0;
    bool created_ = false;
};

/// A slider from 0 to 1 whose handle shows how much of a scroll view's content is in sight.
class Scrollbar : public Slider {
public:
    static void Describe(Class<Scrollbar>& c) { c.Base<Slider>(); }

    using Slider::SetHandleShare;
};

}  // namespace engine
