#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace Fish {

/// What the core services run or ask of the subsystems above them. src/plugin/wiring puts each step in place.
struct GameContext {
    using Step = std::function<void()>;

    static GameContext inst;

    /// Sets Global::sdkInterface.
    Step connectSdk = [] {};
    /// The tables, fish types, paths and tracks.
    Step loadConfig = [] {};
    Step reloadConfig = [] {};
    /// The game's script bundle.
    Step loadLua = [] {};
    Step reloadLua = [] {};
    /// Registers the message handlers and starts the network centre; runs at every start of the game.
    Step startNetwork = [] {};
    /// Dispatches the messages received since the last frame.
    Step pumpNetwork = [] {};
    /// Asks the server for what changes at its midnight.
    Step requestNewDay = [] {};

    /// The room that the next table is in; 0 or less lets the server choose.
    std::function<int()> enterRoomId = [] { return 0; };
    /// The lowest cannon multiple that a room of the room list admits; none for a room that is not listed.
    std::function<std::optional<int>(int roomId)> roomMinWeapon = [](int) { return std::optional<int>(); };

    /// Whether the player has been in the fish game before in this run.
    std::function<bool()> againEnterFish = [] { return false; };
    /// Creates the hot-update script module and starts its game.
    Step startHotScripts = [] {};

    /// Asks the native SDK whether to leave, in the way that `Global::exitSdk` names.
    std::function<void(const std::string& exitSdk)> sdkExit = [](const std::string&) {};

    // The native SDK's answers.
    std::function<std::string()> originalDeviceId = [] { return std::string(); };
    std::function<std::string(int userId)> attributionDeviceId = [](int) { return std::string(); };
    /// In pixels.
    std::function<engine::Vec2()> displayMetrics = [] { return engine::Vec2(); };
};

}  // namespace Fish
