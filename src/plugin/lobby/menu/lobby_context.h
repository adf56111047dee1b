#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace Fish {

/// What the lobby's buttons ask of the native SDK. The application puts each step in place.
struct LobbyContext {
    static inline LobbyContext* Inst() {
        static LobbyContext context;
        return &context;
    }

    /// Opens the customer-support view: the conversation flag is "1" or "0".
    std::function<void(const std::string& conversationFlag, int vipLevel)> showElva = [](const std::string&, int) {};
    /// Starts the deletion of the account.
    std::function<void()> deleteAccount = [] {};
    /// Leaves the fish game for the hall.
    std::function<void()> exitPlugin = [] {};
    /// Opens the shop on a tab: "chip", "diamond", "conch" or "gift". The shop puts it in place.
    std::function<void(const std::string& tab, bool showPenny)> showShop = [](const std::string&, bool) {};
    /// Goes to a table by the rooms' one gate; room 0 lets the server choose. The rooms put it in place.
    std::function<void(int roomId, bool forceEnter)> enterRoom = [](int, bool) {};
    /// Plays the start video in the lobby's video popup; `finished` runs once when the video ends or is skipped.
    /// The video views put it in place; without them there is no video to wait for.
    std::function<void(const engine::Ref<engine::Node>& popup, std::function<void()> finished)> playStartVideo =
        [](const engine::Ref<engine::Node>&, const std::function<void()>& finished) { finished(); };
};

}  // namespace Fish
