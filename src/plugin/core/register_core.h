#pragma once

namespace Fish {

/// Makes the core services and widgets known to templates and scripts, and reads their settings.
void RegisterCore();

}  // namespace Fish
