#pragma once

namespace Host {

/// Registers the start-up, the hall's login and the hall/fish switch, and connects them to the foundation.
void RegisterStartup();

}  // namespace Host
