#pragma once

#include <string_view>

#include "standin/prelude.h"

namespace standin {

/// The JSON file standin/data/`name`.json.
Json Data(std::string_view name);

/// `base` with the members of `changes` laid over it.
Json Merged(Json base, const Json& changes);

}  // namespace standin
