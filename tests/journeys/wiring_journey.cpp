#include <map>
#include <string>

#include "engine/assets/scenes.h"
#include "engine/base/format.h"
#include "engine/scene/hook.h"
#include "host/startup/plugins_manager.h"
#include "plugin/net/net_monitor.h"
#include "tests/journeys/fish_journey.h"

using namespace Host;

namespace {

/// The hooks that the program leaves unset once it runs, each with the feature that it waits for. Every other hook
/// must be set by the time the fish game's lobby is open.
const std::map<std::string, std::string> kWaiting{
    {"SceneHooks.luckyWheelStep", "the lucky wheel"},
    {"StartupContext.markPerformanceLevel", "a performance-monitor SDK"},
    {"StartupContext.tagPerformanceVersion", "a performance-monitor SDK"},
};

/// The program from its first scene to the fish game's lobby, as a player starts it.
class WiringJourney : public FishJourney {
protected:
    WiringJourney() { content = Application::Content::Package; }
};

}  // namespace

// Each seam between the layers is connected by the program itself, not only by the tests that need it.
JOURNEY(WiringJourney, EveryHookIsSetOnceTheGameRuns) {
    StartClient();
    Press(WaitFor("LoginView/guest", 30));
    WaitFor("MainUI/games/fish", 30);
    Press("MainUI/games/fish");
    WaitUntil(
        "the fish game's lobby is open",
        [] { return Scenes::Current() == "lobby" && Fish::NetMonitor::Inst()->CheckState(); }, 60);

    std::map<std::string, std::string> unset;
    for (const engine::HookBase::UnsetHook& hook : engine::HookBase::Unset())
        unset.emplace(hook.name, hook.waitingFor.empty() ? "nobody" : hook.waitingFor);
    // A hook that its feature now sets leaves this list, with its WaitFor in the wiring.
    EXPECT_EQ(unset, kWaiting);
}
