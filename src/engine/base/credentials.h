#pragma once

#include "engine/base/json.h"

namespace engine {

/// A copy without the members that name a credential or a person's identity, at any depth, also inside JSON text;
/// other text keeps what the log's masking lets through.
Json WithoutCredentials(const Json& value);

}  // namespace engine
