#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "plugin/config/item_id.h"
#include "plugin/messages/items.h"
#include "plugin/messages/wire.h"

/// The server names rewards by text ("user:chip", "item:13104"), and its features don't agree on how. Each rule for
/// turning such a name into an item id is here, once. A name that a rule cannot read throws, unless it says otherwise.
namespace Fish::RewardId {

using Rule = int (*)(std::string_view name);

/// The server calls an item by its kind id, which is `ItemId::kServerOffset` above the item id.
int FromKind(int kindId);
/// A number that may be either: 10001 and above are kind ids.
int FromKindOrId(int number);

/// "user:chip", "user:diamond", "user:coupon" and "user:medal"; nothing for other names.
std::optional<int> Currency(std::string_view name);
/// One of the four crystals that gifts show as a single one.
bool IsColouredCrystal(std::string_view name);
/// `Config::GetItemId`: 0 for an unknown name.
int FromConfig(std::string_view name);

/// The number after ":1".
int AfterColonOne(std::string_view name);
int CurrencyOrColonOne(std::string_view name);
/// The number after ":1", or else whatever the configuration makes of the name.
int ColonOneOrConfig(std::string_view name);

/// A currency, or the four digits that follow "item:1".
int CurrencyOrFourDigits(std::string_view name);
/// A currency, or the kind id or item id after the first colon.
int CurrencyOrNumber(std::string_view name);
/// The handlers' mapping: 101 gold, 102 diamonds, 103 medals, 108 conch shells, with or without "user:", or the item
/// of an "item:" name; 0 for any other, and for an item name that has no four digits after its kind's first.
int GetItemIdInClient(std::string_view name);

/// Gold, diamonds, or "item:" and a kind id. Names with any other prefix give 0.
int ItemPrefix(std::string_view name);
/// The same, but an "item" name without a number is left to the configuration.
int ItemPrefixOrConfig(std::string_view name);

/// A currency, or four digits from the second character after the colon of an "item" name. Others give 0.
int Arena(std::string_view name);
/// "chip", "dmd", "medal", or a kind id or item id with or without a prefix.
int DailyQuest(std::string_view name);
/// "chip", "dmd", or as `CurrencyOrColonOne`.
int Tournament(std::string_view name);
/// `ItemId::COIN` for gold and `ItemId::DIAMOND` for diamonds, else as `ColonOneOrConfig`.
int MonsterHit(std::string_view name);

}  // namespace Fish::RewardId

// The forms in which rewards are sent. A `line` is {"name": "user:chip", "count": 500}.
namespace Fish::Wire {

template <RewardId::Rule rule>
int NamedItem(const Json& line) {
    return rule(MsgBase::String(line, "name"));
}

template <RewardId::Rule rule>
MsgCommonItem ItemLine(const Json& line) {
    return {NamedItem<rule>(line), WideInt(line, "count")};
}

/// Queues the line's deferred credit.
template <RewardId::Rule rule>
MsgGiftItem GiftLine(const Json& line) {
    return {NamedItem<rule>(line), WideInt(line, "count")};
}

/// Count by item id, from an array of lines.
template <RewardId::Rule rule>
OrderedMap<int, int> CountsByItem(const Json& lines) {
    OrderedMap<int, int> counts;
    for (const Json& line : Elements(lines)) AddOnce(counts, NamedItem<rule>(line), MsgBase::Int(line, "count"));
    return counts;
}

/// The same, of the first line alone.
template <RewardId::Rule rule>
OrderedMap<int, int> FirstItemCount(const Json& lines) {
    return Elements(lines).empty() ? OrderedMap<int, int>() : CountsByItem<rule>(Json::Array({Element(lines, 0)}));
}

/// Count by item id, from {"item:13106": 5}. Members that are no items are skipped.
OrderedMap<int, int> ItemMembers(const Json& object);

/// Gold by fish id, from {"12": 500}. A name that is not plain decimal, such as "012", gets 0.
std::map<int, int64_t> CatchMap(const Json& object);

/// The "artifact_addition" of a reply, if it names an item.
std::optional<MsgArtifactAddition> ArtifactBonus(const Json& result);

}  // namespace Fish::Wire
