#pragma once

namespace Fish {

/// The boss shows and the hooks that boss clips call.
void RegisterBossEffects();

}  // namespace Fish
