#pragma once

#include <functional>
#include <string>

namespace Fish {

/// What NetMonitor has the features above it do. src/plugin/wiring puts each step in place.
struct MonitorContext {
    static MonitorContext inst;

    /// Switches the scene, after bringing a resource group up to date; the empty group is none.
    std::function<void(const std::string& scene, const std::string& group)> loadScene = [](auto&, auto&) {};
    /// Ends the table that is being played.
    std::function<void()> releaseTable = [] {};
    /// Has the native SDK check the player's identity afresh.
    std::function<void(const std::string& token, int onlineSeconds)> checkUserIdentify = [](auto&, int) {};
    /// For a player without experience: if the forced tutorial is unfinished, makes the lobby start it again.
    std::function<void()> resumeForcedGuide = [] {};
};

}  // namespace Fish
