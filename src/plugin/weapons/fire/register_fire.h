#pragma once

namespace Fish {

/// Touch fire on the networked table.
void RegisterFire();

}  // namespace Fish
