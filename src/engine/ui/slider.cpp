/*
 * Keeps a number within a range and shows it by a fill and a handle. Changes pass through
 * SetValueSilently, which rounds, clamps and redraws; SetValue adds the signal. Pointer presses
 * and drags are turned into a fraction of the track and take the same path.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace engine {

void Slider::Describe(Class<Slider>& c) {
    // A template may give the three numbers in any order, so they are checked against each other only on creation.
    auto setMin = +[](Slider& self, float min) {
        self.minValue_ = min;
        if (self.IsActiveAndEnabled()) self.SetValue(self.value_);
    };
    auto setMax = +[](Slider& self, float max) {
        self.maxValue_ = max;
        if (self.IsActiveAndEnabled()) self.SetValue(self.value_);
    };
    auto setValue = +[](Slider& self, float value) {
        if (self.created_)
            self.SetValue(value);
        else
            self.value_ = value;
    };
    c.Base<Selectable>()
        .Property("minValue", &Slider::MinValue, setMin)
        .Property("maxValue", &Slider::MaxValue, setMax)
        .Property("value", &Slider::GetValue, setValue)
        .RuntimeProperty("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
        .OptionalField("fill", &Slider::fill)
        .OptionalField("handle", &Slider::handle)
        .Field("vertical", &Slider::vertical)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .OptionalField("onValueChanged", &Slider::onValueChanged)
        .Method("SetValueSilently", &Slider::SetValueSilently);
}

Slider::Slider() {
    // Replaces the darker default, so a slider keeps its color while it is worked.
    pressedTint = kWhite;
    Always(Hook::Create, &Slider::TakeAuthoredValue);
}

// The authored number was stored raw; now that the range is known it is clamped, without telling
// listeners.
void Slider::TakeAuthoredValue() {
    created_ = true;
    SetValueSilently(value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    // Compared after clamping, so pushing further against an end fires nothing. Listeners get a
    // copy, which stays as it is if one of them sets the slider again.
    if (value_ != before) onValueChanged.Emit(float{value_});
}

void Slider::SetValueSilently(float value) {
    if (wholeNumbers) value = std::nearbyint(value);
    // The range is applied after rounding and so has the last word: with a maximum of 2.5, 2.7
    // becomes 3 and then 2.5. If the bounds are reversed, the minimum wins.
    value_ = std::max(minValue_, std::min(value, maxValue_));
    Refresh();
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    SetValue(value_);
}

float Slider::NormalizedValue() const {
    // An empty or reversed range gives 0 instead of a division by zero.
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) { FollowPointer(event); }

void Slider::SetHandleShare(float share) {
    handleShare_ = Clamp01(share);
    Refresh();
}

void Slider::FollowPointer(const PointerEvent& event) {
    const Ref<Node> track = handle ? handle->Parent() : GetNode();
    const Rect rect = track->LocalRect();
    const Vec2 offset = event.PositionIn(track) - rect.Min();
    const float length = vertical ? rect.height : rect.width;
    if (!IsInteractable() || length <= 0 || handleShare_ >= 1) return;
    // Centers the handle under the pointer. Its start can travel only the part of the track that
    // the handle leaves free: with a share of 0.2, a pointer at 0.1 gives 0 and one at 0.9 gives
    // 1. A full handle has no travel and would divide by zero, hence the check above.
    SetNormalizedValue(((vertical ? offset.y : offset.x) / length - handleShare_ / 2) / (1 - handleShare_));
}

void Slider::Refresh() {
    const float fraction = NormalizedValue();
    if (const auto image = fill ? fill->Get<Image>() : nullptr; image && image->fill != Image::Fill::None) {
        image->fillAmount = fraction;
    } else if (fill) {
        SpanAnchors(*fill, 0, fraction);
    }
    // With a share of 0.2 and a fraction of 0.5 the handle spans 0.4 to 0.6. With a share of 0
    // both anchors meet at the fraction.
    const float start = fraction * (1 - handleShare_);
    if (handle) SpanAnchors(*handle, start, start + handleShare_);
}

// Changes the anchors along the slider's axis and keeps those across it.
void Slider::SpanAnchors(Node& node, float from, float to) const {
    Vec2 min = node.AnchorMin(), max = node.AnchorMax();
    (vertical ? min.y : min.x) = from;
    (vertical ? max.y : max.x) = to;
    node.SetAnchors(min, max);
}

}  // namespace engine
