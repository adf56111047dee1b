#pragma once

namespace Host {

/// Registers the foundation's classes, and lets the frame loop step its timers.
void RegisterFoundation();
/// At exit, after the scene is gone: writes out the log and drops the timers and the buses' handlers.
void ShutdownFoundation();

}  // namespace Host
