#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Adds the voices up into stereo samples. The game sets them on its thread and the device renders on its own.
class Mixdown {
public:
    static constexpr int kSampleRate = 48000;

    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    void Start(uint64_t id, std::shared_ptr<const Waveform> waveform, Controls controls, double fromSecond = 0);
    // These do nothing for a voice that has ended.
    void Adjust(uint64_t id, Controls controls);
    void Stop(uint64_t id);

    /// Fills the buffer with left and right samples in turn.
    void Render(std::span<float> out);

private:
    struct Voice {
        std::shared_ptr<const Waveform> waveform;
        Controls controls;
        double position = 0;  // In frames of the waveform.
        float gain = 0;       // Where the last buffer ended.
        bool stopping = false;
    };

    /// False when the voice has ended.
    static bool Add(Voice& voice, std::span<float> out);

    std::mutex mutex_;
    std::map<uint64_t, Voice> voices_;
};

}  // namespace engine
