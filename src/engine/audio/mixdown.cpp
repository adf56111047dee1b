/*
 * Mixes voices at any rate and pitch into one stereo buffer. Start, Adjust and Stop only change
 * the entries of the voice map under the mutex, and Render, under the same mutex, moves each voice
 * on, adds it to the buffer and erases it once it has ended. The sum is limited last, so that it
 * is the whole mix that is bent and not each voice.
 */
#include "engine/audio/mixdown.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace engine {

namespace {

/// Leaves quiet samples alone and bends loud ones towards 1, so that a hail of coins does not crackle.
float Limit(float sample) {
    // The curve joins the straight part at the knee with the same slope and stays within 1. A
    // sample of 1 has an excess of 0.3 and becomes 0.7 + 0.3 * tanh(1), about 0.93.
    constexpr float kKnee = 0.7f;
    float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixdown::Start(uint64_t id, std::shared_ptr<const Waveform> waveform, Controls controls, double fromSecond) {
    // An empty waveform gets no voice, as Add would have no frame to read.
    if (waveform->Frames() == 0) return;
    double position = fromSecond * waveform->sampleRate;
    std::lock_guard lock(mutex_);
    // A voice starts at its full gain, so that the attack of the sound is not softened. A paused
    // one starts at 0 and glides up when it is resumed.
    voices_[id] = {std::move(waveform), controls, position, controls.paused ? 0 : controls.gain};
}

void Mixdown::Adjust(uint64_t id, Controls controls) {
    std::lock_guard lock(mutex_);
    if (auto voice = voices_.find(id); voice != voices_.end()) voice->second.controls = controls;
}

void Mixdown::Stop(uint64_t id) {
    std::lock_guard lock(mutex_);
    if (auto voice = voices_.find(id); voice != voices_.end()) voice->second.stopping = true;
}

void Mixdown::Render(std::span<float> out) {
    std::ranges::fill(out, 0.f);
    std::lock_guard lock(mutex_);
    for (auto voice = voices_.begin(); voice != voices_.end();)
        voice = Add(voice->second, out) ? std::next(voice) : voices_.erase(voice);
    std::ranges::transform(out, out.begin(), Limit);
}

// The gain glides over the buffer, since a jump would click.
bool Mixdown::Add(Voice& voice, std::span<float> out) {
    bool silenced = voice.stopping || voice.controls.paused;
    // The glide down is over: a paused voice is kept with its position unmoved, a stopping one is
    // dropped.
    if (silenced && voice.gain == 0) return !voice.stopping;

    const Waveform& waveform = *voice.waveform;
    const float* samples = waveform.samples.data();
    const size_t frames = waveform.Frames(), channels = waveform.channels, outFrames = out.size() / 2;
    // Waveform frames per output frame: 44100 Hz at pitch 2 gives 2 * 44100 / 48000 = 1.8375.
    const double step = static_cast<double>(voice.controls.pitch) * waveform.sampleRate / kSampleRate;
    const float firstGain = std::exchange(voice.gain, silenced ? 0 : voice.controls.gain);
    for (size_t i = 0; i < outFrames; ++i, voice.position += step) {
        if (voice.position >= static_cast<double>(frames)) {
            if (!voice.controls.loop) return false;
            voice.position = std::fmod(voice.position, frames);
        }
        auto frame = static_cast<size_t>(voice.position);
        // The frame to blend with: after the last one comes the first in a loop, and otherwise the
        // last again, so that no read passes the end.
        size_t next = frame + 1 < frames ? frame + 1 : voice.controls.loop ? 0 : frame;
        auto between = static_cast<float>(voice.position - static_cast<double>(frame));
        float gain = Lerp(firstGain, voice.gain, static_cast<float>(i) / static_cast<float>(outFrames));
        for (size_t side = 0; side < 2; ++side) {
            // Both sides read channel 0 of a mono waveform.
            size_t channel = side % channels;
            out[2 * i + side] +=
                gain * Lerp(samples[frame * channels + channel], samples[next * channels + channel], between);
        }
    }
    // A stopping voice has just glided to 0 over this buffer and can go.
    return !voice.stopping;
}

}  // namespace engine
