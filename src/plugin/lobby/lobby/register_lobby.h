#pragma once

namespace Fish {

/// The lobby's screen, rooms, popups, menu and red dots.
void RegisterLobby();

}  // namespace Fish
