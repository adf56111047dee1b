/*
 * Keeps the list of playing sounds and moves them on by the frame clock, with or without a device
 * to hear them. Play adds a sound and, if there is a device, a voice with the same id in its
 * mixdown. StepAll then advances fades and times, passes the current options to the voices and
 * removes what has ended. All of it shares the one Playback that State() returns.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/error.h"
#include "engine/scene/frame.h"

namespace engine {

namespace {

constexpr size_t kRememberedNames = 1024;
constexpr float kHighestPitch = 16;
constexpr float kHighestVolume = 16;

struct Playback {
    std::vector<std::shared_ptr<Sound>> sounds;
    std::deque<std::string> played;
    std::unique_ptr<AudioDevice> device;
    bool triedDevice = false;
    uint64_t lastId = 0;
};

Playback& State() {
    static Playback playback;
    return playback;
}

/// Also makes 0 of what is not a number.
float Within(float value, float highest) { return value > 0 ? std::min(value, highest) : 0; }

Mixdown::Controls ControlsOf(const Sound& sound) {
    return {sound.Gain(), Within(sound.options.pitch, kHighestPitch), sound.options.loop, sound.options.paused};
}

}  // namespace

std::shared_ptr<Sound> Sound::Play(std::shared_ptr<AudioClip> clip, SoundOptions options, float fromSecond) {
    if (!clip) throw Error("there is no clip to play");
    Playback& playback = State();
    std::shared_ptr<Sound> sound(new Sound);
    sound->options = std::move(options);
    sound->clip_ = clip;
    sound->id_ = ++playback.lastId;
    sound->time_ = Within(fromSecond, clip->Length());

    // Opening is tried once, so a machine without a device does not try again for every sound.
    if (!std::exchange(playback.triedDevice, true)) playback.device = AudioDevice::Open();
    // Samples() is called only with a device, which spares the rendering of recipes where nothing
    // is heard.
    if (playback.device) playback.device->mixdown.Start(sound->id_, clip->Samples(), ControlsOf(*sound), sound->time_);
    playback.played.push_back(clip->Name());
    if (playback.played.size() > kRememberedNames) playback.played.pop_front();
    Frame::On(Frame::Stage::EndOfFrame, &StepAll);
    return playback.sounds.emplace_back(sound);
}

void Sound::Stop(float fadeSeconds) {
    // Fading is left to Step, which lowers the level by this rate: over 0.5 seconds the rate is 2,
    // so a frame of 0.1 seconds takes off 0.2. A paused sound is silent already and ends at once.
    if (fadeSeconds > 0 && !options.paused) {
        fadeRate_ = 1 / fadeSeconds;
        return;
    }
    ended_ = true;
    if (State().device) State().device->mixdown.Stop(id_);
}

float Sound::Gain() const {
    return Within(options.volume * fadeLevel_ * (options.group ? options.group->Gain() : 1), kHighestVolume);
}

void Sound::StepAll() {
    for (const auto& sound : State().sounds)
        if (!sound->ended_) sound->Step(FrameClock::UnscaledDelta());
    // Ended sounds leave the list only here, after the loop, so Stop() never changes it while it
    // is being walked. Until then Playing() has to filter them out.
    std::erase_if(State().sounds, [](const auto& sound) { return sound->ended_; });
}

// At its natural end the device's voice is left to finish by itself, since it runs a little behind the frames.
void Sound::Step(float seconds) {
    fadeLevel_ -= fadeRate_ * seconds;
    if (fadeLevel_ <= 0) return Stop();
    Mixdown::Controls controls = ControlsOf(*this);
    if (State().device) State().device->mixdown.Adjust(id_, controls);
    // Time counts in seconds of the clip, so 0.1 seconds at pitch 2 move it on by 0.2.
    if (!controls.paused) time_ += seconds * controls.pitch;
    if (time_ < clip_->Length()) return;
    // A clip of no length ends even when it loops, which also keeps fmod from dividing by 0.
    // Otherwise a loop keeps the overshoot: 2.6 in a clip of 2.5 seconds becomes 0.1.
    ended_ = !controls.loop || clip_->Length() == 0;
    time_ = ended_ ? clip_->Length() : std::fmod(time_, clip_->Length());
}

std::vector<std::shared_ptr<Sound>> Sound::Playing() {
    std::vector<std::shared_ptr<Sound>> playing = State().sounds;
    std::erase_if(playing, [](const auto& sound) { return sound->ended_; });
    return playing;
}

std::vector<std::string> Sound::Played() { return {State().played.begin(), State().played.end()}; }

void Sound::Shutdown() {
    for (const auto& sound : State().sounds) sound->Stop();
    // The ids go on counting, so a handle from before cannot reach a later sound's voice. The rest
    // is reset, so the next Play tries to open a device again.
    State() = {.lastId = State().lastId};
}

}  // namespace engine
