/*
 * Connects sounds to scene components and registers the audio types with the asset loaders and the
 * class registry. An AudioSource holds the handle of the one sound it started last. Play replaces
 * it, the late update copies the component's fields into its options, and disabling the component
 * stops it. The handle outlives a sound that ended by itself, hence the checks of HasEnded().
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/sound_recipe.h"
#include "engine/base/error.h"
#include "engine/scene/registry.h"

namespace engine {

namespace {

std::shared_ptr<AudioClip> LoadClip(const AssetFile& file) {
    if (file.path.ends_with(".wav")) return std::make_shared<AudioClip>(file.Name(), Waveform::FromWav(file.bytes));
    SoundRecipe recipe = SoundRecipe::Parse(file);
    // The recipe is captured by value because the clip may render long after this function has
    // returned. Its length is known without rendering, so a clip can be timed with no samples at
    // all.
    return std::make_shared<AudioClip>(file.Name(), recipe.length, [recipe] { return recipe.Render(); });
}

}  // namespace

void AudioSource::Describe(Class<AudioSource>& c) {
    c.OptionalField("clip", &AudioSource::clip)
        .RuntimeField("outputGroup", &AudioSource::outputGroup)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .ReadOnlyProperty("isPlaying", &AudioSource::IsPlaying)
        .ReadOnlyProperty("time", &AudioSource::Time)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

// The old sound stops even when no new one can start. A pause is not carried over, since the new
// sound begins unpaused.
void AudioSource::Play() {
    Stop();
    if (clip && IsActiveAndEnabled()) sound_ = Sound::Play(clip, Options(false));
}

void AudioSource::Stop() {
    // The handle is cleared along with the stop, so Time() is 0 afterwards and UnPause() has
    // nothing to resume.
    if (sound_) std::exchange(sound_, nullptr)->Stop();
}

void AudioSource::Pause() {
    if (sound_) sound_->options.paused = true;
}

void AudioSource::UnPause() {
    if (sound_) sound_->options.paused = false;
}

bool AudioSource::IsPlaying() const { return sound_ && !sound_->HasEnded() && !sound_->options.paused; }
float AudioSource::Time() const { return sound_ && !sound_->HasEnded() ? sound_->Time() : 0; }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
    // The options are rebuilt whole, so whatever is not a field of the component must be carried
    // over. Without passing the pause on, it would last only until the next late update.
    if (sound_) sound_->options = Options(sound_->options.paused);
}

void AudioSource::OnDisable() { Stop(); }

// Muting sets the volume to 0 and leaves the pause alone, so the sound keeps advancing and is
// heard further on when unmuted. The values follow the order of the members of SoundOptions.
SoundOptions AudioSource::Options(bool paused) const { return {mute ? 0 : volume, pitch, loop, paused, outputGroup}; }

void RegisterAudio() {
    Assets::AddLoader<AudioClip>({".sound", ".wav"}, &LoadClip);
    Assets::AddLoader<AudioMixer>({".mixer"}, &AudioMixer::Load);
    Assets::AddLoader<SoundBank>({".bank"}, &SoundBank::Parse);
    RegisterWith<AudioClip>([](Class<AudioClip>& c) {
        c.ReadOnlyProperty("name", &AudioClip::Name).ReadOnlyProperty("length", &AudioClip::Length);
    });
    RegisterWith<AudioMixerGroup>([](Class<AudioMixerGroup>& c) { c.ReadOnlyField("name", &AudioMixerGroup::name); });
    RegisterWith<AudioMixer>([](Class<AudioMixer>& c) {
        c.Method("FindGroup", &AudioMixer::FindGroup)
            .Method("SetFloat", &AudioMixer::SetFloat)
            .Method("GetFloat", &AudioMixer::GetFloat);
    });
    Register<AudioSource>();
}

}  // namespace engine
