#pragma once

#include <string>
#include <string_view>

#include "engine/scene/callback.h"

namespace engine {

/// Changes the scene. A scene is a template in a "scenes" folder; its children become the roots.
class Scenes {
public:
    /// By name ("lobby") or address ("fish/scenes/lobby"). The change happens at the start of the next frame: the
    /// old scene is destroyed but for its persistent nodes, the new one is created, then `loaded` is called. A later
    /// request replaces one that is still waiting. Throws at once for an unknown or broken scene.
    static void Load(std::string_view name, Callback<> loaded = {});
    /// Changes it before it returns; for start-up, tools and tests.
    static void LoadNow(std::string_view name);
    static bool Exists(std::string_view name);
    static bool IsLoading();
    /// The name of the scene that is loaded.
    static const std::string& Current();
    /// Forgets the scene and a change that is still waiting; at the engine's end.
    static void Shutdown();
};

}  // namespace engine
