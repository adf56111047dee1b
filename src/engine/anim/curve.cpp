/*
 * Reads an authored number at a given time from keyframes, which stand for either a named ease or
 * written keys.
 */
#include "engine/anim/curve.h"

#include "engine/scene/registry.h"

namespace engine {

void Curve::Describe(Class<Curve>& c) { c.Method("Evaluate", &Curve::Evaluate); }

Curve::Curve(EaseType ease) { frames_.keys = {{0, {0}}, {1, {1}, ease}}; }

Curve Curve::Parse(const Value& notation) {
    if (notation.GetKind() == Value::Kind::Text) return notation.As<EaseType>();
    Curve curve;
    curve.frames_ = Keyframes::Parse(notation, &Keyframes::ReadNumber);
    return curve;
}

float Curve::Evaluate(float time) const {
    if (const float period = frames_.LastTime(); frames_.loop && period > 0) {
        // The floor keeps the fraction in 0..1: with period 2 and phase 0.25, time 3 is 1.75
        // cycles and reads at 1.5.
        const float cycles = time / period + frames_.phase;
        time = (cycles - std::floor(cycles)) * period;
    }
    return frames_.At(time).x;
}

}  // namespace engine
