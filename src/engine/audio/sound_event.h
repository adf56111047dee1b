#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AssetFile;
class Sound;

/// A sound as a game asks for it: by a path, without knowing the clips behind it.
struct SoundEvent {
    static constexpr std::string_view kPrefix = "event:/";

    /// Makes the samples now instead of when they are first played.
    void LoadSampleData() const;

    std::string path;
    /// The addresses of its clips. The value of `parameter` is the index of the one that plays.
    std::vector<std::string> sections;
    std::string parameter;
    bool loop = false;
    float fadeOut = 0;  ///< In seconds.
};

/// A set of events that is loaded and unloaded as one: a .bank file (docs/sounds.md).
struct SoundBank {
    static std::shared_ptr<SoundBank> Parse(const AssetFile& file);

    /// Makes its events known, in place of those of a bank with the same name.
    static void Load(std::shared_ptr<const SoundBank> bank);
    static void Unload(std::string_view name);
    /// Among the loaded banks. An unknown path is null, with a warning.
    static std::shared_ptr<const SoundEvent> FindEvent(std::string_view path);

    std::string name;
    std::vector<SoundEvent> events;
};

/// One playing of an event. What it has started goes on when it is dropped.
class SoundEventInstance {
public:
    explicit SoundEventInstance(std::shared_ptr<const SoundEvent> event) : event_(std::move(event)) {}

    /// From the beginning, also when it is playing.
    void Start();
    void Stop(bool allowFadeOut);
    /// Not yet started, stopped, or played to its end. A paused one isn't.
    bool IsStopped() const;
    void SetPaused(bool paused);
    void SetVolume(float volume);
    /// A playing event moves on to the section that the value picks. Another event's parameter is ignored.
    void SetParameter(std::string_view name, float value);

private:
    std::shared_ptr<const SoundEvent> event_;
    std::shared_ptr<Sound> sound_;
    size_t section_ = 0;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace engine
