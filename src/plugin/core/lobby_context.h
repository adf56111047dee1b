#pragma once

#include <functional>
#include <string>

#include "engine/scene/hook.h"
#include "engine/scene/node.h"

namespace Fish {

/// What the lobby's buttons ask of the native SDK and of the features above the lobby. src/plugin/wiring and the
/// application put each step in place.
struct LobbyContext {
    static LobbyContext inst;
    static LobbyContext* Inst() { return &inst; }

    /// Opens the customer-support view: the conversation flag is "1" or "0".
    engine::Hook<void(const std::string& conversationFlag, int vipLevel)> showElva{"LobbyContext.showElva"};
    /// Sends the player to the store to rate the game.
    engine::Hook<void()> ratePraise{"LobbyContext.ratePraise"};
    /// Starts the deletion of the account.
    engine::Hook<void()> deleteAccount{"LobbyContext.deleteAccount"};
    /// Leaves the fish game for the hall.
    engine::Hook<void()> exitPlugin{"LobbyContext.exitPlugin"};
    /// Opens the shop on a tab: "chip", "diamond", "conch" or "gift". The shop puts it in place.
    engine::Hook<void(const std::string& tab, bool showPenny)> showShop{"LobbyContext.showShop"};
    /// Shows the lobby's next queued popup, as a greeting window does when it closes. The popups put it in place.
    engine::Hook<void()> showNextPopup{"LobbyContext.showNextPopup"};
    /// Opens the shop on a tab, its gift tab scrolled to the crystal gifts when asked. The shop puts it in place.
    engine::Hook<void(const std::string& tab, bool showPenny, bool scrollToCrystal)> showShopWithScrollGift{
        "LobbyContext.showShopWithScrollGift"};
    /// Goes to a table by the rooms' one gate; room 0 lets the server choose. The rooms put it in place.
    engine::Hook<void(int roomId, bool forceEnter)> enterRoom{"LobbyContext.enterRoom"};
    /// Tells the player that the cannon just gained has opened a room, and offers to go there. The rooms put it in
    /// place.
    engine::Hook<void(int cannonId)> showUnlockedRoom{"LobbyContext.showUnlockedRoom"};
    /// Plays the start video in the lobby's video popup; `finished` runs once when the video ends or is skipped.
    /// The video views put it in place.
    engine::Hook<void(const engine::Ref<engine::Node>& popup, std::function<void()> finished)> playStartVideo{
        "LobbyContext.playStartVideo",
        [](const engine::Ref<engine::Node>&, const std::function<void()>& finished) { finished(); }};
};

inline LobbyContext LobbyContext::inst;

}  // namespace Fish
