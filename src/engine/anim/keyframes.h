#pragma once

#include <optional>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/base/math.h"

namespace engine {

class Value;

/// Values of up to four numbers over time: the core of curves and clip tracks. docs/animation.md has the notation.
class Keyframes {
public:
    using Reader = Vec4 (*)(const Value&);

    struct Key {
        float time = 0;
        Vec4 value;
        std::optional<EaseType> ease;  ///< Of the way to this key.

        bool operator==(const Key&) const = default;
    };

    /// Throws on a mistake, and when there is no key.
    static Keyframes Parse(const Value& notation, Reader read);
    static Vec4 ReadNumber(const Value& value);

    /// Holds the first and the last value outside the keys. `ease` serves the keys that name none.
    Vec4 At(float time, EaseType ease = EaseType::Linear) const;
    /// The value of the last key that has been reached.
    Vec4 StepAt(float time) const;
    float LastTime() const { return keys.back().time; }

    std::vector<Key> keys;  ///< In order of time.
    bool spread = false;    ///< Written as a list: the times are fractions of the whole.
    bool loop = false;
    float phase = 0;  ///< The fraction of a cycle by which it runs ahead.

    bool operator==(const Keyframes&) const = default;
};

Vec4 Lerp(Vec4 a, Vec4 b, float t);

}  // namespace engine
