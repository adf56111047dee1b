#pragma once

namespace app {

/// Tells the fish game's video views where its films are and how to pause its music.
void WireVideoViews();

}  // namespace app
