#pragma once

namespace engine {

/// The shapes that progress can take. Scripts and tables use the numbers, so the order is fixed.
enum class EaseType {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    Custom,  // Eases as QuadOut, like any number outside the list.
};

/// The easing curves.
class EaseManager {
public:
    /// Makes the back curves swing a tenth past their end.
    static constexpr float kOvershoot = 1.70158f;

    /// 0 at time 0 and 1 at `duration`; the back and elastic curves leave that range in between. A `period` of 0
    /// gives the elastic curves their default one.
    static float Evaluate(EaseType type, float time, float duration = 1, float overshootOrAmplitude = kOvershoot,
                          float period = 0);
};

}  // namespace engine
