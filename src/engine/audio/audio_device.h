#pragma once

#include <memory>

#include "engine/audio/mixdown.h"

namespace engine {

/// The loudspeaker, which plays its mixdown for as long as it lives.
class AudioDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    Mixdown mixdown;

private:
    AudioDevice() = default;

    uint32_t id_ = 0;
};

}  // namespace engine
