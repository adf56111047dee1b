#pragma once

#include <cstdint>
#include <map>
#include <vector>

// The collections that events carry.
namespace Fish {

struct MsgCommonItem;
struct MsgGiftItem;
struct MysticalEgg;

using CommonItems = std::vector<MsgCommonItem>;
using GiftItems = std::vector<MsgGiftItem>;
/// Counts by item id.
using ItemCounts = std::map<int, int>;
/// What each caught fish paid, by fish id.
using FishGold = std::map<int, int64_t>;
using FishItems = std::map<int, CommonItems>;
/// By user id.
using PlayerEggs = std::map<int64_t, std::vector<MysticalEgg>>;

}  // namespace Fish
