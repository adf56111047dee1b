#pragma once

namespace Fish {

/// The arena's classes, for templates and scripts.
void RegisterArena();

}  // namespace Fish
