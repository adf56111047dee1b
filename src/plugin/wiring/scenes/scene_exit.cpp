/*
 * Quits the application on the back key while the component is enabled. An empty Global::exitSdk
 * turns the key off, "quitApp" quits at once, and another value is handed to the SDK's exit, whose
 * answer comes back as an event that runs Leave.
 */
#include "plugin/wiring/scenes/scene_exit.h"

#include "engine/application/application.h"
#include "engine/input/input.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"

namespace Fish {
namespace {
constexpr char kQuitAtOnce[] = "quitApp";
}

void SceneExit::OnEnable() {
    EventCenter::Listen(Events::USER_CLICK_EXIT_IN_SDK, Leave);
    EventCenter::Listen(Events::USER_CLICK_VELKO_EXIT_IN_SDK, Leave);
}

void SceneExit::OnDisable() {
    EventCenter::Ignore(Events::USER_CLICK_EXIT_IN_SDK, Leave);
    EventCenter::Ignore(Events::USER_CLICK_VELKO_EXIT_IN_SDK, Leave);
}

// The SDK answers with one of the two events.
void SceneExit::OnUpdate() {
    if (!Input::KeyWentDown(Key::Escape) || Global::exitSdk.empty()) return;
    if (Global::exitSdk == kQuitAtOnce) return Leave();
    GameContext::inst.sdkExit(Global::exitSdk);
}

void SceneExit::Leave() { Application::Quit(); }

}  // namespace Fish
