#pragma once

namespace Host {

/// Puts the fish login chain into the hall's switch to the fish game: it starts on entry and leads back on failure.
void RegisterFishLogin();

}  // namespace Host
