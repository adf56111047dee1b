/*
 * Turns the names that the server gives to rewards, such as "user:chip" or "item:13111", into item
 * ids. The functions differ in the spellings they accept and in their answer to a name they can't
 * read, which may be an Error, 0 or a look into the config, so they can't be swapped freely. The
 * private helpers give nullopt for a failed parse, and Required makes an Error of it. In Wire,
 * ItemMembers and ArtifactBonus apply this to JSON objects.
 */
#include "plugin/messages/rewards.h"

#include "engine/base/text.h"
#include "plugin/config/config.h"

namespace Fish::RewardId {
namespace {

// "item:13111" gives 13111 when split at ":" and 3111 when split at ":1", which takes the leading
// 1 away with it.
std::optional<int> SecondPiece(std::string_view name, std::string_view separator) {
    const std::vector<std::string> pieces = Split(name, separator);
    return pieces.size() < 2 ? std::nullopt : TryParseInt(pieces[1]);
}

// The length is tested first, since substr throws for a start past the end.
std::optional<int> FourDigits(std::string_view text, size_t start) {
    constexpr size_t kDigits = 4;
    return text.size() < start + kDigits ? std::nullopt : TryParseInt(text.substr(start, kDigits));
}

int Required(std::optional<int> number, std::string_view name) {
    if (!number) throw Error("\"{0}\" names no reward", name);
    return *number;
}

// Has three outcomes: an id, 0 for a name that is no item at all, and nullopt for an item without
// a readable number. ItemPrefixOrConfig asks the config only for the last.
std::optional<int> TryItemPrefix(std::string_view name) {
    if (name == "user:chip") return ItemId::kGold;
    if (name == "user:diamond") return ItemId::kDiamond;
    if (name.substr(0, name.find(':')) != "item") return 0;
    const std::optional<int> kindId = SecondPiece(name, ":");
    return kindId ? std::optional(FromKind(*kindId)) : std::nullopt;
}

}  // namespace

// Subtracts in 64 bits, so that a very low kind id can't overflow before Narrow.
int FromKind(int kindId) { return Narrow<int>(int64_t{kindId} - ItemId::kServerOffset); }

int FromKindOrId(int number) { return number > ItemId::kServerOffset ? FromKind(number) : number; }

std::optional<int> Currency(std::string_view name) {
    if (name == "user:chip") return ItemId::kGold;
    if (name == "user:diamond") return ItemId::kDiamond;
    if (name == "user:coupon" || name == "user:medal") return ItemId::kCoupon;
    return std::nullopt;
}

bool IsColouredCrystal(std::string_view name) {
    return name == "item:13111" || name == "item:13112" || name == "item:13113" || name == "item:13114";
}

int FromConfig(std::string_view name) { return Config::GetItemId(name); }

int AfterColonOne(std::string_view name) { return Required(SecondPiece(name, ":1"), name); }

int CurrencyOrColonOne(std::string_view name) {
    const std::optional<int> currency = Currency(name);
    return currency ? *currency : AfterColonOne(name);
}

int ColonOneOrConfig(std::string_view name) {
    const std::optional<int> id = SecondPiece(name, ":1");
    return id ? *id : FromConfig(name);
}

// "item:1" is six characters long, so "item:13111" is read from its seventh character on and gives
// 3111.
int CurrencyOrFourDigits(std::string_view name) {
    const std::optional<int> currency = Currency(name);
    return currency ? *currency : Required(FourDigits(name, std::string_view("item:1").size()), name);
}

int CurrencyOrNumber(std::string_view name) {
    const std::optional<int> currency = Currency(name);
    return currency ? *currency : FromKindOrId(Required(SecondPiece(name, ":"), name));
}

// Also takes the bare names, and answers 0 where others throw: "item:1311" has one digit too few.
int GetItemIdInClient(std::string_view name) {
    if (name == "user:diamond" || name == "diamond") return ItemId::kDiamond;
    if (name == "user:chip" || name == "chip") return ItemId::kGold;
    if (name == "user:medal" || name == "medal" || name == "user:coupon" || name == "coupon") return ItemId::kCoupon;
    if (name == "user:conch" || name == "conch") return ItemId::kConch;
    constexpr std::string_view kItem = "item:";
    if (!name.starts_with(kItem)) return 0;
    // The kind id is the item id with a 1 in front: the four digits after it.
    const std::string_view kind = name.substr(kItem.size());
    constexpr size_t kKindDigits = 5;
    if (kind.size() < kKindDigits) return 0;
    return TryParseInt(kind.substr(1, kKindDigits - 1)).value_or(0);
}

int ItemPrefix(std::string_view name) { return Required(TryItemPrefix(name), name); }

int ItemPrefixOrConfig(std::string_view name) {
    const std::optional<int> id = TryItemPrefix(name);
    return id ? *id : FromConfig(name);
}

// A name that begins with "item" must carry a number or this throws; other names that are no
// currency give 0.
int Arena(std::string_view name) {
    if (!name.starts_with("item")) return Currency(name).value_or(0);
    const std::vector<std::string> pieces = Split(name, ':');
    return Required(pieces.size() < 2 ? std::nullopt : FourDigits(pieces[1], 1), name);
}

// Takes the number with or without a prefix: "13111" and "item:13111" give the same id.
int DailyQuest(std::string_view name) {
    if (name == "chip") return ItemId::kGold;
    if (name == "dmd") return ItemId::kDiamond;
    if (name == "medal") return ItemId::kCoupon;
    const size_t colon = name.find(':');
    return FromKindOrId(Required(TryParseInt(colon == name.npos ? name : name.substr(colon + 1)), name));
}

int Tournament(std::string_view name) {
    if (name == "chip") return ItemId::kGold;
    if (name == "dmd") return ItemId::kDiamond;
    return CurrencyOrColonOne(name);
}

int MonsterHit(std::string_view name) {
    if (name == "user:chip") return ItemId::COIN;
    if (name == "user:diamond") return ItemId::DIAMOND;
    return ColonOneOrConfig(name);
}

}  // namespace Fish::RewardId

namespace Fish::Wire {

// Members without the "item:" prefix are skipped, but one that has it and no number after ":1"
// throws.
OrderedMap<int, int> ItemMembers(const Json& object) {
    OrderedMap<int, int> counts;
    for (const auto& [name, count] : Members(object)) {
        if (name.starts_with("item:")) AddOnce(counts, RewardId::AfterColonOne(name), ToInt(count));
    }
    return counts;
}

// A name that is not the plain spelling of its number, such as "07" for 7, gets 0 in place of its
// amount.
std::map<int, int64_t> CatchMap(const Json& object) {
    std::map<int, int64_t> gold;
    for (const auto& [name, amount] : Members(object)) {
        const int fishId = ParseInt(name);
        AddOnce(gold, fishId, name == std::to_string(fishId) ? ToLong(amount) : 0);
    }
    return gold;
}

std::optional<MsgArtifactAddition> ArtifactBonus(const Json& result) {
    const Json& bonus = Lookup(result, "artifact_addition");
    if (bonus.IsAbsent() || !Has(bonus, "itemId")) return std::nullopt;
    return MsgArtifactAddition{RewardId::FromConfig(TextOf(bonus["itemId"])), ToInt(At(bonus, "ratio"))};
}

}  // namespace Fish::Wire
