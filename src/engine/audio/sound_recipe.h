#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

struct AssetFile;

/// A sound described as tones and noise. docs/sounds.md explains the file.
struct SoundRecipe {
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

    /// A frequency that glides from one value to another over a tone's length.
    struct Sweep {
        float from = 0, to = 0;
    };

    /// One tone. Times are in seconds, frequencies in hertz.
    struct Tone {
        Wave wave = Wave::Sine;
        float start = 0, length = 0;
        Sweep pitch;
        Sweep lowpass;  ///< 0 for none.
        float volume = 1;
        float attack = 0, decay = 0, release = 0;
        float vibratoRate = 0, vibratoSemitones = 0;
    };

    /// Throws with the file and the line.
    static SoundRecipe Parse(const AssetFile& file);
    Waveform Render() const;

    std::vector<Tone> tones;
    float length = 0;
    /// The level of the loudest sample.
    float volume = 1;
    /// What sounds past the end comes back in at the start, so that the seam cannot be heard.
    bool seamless = false;
    float echoDelay = 0, echoFeedback = 0;
};

}  // namespace engine
