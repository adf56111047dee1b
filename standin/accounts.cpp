#include "standin/accounts.h"

#include "standin/data.h"

namespace standin {

int64_t Account::Count(int itemId) const {
    if (itemId == kGold) return gold;
    if (itemId == kDiamond) return diamonds;
    if (itemId == kCoupon) return coupons;
    const auto found = items.find(itemId);
    return found == items.end() ? 0 : found->second;
}

void Account::Add(int itemId, int64_t count) {
    switch (itemId) {
        case kGold: gold += count; break;
        case kDiamond: diamonds += count; break;
        case kCoupon: coupons += count; break;
        default: items[itemId] += count;
    }
}

bool Account::Spend(int itemId, int64_t count) {
    if (count < 0 || Count(itemId) < count) return false;
    Add(itemId, -count);
    return true;
}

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
        default: return Format("item:1{0}", itemId);
    }
}

Accounts::Accounts() {
    const Json accounts = Data("accounts");
    for (const Json& fields : accounts.Items()) Add(fields);
}

Account& Accounts::Add(const Json& fields) {
    const int64_t userId = fields.At("userId").AsInt64();
    if (Find(userId)) throw Error("User {0} exists already", userId);

    Account& account = accounts_[userId];
    account.userId = userId;
    account.authorCode = fields.At("authorCode").AsString();
    account.token = fields.GetString("token", Format("token-{0}", userId));
    account.name = fields.GetString("name");
    account.gold = fields.GetInt64("gold");
    account.diamonds = fields.GetInt64("diamonds");
    account.coupons = fields.GetInt64("coupons");
    account.exp = fields.GetInt("exp");
    account.level = fields.GetInt("level", account.level);
    account.vipLevel = fields.GetInt("vipLevel");
    account.weaponId = fields.GetInt("weaponId", account.weaponId);
    account.madeAt = fields.GetDouble("madeAt");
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

void Accounts::Load(const Json& saved) {
    for (const Json& fields : saved.Items()) {
        accounts_.erase(fields.At("userId").AsInt64());
        Add(fields).LoadStates(fields["states"]);
    }
}

Account* Accounts::Find(int64_t userId) {
    const auto found = accounts_.find(userId);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account* Accounts::FindByToken(std::string_view token) {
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
