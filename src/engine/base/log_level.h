#pragma once

namespace engine {

/// For tests and tools: only warnings and errors reach the terminal, unless the environment's FISHHALL_LOG names the
/// level to show from: "debug", "info", "warning" or "error".
void QuietLogUnlessAsked();

}  // namespace engine
