/*
 * Keeps the players' accounts in memory, finds them by user id or token, and turns them into JSON
 * and back. The constructor fills the collection from the "accounts" data through Accounts::Add,
 * which accepts entries with many members left out. Load is stricter: it checks a saved list in
 * full before it replaces an account. Balances change through Account::Add and Account::Spend, and
 * ChangeMessage then reports the new totals. The table of saved members and Account::Save describe
 * the same format and have to change together.
 */
#include "standin/accounts.h"

#include <algorithm>
#include <set>

#include "engine/base/format.h"
#include "standin/data.h"

namespace standin {

namespace {

// Whole accepts integers only, while Number also takes fractions. Data is an object or null, and
// Counts is an object that maps item ids to whole counts.
enum class Kind { Whole, Number, Text, Counts, Object, Data };

struct SavedMember {
    const char* name;
    Kind kind;
    // A member that Account::Save newly writes needs an entry in the table, or Load refuses the
    // file. It should be marked as not required if files without it must still load.
    bool required = true;
};

// What `Account::Save` writes. Files from before the servers kept when an account was made lack "madeAt".
constexpr SavedMember kSavedMembers[] = {{"userId", Kind::Whole},         {"authorCode", Kind::Text},
                                         {"token", Kind::Text},           {"name", Kind::Text},
                                         {"gold", Kind::Whole},           {"diamonds", Kind::Whole},
                                         {"coupons", Kind::Whole},        {"exp", Kind::Whole},
                                         {"level", Kind::Whole},          {"vipLevel", Kind::Whole},
                                         {"weaponId", Kind::Whole},       {"items", Kind::Counts},
                                         {"userData", Kind::Data, false}, {"hallData", Kind::Data, false},
                                         {"fishData", Kind::Data, false}, {"states", Kind::Object},
                                         {"madeAt", Kind::Number, false}};

bool IsOfKind(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::Whole: return value.IsInt();
        case Kind::Number: return value.IsNumber();
        case Kind::Text: return value.IsString();
        case Kind::Object: return value.IsObject();
        case Kind::Data: return value.IsObject() || value.IsNull();
        case Kind::Counts:
            // Keys of a JSON object are text, so each must also parse as an integer: {"7": 3}
            // passes, while {"x": 3} and {"7": 1.5} fail. An empty object passes too.
            return value.IsObject() && std::ranges::all_of(value.Members(), [](const Json::Member& member) {
                       return TryParseInt(member.key) && member.value.IsInt();
                   });
    }
    return false;
}

/// Throws, saying what is wrong, unless the account is as `Account::Save` wrote it: a member renamed or of another
/// kind would otherwise be read as its default, and the account's gold lost with the next save.
void CheckSaved(const Json& fields) {
    if (!fields.IsObject()) throw Error("an account is no object");
    const std::string who = Format("the account {0}", fields["userId"].ToString());
    // Unknown names are looked for first. If "gold" were renamed to "coins", the error would name
    // "coins" and not just report that "gold" is missing.
    for (const Json::Member& given : fields.Members()) {
        if (std::ranges::none_of(kSavedMembers, [&](const SavedMember& member) { return given.key == member.name; }))
            throw Error("{0} has a member \"{1}\" that no account has", who, given.key);
    }
    for (const SavedMember& member : kSavedMembers) {
        const Json& value = fields[member.name];
        // Absent is not the same as null: a member that may be left out is skipped only when it is
        // absent, and a null still has to fit its kind.
        if (value.IsAbsent() && !member.required) continue;
        if (value.IsAbsent()) throw Error("{0} lacks \"{1}\"", who, member.name);
        if (!IsOfKind(value, member.kind)) throw Error("{0} has \"{1}\" of the wrong kind", who, member.name);
    }
    // Comes last, when "states" is known to be there and to be an object. Its contents are checked
    // by Stateful.
    Stateful::CheckStates(fields["states"], who + "'s");
}

}  // namespace

int64_t Account::Count(int itemId) const {
    if (itemId == kGold) return gold;
    if (itemId == kDiamond) return diamonds;
    if (itemId == kCoupon) return coupons;
    // Uses find and not the index operator, so asking about an item that the account never had
    // gives 0 without creating an entry.
    const auto found = items.find(itemId);
    return found == items.end() ? 0 : found->second;
}

// Takes negative counts as well and checks no lower limit, since Spend subtracts through it. Code
// that must not go below zero has to use Spend.
void Account::Add(int itemId, int64_t count) {
    switch (itemId) {
        case kGold: gold += count; break;
        case kDiamond: diamonds += count; break;
        case kCoupon: coupons += count; break;
        default: items[itemId] += count;
    }
}

bool Account::Spend(int itemId, int64_t count) {
    // A negative count is refused because subtracting it would add to the balance. The check
    // precedes any change, so a false result leaves the account as it was: with 100 gold, spending
    // 100 succeeds and spending 101 fails.
    if (count < 0 || Count(itemId) < count) return false;
    Add(itemId, -count);
    return true;
}

// Reports the totals after a change, not the differences. With 500 gold and 3 of item 7, the ids
// kGold and 7 give "chip": 500 under "ud" and "item:17": 3 under "itm".
Json Account::ChangeMessage(const std::vector<int>& itemIds) const {
    Json result{{"userId", userId}};
    for (int itemId : itemIds) {
        switch (itemId) {
            case kGold: result.Edit("ud").Set("chip", gold); break;
            case kDiamond: result.Edit("ud").Set("diamond", diamonds); break;
            case kCoupon: result.Edit("ud").Set("coupon", coupons); break;
            default: result.Edit("itm").Set(RewardName(itemId), Count(itemId));
        }
    }
    return {{"cmd", "chg"}, {"result", result}};
}

Json Account::Save() const {
    Json itemCounts = Json::Object();
    // The ids become decimal text because JSON keys are strings. Accounts::Add parses them back.
    for (const auto& [itemId, count] : items) itemCounts.Set(std::to_string(itemId), count);
    return {{"userId", userId},     {"authorCode", authorCode}, {"token", token},       {"name", name},
            {"gold", gold},         {"diamonds", diamonds},     {"coupons", coupons},   {"exp", exp},
            {"level", level},       {"vipLevel", vipLevel},     {"weaponId", weaponId}, {"items", itemCounts},
            {"userData", userData}, {"hallData", hallData},     {"fishData", fishData}, {"states", SaveStates()},
            {"madeAt", madeAt}};
}

std::string RewardName(int itemId) {
    switch (itemId) {
        case kGold: return "user:chip";
        case kDiamond: return "user:diamond";
        case kCoupon: return "user:coupon";
        // A literal 1 stands before the id, so item 7 becomes "item:17". The prefix is not a
        // separate field that could be left out.
        default: return Format("item:1{0}", itemId);
    }
}

Accounts::Accounts() {
    const Json accounts = Data("accounts");
    for (const Json& fields : accounts.Items()) Add(fields);
}

Account& Accounts::Add(const Json& fields) {
    const int64_t userId = fields.At("userId").AsInt64();
    // Must come before the index operator below, which would return the existing account and let
    // its item counts be added a second time.
    if (Find(userId)) throw Error("User {0} exists already", userId);

    Account& account = accounts_[userId];
    account.userId = userId;
    account.authorCode = fields.At("authorCode").AsString();
    // An entry without a token gets one derived from its id, so user 12 receives "token-12".
    account.token = fields.GetString("token", Format("token-{0}", userId));
    account.name = fields.GetString("name");
    account.gold = fields.GetInt64("gold");
    account.diamonds = fields.GetInt64("diamonds");
    account.coupons = fields.GetInt64("coupons");
    account.exp = fields.GetInt("exp");
    // Falls back on the value that a new account starts with, as weaponId does, and not on zero.
    account.level = fields.GetInt("level", account.level);
    account.vipLevel = fields.GetInt("vipLevel");
    account.weaponId = fields.GetInt("weaponId", account.weaponId);
    account.madeAt = fields.GetDouble("madeAt");
    // The counts are added onto the new account. The currencies are set before this, so an item
    // entry with a currency's id increases that balance and is not overwritten.
    for (const auto& [itemId, count] : fields["items"].Members()) account.Add(ParseInt(itemId), count.AsInt64());
    account.userData = fields["userData"];
    account.hallData = fields["hallData"];
    account.fishData = fields["fishData"];
    return account;
}

Json Accounts::Save() const {
    Json saved = Json::Array();
    for (const auto& [userId, account] : accounts_) saved.Add(account.Save());
    return saved;
}

// Accounts that the saved list does not mention stay as they are; the others are replaced.
void Accounts::Load(const Json& saved) {
    if (!saved.IsArray()) throw Error("\"accounts\" is no list");
    std::set<int64_t> seen;
    // Every entry is checked before an account is touched, so a list that fails here or in the
    // search for duplicates leaves the collection unchanged.
    for (const Json& fields : saved.Items()) CheckSaved(fields);
    for (const Json& fields : saved.Items()) {
        const int64_t userId = fields.At("userId").AsInt64();
        // Without this, the second entry for a user would silently replace the first in the loop
        // below.
        if (!seen.insert(userId).second) throw Error("the account {0} is there twice", userId);
    }
    for (const Json& fields : saved.Items()) {
        // Accounts::Add throws for a user who exists already, so the old account goes first.
        // Pointers and references to it are invalid from here on.
        accounts_.erase(fields.At("userId").AsInt64());
        // Add does not read "states", so they are restored in a separate step on the account that
        // it returns.
        Add(fields).LoadStates(fields["states"]);
    }
}

// The pointer leads into the collection, which keeps ownership, and is null for an unknown user.
// At is for callers that need the user to exist, and throws instead.
Account* Accounts::Find(int64_t userId) {
    const auto found = accounts_.find(userId);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account* Accounts::FindByToken(std::string_view token) {
    // There is no index by token, so this looks through the accounts one by one and returns the
    // first match.
    for (auto& [userId, account] : accounts_) {
        if (account.token == token) return &account;
    }
    return nullptr;
}

Account& Accounts::At(int64_t userId) {
    if (Account* account = Find(userId)) return *account;
    throw Error("There is no user {0}", userId);
}

}  // namespace standin
