#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "standin/stateful.h"

namespace standin {

/// What the store keeps of one account besides its currencies: the coupons, which the accounts file does not hold,
/// the month card, and what has been bought.
struct StoreAccount {
    int64_t coupons = 0;
    /// Days left of the month card; 0 when the player has none.
    int memberDays = 0;
    /// The month card's reward of the day has not been claimed.
    bool memberCanCheckin = false;
    /// Purchases by product id.
    std::map<std::string, int> bought;

    static constexpr const char* kSavedAs = "store";
    Json Save() const {
        return {{"coupons", coupons},
                {"memberDays", memberDays},
                {"memberCanCheckin", memberCanCheckin},
                {"bought", SaveMap(bought)}};
    }
    void Load(const Json& saved) {
        coupons = saved.GetInt64("coupons");
        memberDays = saved.GetInt("memberDays");
        memberCanCheckin = saved.GetBool("memberCanCheckin");
        LoadMap(saved["bought"], bought);
    }
};

/// An order that the store opened and has not yet delivered.
struct StoreOrder {
    int64_t userId = 0;
    std::string prodId;
};

/// The orders of every account, by order id.
struct StoreOrders {
    int64_t nextId = 1;
    std::map<std::string, StoreOrder> open;
};

class Session;

/// What the delivery of a product type does besides granting the goods: a feature that sells through the store tells
/// its own state and messages here. Called after the delivery and the new balances have been sent.
using DeliveryStep = std::function<void(Session& session, const Json& product)>;
void OnDelivery(int productType, DeliveryStep step);

}  // namespace standin
