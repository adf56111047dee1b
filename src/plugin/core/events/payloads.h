#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/ordered_map.h"

// The collections that events carry. Their elements are in plugin/messages/items.h and hatch_records.h.
namespace Fish {

struct MsgCommonItem;
struct MsgGiftItem;
struct MysticalEgg;

using CommonItems = std::vector<MsgCommonItem>;
using GiftItems = std::vector<MsgGiftItem>;
/// Counts by item id.
using ItemCounts = engine::OrderedMap<int, int>;
using ItemAmounts = engine::OrderedMap<int, int64_t>;
/// What each caught fish paid, by fish id.
using FishGold = std::map<int, int64_t>;
using FishItems = std::map<int, CommonItems>;
/// By user id.
using PlayerEggs = std::map<int64_t, std::vector<MysticalEgg>>;

}  // namespace Fish
