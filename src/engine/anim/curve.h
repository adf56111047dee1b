#pragma once

#include "engine/anim/keyframes.h"
#include "engine/anim/notation.h"

namespace engine {

template <class T>
class Class;

/// An authored number over time. A template writes an ease (QuadOut), evenly spread values ([0, 1, 0]) or timed
/// keys ({0: 0, 0.7: 0.9, 1: 1}); see docs/animation.md.
class Curve {
public:
    static void Describe(Class<Curve>& c);
    static Curve Parse(const Value& notation);

    /// From 0 at time 0 to 1 at time 1.
    Curve(EaseType ease = EaseType::Linear);

    /// Beyond its keys a curve holds its end values, unless it is written with `loop: true`.
    float Evaluate(float time) const;

private:
    Keyframes frames_;
};

template <>
struct Convert<Curve> : ConvertsByParsing<Curve> {};

}  // namespace engine
