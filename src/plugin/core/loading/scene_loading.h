#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

class Loading;

/// Every change of scene goes through here: the scene "loading" brings the resource groups that the next scene needs
/// up to date behind its overlay, and then loads that scene. Its script is this class too.
class SceneLoading : public Component {
public:
    static constexpr char SCENE_LOADING[] = "loading";
    using Groups = std::optional<std::vector<std::string>>;

    static void Describe(Class<SceneLoading>& c);

    /// Asks for a switch to `sceneName`, which completes over the next frames. `groupName` is what the next scene
    /// needs ("lobby", "game" or a group of its own); empty for nothing to bring up to date. A second ask for the same
    /// scene before the loading scene has started joins the first, so that one login shows one loading screen.
    static void LoadScene(const std::string& sceneName, const std::string& groupName);
    /// A new program has no switch under way.
    static void Restart() { switchAsked_ = false; }
    /// The groups that a switch brings up to date for that group name; none for an empty one.
    static Groups GroupsOf(const std::string& groupName);

    /// The scene that was shown when the last switch was asked for.
    static inline std::string LastSceneName;
    static inline std::string nextSceneName;
    static inline Groups syncGroupName;

    Ref<Loading> loading;

private:
    /// A switch was asked for and its loading scene has not started yet.
    static inline bool switchAsked_ = false;

    void OnStart() override;
    Routine Preload();
    void LoadTarget();
};

}  // namespace Fish
