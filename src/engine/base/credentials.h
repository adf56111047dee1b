#pragma once

#include "engine/base/json.h"

namespace Host {

/// A copy without the members that hold credentials or a person's identity, at any depth, also inside JSON text.
engine::Json WithoutCredentials(const engine::Json& message);

}  // namespace Host
