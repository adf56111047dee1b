#pragma once

namespace Host {

/// The camera effects, shadows, clipping, screen adapters and quality checks.
void RegisterHostRender();

}  // namespace Host
