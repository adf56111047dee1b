/*
 * Turns WAV bytes into interleaved float samples of one or two channels at the file's own rate,
 * and gives clips two ways to hold samples: handed over finished, or made by a callback on the
 * first call of Samples().
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/base/error.h"

namespace engine {

Waveform Waveform::FromWav(std::string_view bytes) {
    SDL_AudioSpec stored;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), Narrow<int>(bytes.size())), true, &stored, &data, &size))
        throw Error("not a WAV file: {0}", SDL_GetError());
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);

    Waveform waveform{stored.freq, std::min<int>(stored.channels, 2)};
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, stored.format, stored.channels, stored.freq, AUDIO_F32SYS, waveform.channels,
                          stored.freq) < 0)
        throw Error("unsupported WAV format: {0}", SDL_GetError());
    // SDL converts in place, so the buffer needs size times len_mult bytes. The division rounds
    // down and the 1 makes up for it: 1001 bytes with a len_mult of 2 are 2002 bytes, or 501
    // floats.
    waveform.samples.resize(size_t{size} * conversion.len_mult / sizeof(float) + 1);
    conversion.buf = static_cast<Uint8*>(std::memcpy(waveform.samples.data(), data, size));
    conversion.len = Narrow<int>(size);
    SDL_ConvertAudio(&conversion);
    waveform.samples.resize(conversion.len_cvt / sizeof(float));
    return waveform;
}

AudioClip::AudioClip(std::string name, Waveform waveform)
    : name_(std::move(name)),
      length_(static_cast<float>(waveform.Frames()) / static_cast<float>(waveform.sampleRate)),
      waveform_(std::make_shared<Waveform>(std::move(waveform))) {}

AudioClip::AudioClip(std::string name, float length, std::function<Waveform()> render)
    : name_(std::move(name)), length_(length), render_(std::move(render)) {}

// The result is kept, so render_ runs at most once unless it throws.
const std::shared_ptr<const Waveform>& AudioClip::Samples() {
    if (!waveform_) waveform_ = std::make_shared<Waveform>(render_());
    return waveform_;
}

}  // namespace engine
