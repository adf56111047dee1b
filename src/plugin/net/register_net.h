#pragma once

namespace Fish {

/// Registers the monitor, and opens the network centre and every request to scripts.
void RegisterNet();

}  // namespace Fish
