#pragma once

#include "engine/application/application.h"

namespace app {

/// The whole game on its engine. `fishhall`, the journeys and the tools all boot this; the settings and the data folder
/// are chosen before.
class Client {
public:
    /// Registers every class. No scene is loaded yet.
    explicit Client(engine::Application::Content content = engine::Application::Content::Folder);
    /// Destroys the scene, then stops the game's services, then the engine's.
    ~Client();

    /// Asks for the first scene, which the next frame loads. Throws when that scene is broken.
    void Start();
    /// Starts, opens the window, and runs until the player quits.
    void Play();
    /// One frame, without a window.
    void Step(float seconds) { application_.Step(seconds); }

private:
    engine::Application application_;
};

}  // namespace app
