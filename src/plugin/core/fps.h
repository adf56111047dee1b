#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The frame-rate meter. Its results change every thirtieth frame.
class FPS : public Component {
public:
    static void Describe(Class<FPS>& c);

    static inline float fps1 = 0;  ///< Over about the last second.
    static inline float fps2 = 0;  ///< Over about the last half minute.
    std::string fps;               ///< Both, for display.

private:
    /// The durations of the frames of the last `seconds`.
    struct FrameWindow {
        float seconds;
        float sum = 0;
        std::deque<float> frames;

        void Add(float duration);
        float Rate() const { return sum > 0 ? frames.size() / sum : 0; }
    };

    void OnUpdate() override;

    FrameWindow short_{1};
    FrameWindow long_{30};
};

}  // namespace Fish
