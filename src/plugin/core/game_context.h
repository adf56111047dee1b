#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/hook.h"

namespace Fish {

/// What the core services run or ask of the subsystems above them. src/plugin/wiring puts each step in place.
struct GameContext {
    using Step = engine::Hook<void()>;

    static GameContext inst;

    /// Sets Global::sdkInterface.
    Step connectSdk{"GameContext.connectSdk"};
    /// The tables, fish types, paths and tracks.
    Step loadConfig{"GameContext.loadConfig"};
    Step reloadConfig{"GameContext.reloadConfig"};
    /// The game's script bundle.
    Step loadLua{"GameContext.loadLua"};
    Step reloadLua{"GameContext.reloadLua"};
    /// Frees what the scripts no longer reach.
    Step collectScriptGarbage{"GameContext.collectScriptGarbage"};
    /// Registers the message handlers and starts the network centre; runs at every start of the game.
    Step startNetwork{"GameContext.startNetwork"};
    /// Dispatches the messages received since the last frame.
    Step pumpNetwork{"GameContext.pumpNetwork"};
    /// Asks the server for what changes at its midnight.
    Step requestNewDay{"GameContext.requestNewDay"};

    /// The room that the next table is in; 0 or less lets the server choose.
    engine::Hook<int()> enterRoomId{"GameContext.enterRoomId"};
    /// The lowest cannon multiple that a room of the room list admits; none for a room that is not listed.
    engine::Hook<std::optional<int>(int roomId)> roomMinWeapon{"GameContext.roomMinWeapon"};

    /// Whether the player has been in the fish game before in this run.
    engine::Hook<bool()> againEnterFish{"GameContext.againEnterFish"};
    /// Creates the hot-update script module and starts its game.
    Step startHotScripts{"GameContext.startHotScripts"};

    /// Asks the native SDK whether to leave, in the way that `Global::exitSdk` names.
    engine::Hook<void(const std::string& exitSdk)> sdkExit{"GameContext.sdkExit"};

    // The native SDK's answers.
    engine::Hook<std::string()> originalDeviceId{"GameContext.originalDeviceId"};
    /// Where the content lies: a base, a version folder and a platform folder.
    engine::Hook<std::string()> cdnUrl{"GameContext.cdnUrl"};
    engine::Hook<std::string(int userId)> attributionDeviceId{"GameContext.attributionDeviceId"};
    /// In pixels.
    engine::Hook<engine::Vec2()> displayMetrics{"GameContext.displayMetrics"};
    /// Opens the customer-support conversation; false when there is none to open.
    engine::Hook<bool(const std::string& userId, const std::string& name, const std::string& vip)> openSupport{
        "GameContext.openSupport"};
};

}  // namespace Fish
