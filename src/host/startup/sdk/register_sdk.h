#pragma once

namespace Host {

/// Registers the hall's bridges, login and device services, and connects them to the foundation.
void RegisterSdk();
/// As the program closes: answers that the native side still owes are dropped, so that none reaches a later game.
void ShutDownSdk();

}  // namespace Host

namespace Fish {

/// Registers the fish game's bridges, and connects them to its core services and its connection monitor.
void RegisterFishSdk();

}  // namespace Fish
