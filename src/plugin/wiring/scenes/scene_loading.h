#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

class Loading;

/// Every change between the fish game's scenes: the scene "loading" brings the target's resource groups up to date
/// behind the loading screen, then loads the target.
class SceneLoading : public Component {
public:
    static constexpr char SCENE_LOADING[] = "loading";

    static void Describe(Class<SceneLoading>& c);

    /// `groupName` is the group that the target needs, or empty for none. The switch completes over the next frames.
    static void LoadScene(const std::string& sceneName, const std::string& groupName);
    /// The groups that a switch brings up to date; for "game", by the room to be entered.
    static std::vector<std::string> GroupsFor(const std::string& groupName);

    static inline std::string LastSceneName;
    static inline std::string nextSceneName;
    static inline std::vector<std::string> syncGroupName;

    Ref<Loading> loading;

private:
    void OnStart() override;

    Routine Preload();
    void LoadTarget();
};

}  // namespace Fish
