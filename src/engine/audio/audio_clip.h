#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sound as numbers from -1 to 1, with the channels interleaved.
struct Waveform {
    int sampleRate = 0;
    int channels = 1;  ///< 1 or 2.
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / channels; }

    /// Throws unless the bytes are a WAV file.
    static Waveform FromWav(std::string_view bytes);
};

/// A sound asset: a .wav file or a .sound recipe (docs/sounds.md).
class AudioClip {
public:
    AudioClip(std::string name, Waveform waveform);
    /// A clip whose samples are made when they are first needed, which is never without an audio device.
    AudioClip(std::string name, float length, std::function<Waveform()> render);

    const std::string& Name() const { return name_; }
    /// In seconds.
    float Length() const { return length_; }
    const std::shared_ptr<const Waveform>& Samples();

private:
    std::string name_;
    float length_;
    std::function<Waveform()> render_;
    std::shared_ptr<const Waveform> waveform_;
};

}  // namespace engine
