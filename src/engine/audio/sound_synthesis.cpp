/*
 * Renders a recipe by adding its tones into one buffer, then applying echo, end fade and level in
 * that order, so that the level is measured on the finished sound. An Oscillator serves one tone
 * and yields its samples strictly in sequence, as phase, filter and decay carry over from one to
 * the next. The tones share one random generator, so their order affects the noise.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/audio/sound_recipe.h"
#include "engine/base/math.h"

namespace engine {

namespace {

using Tone = SoundRecipe::Tone;
using Wave = SoundRecipe::Wave;

constexpr int kSampleRate = 32000;
constexpr float kTurn = 2 * kPi;
/// Pitch and filter change slowly, so they are worked out once for this many samples.
constexpr size_t kControlInterval = 32;
constexpr float kCutFadeSeconds = 0.01f;

size_t ToSamples(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Glides by equal ratios, which are equal musical intervals: from 440 to 880 it stands at about
// 622 halfway. `from` must not be 0.
float At(SoundRecipe::Sweep sweep, float progress) { return sweep.from * std::pow(sweep.to / sweep.from, progress); }

/// Rounds off a jump of the wave at phase 0, which would otherwise alias into a harsh whine.
float SoftenJump(float phase, float step) {
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - SoftenJump(phase, step); }

/// Makes the samples of one tone, one after the other.
class Oscillator {
public:
    Oscillator(const Tone& tone, std::minstd_rand& noise) : tone_(tone), noise_(noise) {}

    float Next() {
        float time = static_cast<float>(count_) / kSampleRate;
        // The first call has to tune, because `step_` is still 0.
        if (count_++ % kControlInterval == 0) Tune(time);
        // At a rate of 1, the value without a low-pass, the wave comes through unchanged.
        filtered_ += (Shape() - filtered_) * filterRate_;
        cycles_ += step_;
        level_ *= decayPerSample_;
        return filtered_ * level_ * Gate(time);
    }

private:
    void Tune(float time) {
        // Clamped, so that pitch and filter hold their final values during the release.
        float progress = tone_.length > 0 ? Clamp01(time / tone_.length) : 1;
        float vibrato = tone_.vibratoSemitones * std::sin(kTurn * tone_.vibratoRate * time);
        step_ = At(tone_.pitch, progress) * std::exp2(vibrato / 12) / kSampleRate;
        // The rate is the share of the way to the new value covered per sample: about 0.18 for
        // 1000 Hz.
        if (tone_.lowpass.from > 0) filterRate_ = 1 - std::exp(-kTurn * At(tone_.lowpass, progress) / kSampleRate);
    }

    float Shape() {
        float phase = Phase(1);
        switch (tone_.wave) {
            case Wave::Sine: return std::sin(kTurn * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            // Two saws half a cycle apart cancel each other's slope. What remains is -0.5 in the
            // first half and 0.5 in the second, with both jumps softened.
            case Wave::Square: return (Saw(phase, step_) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), step_)) / 2;
            case Wave::Saw: return Saw(phase, step_);
            case Wave::Bell: return Bell(phase);
            case Wave::Noise: return 2.f * static_cast<float>(noise_()) / static_cast<float>(noise_.max()) - 1;
        }
        return 0;
    }

    // A struck bar's first overtone, which dies away sooner than its fundamental.
    float Bell(float phase) {
        constexpr double kOvertone = 2.76;
        // Runs once per sample, which halves the overtone about every 0.087 s.
        overtoneLevel_ *= 1 - 8.f / kSampleRate;
        return std::sin(kTurn * phase) + overtoneLevel_ * std::sin(kTurn * Phase(kOvertone));
    }

    float Phase(double multiple) const {
        // `cycles_` keeps growing and is wrapped only after the multiplication; 2.76 times a
        // wrapped phase would jump at each new cycle.
        double cycles = cycles_ * multiple;
        return static_cast<float>(cycles - std::floor(cycles));
    }

    float Gate(float time) const {
        float rising = time < tone_.attack ? time / tone_.attack : 1;
        float falling = time > tone_.length && tone_.release > 0 ? 1 - (time - tone_.length) / tone_.release : 1;
        return rising * Clamp01(falling);
    }

    const Tone& tone_;
    std::minstd_rand& noise_;
    size_t count_ = 0;
    double cycles_ = 0;
    float step_ = 0, filterRate_ = 1, filtered_ = 0, overtoneLevel_ = 0.5f;
    // This and the next field read `tone_`, so they must be declared after it. `decay` is a
    // half-life: at 0.1 s the level halves every 3200 samples.
    float level_ = tone_.volume;
    float decayPerSample_ = tone_.decay > 0 ? std::exp2(-1 / (tone_.decay * kSampleRate)) : 1;
};

void AddTone(const Tone& tone, bool wrap, std::minstd_rand& noise, std::vector<float>& samples) {
    Oscillator oscillator(tone, noise);
    size_t begin = ToSamples(tone.start), end = begin + ToSamples(tone.length + tone.release);
    if (!wrap) end = std::min(end, samples.size());
    // The remainder brings a seamless tone's tail back to the start, without restarting the
    // oscillator.
    for (size_t at = begin; at < end; ++at) samples[at % samples.size()] += oscillator.Next();
}

// A seamless sound goes round twice, so that the echoes of its end are heard at its start.
void AddEcho(size_t delay, float feedback, bool wrap, std::vector<float>& samples) {
    // The loop overwrites `samples`, and a second round needs the sound without its echoes again.
    const std::vector<float> dry = samples;
    std::vector<float> line(delay);
    for (size_t at = 0; at < dry.size() * (wrap ? 2 : 1); ++at) {
        float& delayed = line[at % delay];
        // The slot holds the output of `delay` samples ago, echoes included, so at a feedback of
        // 0.3 a 1 returns as 0.3, then 0.09.
        delayed = samples[at % dry.size()] = dry[at % dry.size()] + delayed * feedback;
    }
}

void FadeEnd(std::vector<float>& samples) {
    size_t fade = std::min(ToSamples(kCutFadeSeconds), samples.size());
    for (size_t i = 0; i < fade; ++i) samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Normalize(float level, std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    // Silence stays silence; scaling it would divide by zero.
    if (peak == 0) return;
    for (float& sample : samples) sample *= level / peak;
}

}  // namespace

Waveform SoundRecipe::Render() const {
    // At least one sample, because AddTone and AddEcho take remainders by the size.
    std::vector<float> samples(std::max<size_t>(ToSamples(length), 1));
    std::minstd_rand noise;  // Its own, so that a recipe always sounds the same and draws nothing from the game's.
    for (const Tone& tone : tones) AddTone(tone, seamless, noise, samples);
    if (echoFeedback > 0) AddEcho(ToSamples(echoDelay), echoFeedback, seamless, samples);
    if (!seamless) FadeEnd(samples);
    Normalize(volume, samples);
    return {kSampleRate, 1, std::move(samples)};
}

}  // namespace engine
