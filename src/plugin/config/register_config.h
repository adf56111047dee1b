#pragma once

namespace Fish {

/// Opens the lookups of `Config`, and the rows that scripts read, to the class registry.
void RegisterConfig();

}  // namespace Fish
