#pragma once

#include <string>

#include "engine/scene/hook.h"

namespace Fish {

/// What NetMonitor has the features above it do. src/plugin/wiring puts each step in place.
struct MonitorContext {
    static MonitorContext inst;

    /// Switches the scene, after bringing a resource group up to date; the empty group is none.
    engine::Hook<void(const std::string& scene, const std::string& group)> loadScene{"MonitorContext.loadScene"};
    /// Ends the table that is being played.
    engine::Hook<void()> releaseTable{"MonitorContext.releaseTable"};
    /// Has the native SDK check the player's identity, afresh or from what it knows.
    engine::Hook<void(const std::string& token, bool refresh, int onlineSeconds)> checkUserIdentify{
        "MonitorContext.checkUserIdentify"};
    /// For a player without experience: if the forced tutorial is unfinished, makes the lobby start it again.
    engine::Hook<void()> resumeForcedGuide{"MonitorContext.resumeForcedGuide"};
};

}  // namespace Fish
