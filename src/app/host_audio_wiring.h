#pragma once

namespace app {

/// Lets the start-up, the scene switches and the native bridges start, stop and pause the hall's sounds.
void WireHostAudio();

}  // namespace app
