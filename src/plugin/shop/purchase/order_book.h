#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/base/ordered_map.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/shop_data.h"

namespace Fish {

/// Which deliveries the screens may show. The server opens every order and pays it, and its balances follow; the
/// client shows the goods of an order once: only of an order that it opened itself, only for the product that the
/// order was for, and never again, across logins and runs of the program. Whatever else comes waits for the balances.
///
/// It holds the orders opened here whose goods have not been shown, by the server's ids, kept for each player in the
/// stored settings; an order leaves it when its goods are shown. An id that the server opens again is a new order.
class OrderBook {
public:
    /// The most orders kept open; the oldest go first.
    static constexpr size_t kKept = 100;

    static OrderBook& inst();

    /// The player whose orders these are; those kept for them before are read back.
    void SetPlayer(int64_t userId);
    /// The server has opened an order. `exchange` when its goods are paid in coupons or medals, whose answer names no
    /// order.
    void Opened(const std::string& orderId, const std::string& prodId, bool exchange);
    /// Whether the goods of the order may be shown now: it was opened here for that product and has not been shown.
    /// Then it is closed.
    bool TakeDelivery(const std::string& orderId, const std::string& prodId);
    /// Whether the order was opened here for that product and has not been shown; it stays open.
    bool IsOpen(const std::string& orderId, const std::string& prodId) const;
    /// The answer to an exchange names only the product: the oldest exchange of it that is open here, now closed.
    /// None when this client asked for no such exchange, or has had its answer.
    std::optional<std::string> TakeExchange(const std::string& prodId);

private:
    struct Order {
        std::string orderId, prodId;
        bool exchange = false;
    };

    void Load();
    void Save() const;

    int64_t userId_ = 0;
    std::deque<Order> open_;
};

/// Whether a delivery's goods are those that the product sells: no line below nothing, and for gold, diamonds, coupons
/// and the month card exactly the amount that the product names, with the gold bonus that its card shows.
bool DeliversWhatItSells(const ShopData::CommonProduct& product, const engine::OrderedMap<std::string, int>& content);

}  // namespace Fish
