#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// A plainer sound service than Audio, for a bundle that brings its own banks and "EventMap". An effect takes the place
/// of the one before unless it follows a node, and a transition only ever sets its parameter.
class AudioSample {
public:
    static void Describe(Class<AudioSample>& c);

    /// `folder` is where the bundle's files lie in the mounted content.
    static void InitAudio(const std::string& folder);
    static void PlayEffect(std::string_view soundName, bool is3D = false, const Ref<Node>& node = {});
    static void PlayMusic(std::string_view soundName, bool is3D = false, const Ref<Node>& node = {});
    static void StopEffect();
    static void StopMusic();
    static void PauseMusic();
    static void ContinueMusic();
    static void SetMusicVolume(float volume);
    static void SetEffectVolume(float volume);
};

}  // namespace Fish
