#pragma once

namespace app {

/// Makes the game's classes known to templates and scripts. It starts nothing.
void RegisterClasses();

}  // namespace app
