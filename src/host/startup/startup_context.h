#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/hook.h"
#include "engine/scene/value.h"
#include "host/foundation/prelude.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace Host {

/// What the start-up and the hall/fish switch ask of the services around them. Each owner fills in its own entries
/// as it starts.
struct StartupContext {
    static StartupContext inst;

    // The native bridge.
    /// Names the receiver and asks for the client id, which arrives as "set_clientId".
    engine::Hook<void()> startNativeBridge{"StartupContext.startNativeBridge"};
    /// Asks the native side whether to quit, with the login type.
    engine::Hook<void(const std::string&)> askNativeExit{"StartupContext.askNativeExit"};
    /// Starts the performance monitor with a context id; 0 or more is success.
    engine::Hook<int(const std::string&)> startPerformanceMonitor{"StartupContext.startPerformanceMonitor",
                                                                  [](const std::string&) { return -1; }};
    /// Ends the monitor's current level and begins one of that name.
    engine::Hook<void(const std::string&)> markPerformanceLevel{"StartupContext.markPerformanceLevel"};
    /// The version that the monitor's reports carry.
    engine::Hook<void(const std::string&)> tagPerformanceVersion{"StartupContext.tagPerformanceVersion"};

    // The window manager.
    /// Attaches it to the current scene's "UIRoot".
    engine::Hook<void()> initWindows{"StartupContext.initWindows"};
    /// Opens a window by name with a parameter (nil for none), and hands over its node once it has loaded.
    engine::Hook<void(const std::string&, const Value&, const Callback<Ref<Node>>&)> openWindow{
        "StartupContext.openWindow"};
    engine::Hook<void(const std::string&)> closeWindow{"StartupContext.closeWindow"};
    engine::Hook<void(const std::string&)> destroyWindow{"StartupContext.destroyWindow"};
    /// Before a scene change: the hidden windows and the manager go.
    engine::Hook<void()> destroyWindows{"StartupContext.destroyWindows"};
    /// Every window, those kept across scenes too, and the manager.
    engine::Hook<void()> releaseAllWindows{"StartupContext.releaseAllWindows"};
    /// Keeps the touch ripple's window at hand, so that a touch that leaves the hall at once finds it loaded.
    engine::Hook<void()> keepTouchRipple{"StartupContext.keepTouchRipple"};

    // The hall's audio.
    engine::Hook<void()> initAudio{"StartupContext.initAudio"};
    engine::Hook<void()> stopBgAudio{"StartupContext.stopBgAudio"};
    engine::Hook<void()> destroyAudioAssets{"StartupContext.destroyAudioAssets"};

    // The hall's scripts.
    /// Starts the Lua state on the host with that search root, which runs the start script.
    engine::Hook<void(const Ref<Component>&, const std::string&)> startLua{"StartupContext.startLua"};
    /// Steps the Lua state once a frame from that node.
    engine::Hook<void(const Ref<Node>&)> attachLooper{"StartupContext.attachLooper"};
    /// Loads the game-data script and its listeners.
    engine::Hook<void()> initGameInterface{"StartupContext.initGameInterface"};
    engine::Hook<void()> startLoadingLua{"StartupContext.startLoadingLua"};
    engine::Hook<void(const std::string&)> loginFail{"StartupContext.loginFail"};
    /// Asks the scripts to ready the hall after the fish game; they answer through `PluginsManager.initHallEnd`.
    engine::Hook<void()> pluginEnterZQ{"StartupContext.pluginEnterZQ"};
    engine::Hook<void()> clearLuaCacheGObj{"StartupContext.clearLuaCacheGObj"};
    engine::Hook<void()> luaGC{"StartupContext.luaGC"};
    // Which scripts the loader finds.
    engine::Hook<void()> enterFishScripts{"StartupContext.enterFishScripts"};
    engine::Hook<void()> exitFishScripts{"StartupContext.exitFishScripts"};

    // The fish game.
    /// Its login chain, from the hall's login to the fish socket.
    engine::Hook<void()> initFish{"StartupContext.initFish"};
    /// Leaves the fish game for the hall, as the login chain's failure box does.
    engine::Hook<void()> exitFish{"StartupContext.exitFish"};
};

inline StartupContext StartupContext::inst;

}  // namespace Host
