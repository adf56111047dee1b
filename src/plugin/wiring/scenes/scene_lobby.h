#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The script of the lobby's scene: builds the lobby, asks for what it shows, and makes the one automatic start of a
/// login.
class SceneLobby : public Component {
public:
    static constexpr char SCENE_LOBBY[] = "lobby";

    static void Describe(Class<SceneLobby>& c);

    /// Set once the lobby has started a table or the tutorial by itself for the current login.
    static inline bool autoPlayed = false;

private:
    void OnStart() override;
    Routine StartAutomatically();
    void Stay();
};

/// The script of the login's scene.
class SceneLogin : public Component {
public:
    static constexpr char SCENE_LOGIN[] = "login";

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Fish
