#pragma once

#include <string_view>

#include "plugin/config/config.h"
#include "plugin/core/util/item_row.h"

namespace Fish {

/// What `Utils::GetItem` answers: the item that a reward name of the server stands for, or null. It knows the random
/// crystal, and throws for a number after "item:1" that it can't read.
Config::Row<Config::Item> ItemOfRewardName(std::string_view rewardName);

}  // namespace Fish
