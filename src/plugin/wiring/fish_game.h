#pragma once

namespace Fish {

/// Registers the classes of every feature, and connects the services underneath to the features above them.
void RegisterFishGame();

/// Stops the game's threads. The scene must have gone first.
void ShutDownFishGame();

}  // namespace Fish
