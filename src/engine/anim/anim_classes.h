#pragma once

namespace engine {

/// Makes animators, skeletons, curves and the eases known to templates and scripts.
void RegisterAnimClasses();

}  // namespace engine
