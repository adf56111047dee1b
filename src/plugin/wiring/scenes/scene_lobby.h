#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The script of the lobby's scene: builds the lobby and asks for what it shows, or passes straight on to a table.
class SceneLobby : public Component {
public:
    static constexpr char SCENE_LOBBY[] = "lobby";

    static void Describe(Class<SceneLobby>& c);

    /// The lobby has made its one automatic start of this login.
    static inline bool autoPlayed = false;
    static bool GetAutoPlayed() { return autoPlayed; }
    static void SetAutoPlayed(bool played) { autoPlayed = played; }

private:
    void OnStart() override;

    Routine AutoStart();
};

}  // namespace Fish
