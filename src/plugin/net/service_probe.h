#pragma once

#include "engine/scene/callback.h"

namespace Fish {

/// Asks the fish game's web service whether it is there. `done` gets Utils::kHttpOk when it answered, kHttpFailed
/// when it could not be reached, and kHttpErrorStatus when it answered with an error, as it does during maintenance.
void ProbeGameService(const engine::Callback<int>& done);

}  // namespace Fish
