#pragma once

#include <functional>
#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/value.h"
#include "host/foundation/prelude.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace Host {

/// What the start-up and the hall/fish switch ask of the services around them. Each owner fills in its own entries
/// as it starts; an entry that nobody has filled does nothing.
struct StartupContext {
    static StartupContext inst;

    // The native bridge.
    /// Names the receiver and asks for the client id, which arrives as "set_clientId".
    Callback<> startNativeBridge;
    /// Asks the native side whether to quit, with the login type.
    Callback<std::string> askNativeExit;
    /// Starts the performance monitor with a context id; 0 or more is success.
    std::function<int(const std::string&)> startPerformanceMonitor = [](const std::string&) { return -1; };
    /// Ends the monitor's current level and begins one of that name.
    Callback<std::string> markPerformanceLevel;
    /// The version that the monitor's reports carry.
    Callback<std::string> tagPerformanceVersion;

    // The window manager.
    /// Attaches it to the current scene's "UIRoot".
    Callback<> initWindows;
    /// Opens a window by name with a parameter (nil for none), and hands over its node once it has loaded.
    Callback<std::string, Value, Callback<Ref<Node>>> openWindow;
    Callback<std::string> closeWindow;
    Callback<std::string> destroyWindow;
    /// Before a scene change: the hidden windows and the manager go.
    Callback<> destroyWindows;
    /// Every window, those kept across scenes too, and the manager.
    Callback<> releaseAllWindows;
    /// Keeps the touch ripple's window at hand, so that a touch that leaves the hall at once finds it loaded.
    Callback<> keepTouchRipple;

    // The hall's audio.
    Callback<> initAudio;
    Callback<> stopBgAudio;
    Callback<> destroyAudioAssets;

    // The hall's scripts.
    /// Starts the Lua state on the host with that search root, which runs the start script.
    Callback<Ref<Component>, std::string> startLua;
    /// Steps the Lua state once a frame from that node.
    Callback<Ref<Node>> attachLooper;
    /// Loads the game-data script and its listeners.
    Callback<> initGameInterface;
    Callback<> startLoadingLua;
    Callback<std::string> loginFail;
    /// Asks the scripts to ready the hall after the fish game; they answer through `PluginsManager.initHallEnd`.
    Callback<> pluginEnterZQ;
    Callback<> clearLuaCacheGObj;
    Callback<> luaGC;
    // Which scripts the loader finds.
    Callback<> enterFishScripts;
    Callback<> exitFishScripts;

    // The fish game.
    /// Its login chain, from the hall's login to the fish socket.
    Callback<> initFish;
};

inline StartupContext StartupContext::inst;

}  // namespace Host
