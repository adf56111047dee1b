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
    /// Makes the lobby start a new player's game by itself again: the forced tutorial, or a table once it is done.
    engine::Hook<void()> resumeForcedGuide{"MonitorContext.resumeForcedGuide"};
    /// Whether the player owes no forced tutorial.
    engine::Hook<bool()> isSkipForceGuide{"MonitorContext.isSkipForceGuide", [] { return true; }};
};

}  // namespace Fish
