/*
 * Holds the open orders as a queue in memory and writes the whole queue to the stored settings as
 * a JSON array whenever an order is added or taken. SetPlayer comes first, because it picks the
 * settings key and replaces the queue with what was stored under it. DeliversWhatItSells stands
 * apart: it compares amounts and never touches the queue.
 */
#include "plugin/shop/purchase/order_book.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/stored_settings.h"

namespace Fish {
namespace {

using Type = ShopData::ProductType;

std::string KeyOf(int64_t userId) { return Format("open_orders_{0}", userId); }

int CountOf(const engine::OrderedMap<std::string, int>& content, const std::string& name) {
    const auto found = content.find(name);
    return found == content.end() ? 0 : found->second;
}

}  // namespace

OrderBook& OrderBook::inst() {
    static OrderBook book;
    return book;
}

void OrderBook::SetPlayer(int64_t userId) {
    userId_ = userId;
    Load();
}

void OrderBook::Opened(const std::string& orderId, const std::string& prodId, bool exchange) {
    if (orderId.empty()) return;
    // A repeated id gives up its old place and goes to the back, so ids stay unique and the trim
    // below drops the order opened longest ago, such as the first when a 101st arrives.
    std::erase_if(open_, [&](const Order& order) { return order.orderId == orderId; });
    open_.push_back({orderId, prodId, exchange});
    while (open_.size() > kKept) open_.pop_front();
    Save();
}

bool OrderBook::TakeDelivery(const std::string& orderId, const std::string& prodId) {
    const auto order = std::ranges::find_if(
        open_, [&](const Order& open) { return open.orderId == orderId && open.prodId == prodId; });
    if (orderId.empty() || order == open_.end()) return false;
    open_.erase(order);
    Save();
    return true;
}

bool OrderBook::IsOpen(const std::string& orderId, const std::string& prodId) const {
    return !orderId.empty() && std::ranges::any_of(open_, [&](const Order& open) {
        return open.orderId == orderId && open.prodId == prodId;
    });
}

std::optional<std::string> OrderBook::TakeExchange(const std::string& prodId) {
    const auto order =
        std::ranges::find_if(open_, [&](const Order& open) { return open.exchange && open.prodId == prodId; });
    if (order == open_.end()) return std::nullopt;
    // The id is copied out first, since erasing invalidates the iterator.
    std::string orderId = order->orderId;
    open_.erase(order);
    Save();
    return orderId;
}

void OrderBook::Load() {
    open_.clear();
    const std::optional<Json> kept = Json::TryParse(StoredSettings::GetString(KeyOf(userId_)));
    // Text that does not parse leaves the queue empty, and array entries that are not objects are
    // skipped.
    if (!kept) return;
    for (const Json& order : kept->Items()) {
        if (order.IsObject())
            open_.push_back({order.GetString("orderId"), order.GetString("prodId"), order.GetBool("exchange")});
    }
    while (open_.size() > kKept) open_.pop_front();
}

void OrderBook::Save() const {
    Json open = Json::Array();
    for (const Order& order : open_) {
        open.Add(Json{{"orderId", order.orderId}, {"prodId", order.prodId}, {"exchange", order.exchange}});
    }
    StoredSettings::SetString(KeyOf(userId_), open.Dump());
}

bool DeliversWhatItSells(const ShopData::CommonProduct& product, const engine::OrderedMap<std::string, int>& content) {
    if (std::ranges::any_of(content, [](const auto& line) { return line.second < 0; })) return false;
    switch (product.type) {
        // A missing line counts as 0. With number 1000 and a bonus of 200, only a chip line of
        // 1200 passes; 1000 is refused. Further lines are not compared, they just may not be
        // negative.
        case Type::Chip: return CountOf(content, "chip") == product.number + product.ChipBonus();
        case Type::Member: return CountOf(content, "chip") == product.number;
        case Type::Diamond: return CountOf(content, "diamond") == product.number;
        case Type::Conch: return CountOf(content, "conch") == product.number;
        default: return true;
    }
}

}  // namespace Fish
