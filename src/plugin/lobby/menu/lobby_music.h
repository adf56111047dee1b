#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/value.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The lobby's music: its own tune, under a stack of the special tunes that features start and end.
class LobbyMusic : public Component {
public:
    static void Describe(Class<LobbyMusic>& c);

    void OnSpecialBegin(std::string name);
    /// A second argument keeps the current music playing.
    void OnSpecialEnd(const ValueList& args);

    /// The head plays.
    std::vector<std::string> musics;
    std::string currMusic;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Play();
};

}  // namespace Fish
