#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

class Loading;

/// The script of the boot scene: asks whether a newer application is offered, and either offers it or goes on to the
/// login.
class SceneBoot : public Component {
public:
    static constexpr char SCENE_BOOT[] = "boot";

    static void Describe(Class<SceneBoot>& c);

    /// Asks again, a moment later: the update prompt's update button.
    void GotoUpdate();
    /// Starts the game and goes to the login: the update prompt's close button, and the way when nothing is offered.
    void GotoLogin();

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckAppStore();
    void OnAppStore(int code, const std::string& text);
    void ShowUpdate();
    Routine ShowUpdateLater();
    Routine AskAgain();

    bool isForce_ = false;
    std::string updateUrl_;
};

/// The script of the preload scene: brings the start-up bundles and the lobby's group up to date, then boots.
class ScenePreload : public Component {
public:
    static void Describe(Class<ScenePreload>& c);

    Ref<Loading> loading;

private:
    void OnStart() override;
};

}  // namespace Fish
