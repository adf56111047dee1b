/*
 * Computes eased progress by splitting the ease's number into a family and a direction. Apart from
 * Elastic, which has code of its own, a family is written as its ease-in form; the out form
 * mirrors it, and in-out joins half-size copies of both. Nothing here keeps state.
 */
#include "engine/anim/easing.h"

#include <algorithm>

#include "engine/base/math.h"

namespace engine {
namespace {

// After Linear, EaseType lists each family in its three directions.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };

constexpr int kDirections = 3;

constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
constexpr float kBackInOutGain = 1.525f;

/// A sine wave that grows towards x = 0, where it is 1, and dies away on both sides.
float Spring(float x, float amplitude, float period) {
    // The phase makes the wave exactly 1 at x = 0. Below amplitude 1 `asin` would have no result,
    // so a quarter period is used and the amplitude is raised to 1.
    const float phase = amplitude < 1 ? period / 4 : period / (2 * kPi) * std::asin(1 / amplitude);
    return -std::max(amplitude, 1.f) * std::exp2(-10 * std::abs(x)) * std::sin((x - phase) * 2 * kPi / period);
}

/// The two halves are not mirror images of each other: the wave keeps its phase across the middle.
float Elastic(Direction direction, float u, float amplitude, float period) {
    if (u == 0 || u == 1) return u;
    if (period == 0) period = direction == Direction::InOut ? kElasticInOutPeriod : kElasticPeriod;
    if (direction == Direction::In) return Spring(u - 1, amplitude, period);
    if (direction == Direction::Out) return 1 - Spring(u, amplitude, period);
    const float half = Spring(2 * u - 1, amplitude, period) / 2;
    return u < 0.5f ? half : 1 - half;
}

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float u) {
    // As 7.5625 is 11/4 squared, neighbouring arcs meet at 1: at u = 4/11 the first gives 1, and
    // the second gives 0.25 + 0.75.
    const auto arc = [u](float peakTime, float peak) { return 7.5625f * (u - peakTime) * (u - peakTime) + peak; };
    if (u < 4 / 11.f) return arc(0, 0);
    if (u < 8 / 11.f) return arc(6 / 11.f, 0.75f);
    if (u < 10 / 11.f) return arc(9 / 11.f, 0.9375f);
    return arc(10.5f / 11, 0.984375f);
}

float EaseIn(Family family, float u, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(u * kPi / 2);
        case Family::Cubic: return u * u * u;
        case Family::Quart: return u * u * u * u;
        case Family::Quint: return u * u * u * u * u;
        case Family::Expo: return std::exp2(10 * (u - 1));
        case Family::Circ: return 1 - std::sqrt(1 - u * u);
        case Family::Back: return u * u * ((overshoot + 1) * u - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - u);
        default: return u * u;
    }
}

}  // namespace

float EaseManager::Evaluate(EaseType type, float time, float duration, float overshootOrAmplitude, float period) {
    if (duration <= 0) return 1;
    const float u = time / duration;
    // The ends are returned as they are, because a formula may miss them: ExpoIn would start at
    // about 0.001.
    if (type == EaseType::Linear || u == 0 || u == 1) return u;
    if (type < EaseType::Linear || type >= EaseType::Custom) type = EaseType::QuadOut;

    // BackOut is number 26, so its index is 25: 25 / 3 gives family 8, Back, and the remainder 1
    // gives Out.
    const int index = static_cast<int>(type) - 1;
    const auto family = static_cast<Family>(index / kDirections);
    const auto direction = static_cast<Direction>(index % kDirections);
    // The period becomes a fraction of the duration, as `u` is; 0 stays 0 and picks the default.
    if (family == Family::Elastic) return Elastic(direction, u, overshootOrAmplitude, period / duration);
    if (direction == Direction::In) return EaseIn(family, u, overshootOrAmplitude);
    if (direction == Direction::Out) return 1 - EaseIn(family, 1 - u, overshootOrAmplitude);
    const float overshoot = overshootOrAmplitude * kBackInOutGain;
    return u < 0.5f ? EaseIn(family, 2 * u, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * u, overshoot) / 2;
}

}  // namespace engine
