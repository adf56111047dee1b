#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct AssetFile;

/// A volume control that sounds play into, and that may itself play into another.
struct AudioMixerGroup {
    static constexpr float kSilentDecibels = -80;

    std::string name;
    float decibels = 0;
    std::shared_ptr<AudioMixerGroup> output;

    /// The factor of this group and all behind it.
    float Gain() const;
};

/// Named groups whose levels are exposed as named parameters in decibels: a .mixer asset (docs/sounds.md).
class AudioMixer : public Object {
public:
    static std::shared_ptr<AudioMixer> Load(const AssetFile& file);

    /// `parameter` may be empty.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const std::string& parameter,
                                              std::shared_ptr<AudioMixerGroup> output);
    /// Null when there is none.
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;

    /// False when no such parameter is exposed.
    bool SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> parameters_;
    std::shared_ptr<AudioMixer> outputMixer_;  // Held, so that it stays the one loaded instance.
};

}  // namespace engine
