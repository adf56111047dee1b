#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "standin/prelude.h"
#include "standin/stateful.h"

namespace standin {

inline constexpr int64_t kSampleUserId = 10001;

// The currencies' item ids.
inline constexpr int kGold = 101;
inline constexpr int kDiamond = 102;
inline constexpr int kCoupon = 103;

/// What the servers know of one player. It outlasts connections, and with a data folder the process too.
struct Account : Stateful {
    int64_t userId = 0;
    std::string authorCode;
    std::string token;
    std::string name;
    int64_t gold = 0;
    int64_t diamonds = 0;
    int64_t coupons = 0;
    int exp = 0;
    int level = 1;
    int vipLevel = 0;
    /// The highest weapon unlocked.
    int weaponId = 2101;
    /// Counts by item id, currencies aside.
    std::map<int, int64_t> items;
    /// When the servers made it, in Unix seconds; 0 for the accounts of the data file.
    double madeAt = 0;

    // Laid over "udata" of "user_info", and over "gdata" of the hall's and the fish game's "game_data".
    Json userData, hallData, fishData;

    // These take the currencies too.
    int64_t Count(int itemId) const;
    void Add(int itemId, int64_t count);
    /// Takes nothing, and answers false, when there are too few.
    bool Spend(int itemId, int64_t count);

    /// The "chg" message that tells a client the new counts of those items.
    Json ChangeMessage(const std::vector<int>& itemIds) const;

    /// An object like those of data/accounts.json, with the account's saved states in "states".
    Json Save() const;
};

/// The server's name for an item in a reward: "user:chip", "item:13101".
std::string RewardName(int itemId);

/// Every account; at first those of data/accounts.json.
class Accounts {
public:
    Accounts();

    /// Takes an object like those of the file.
    Account& Add(const Json& fields);
    Account* Find(int64_t userId);
    Account* FindByToken(std::string_view token);
    /// Throws for an unknown user.
    Account& At(int64_t userId);
    Account& Sample() { return At(kSampleUserId); }

    /// Every account, as `Account::Save` writes it.
    Json Save() const;
    /// Puts these accounts in place of any of the same ids.
    void Load(const Json& saved);

private:
    std::map<int64_t, Account> accounts_;
};

}  // namespace standin
