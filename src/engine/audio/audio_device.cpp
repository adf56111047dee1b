#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/base/log.h"

namespace engine {

namespace {

constexpr Uint16 kBufferFrames = 1024;

void Fill(void* mixdown, Uint8* buffer, int bytes) {
    static_cast<Mixdown*>(mixdown)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library prints each failure of a machine without a sound card on the terminal itself, before SDL hears of it.
// It is loaded here first and stays loaded, so that SDL finds it told to keep quiet; SDL's own error says it once.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsa);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        std::unique_ptr<AudioDevice> device(new AudioDevice);
        if (std::string_view(SDL_GetCurrentAudioDriver()) == "dummy") return nullptr;  // Mixing would be wasted.
        SDL_AudioSpec format{.freq = Mixdown::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = Fill,
                             .userdata = &device->mixdown};
        device->id_ = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
        if (device->id_ != 0) {
            SDL_PauseAudioDevice(device->id_, false);
            return device;
        }
    }
    Log::Info("Playing without sound: {0}", SDL_GetError());
    return nullptr;
}

AudioDevice::~AudioDevice() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
