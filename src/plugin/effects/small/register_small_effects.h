#pragma once

namespace Fish {

/// The components that effect templates carry.
void RegisterSmallEffects();

}  // namespace Fish
