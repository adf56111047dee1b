#pragma once

#include <string_view>

namespace Fish::Handlers {

/// The client's item id in a reward name of the server: "item:13106" names item 3106, whose kind id is 13106.
/// Anything else gives 0.
int ClientItemId(std::string_view name);

}  // namespace Fish::Handlers
