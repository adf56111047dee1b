#pragma once

#include <string>
#include <vector>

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
    /// The durations of the frames of the last `seconds`, in a ring that grows only when the frames get shorter.
    struct FrameWindow {
        float seconds;
        float sum = 0;
        std::vector<float> ring;
        size_t first = 0, count = 0;

        void Add(float duration);
        float Rate() const { return sum > 0 ? count / sum : 0; }
    };

    void OnUpdate() override;

    FrameWindow short_{1};
    FrameWindow long_{30};
};

}  // namespace Fish
