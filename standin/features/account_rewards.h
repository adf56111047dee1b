#pragma once

#include <string_view>

#include "standin/server.h"

namespace standin {

/// The item id of a reward name: "user:chip", "item:13101", or the server's number "13101".
inline int ItemOfReward(std::string_view name) {
    if (name == "user:chip") return kGold;
    if (name == "user:diamond") return kDiamond;
    if (name == "user:coupon" || name == "user:medal") return kCoupon;
    const size_t colon = name.find(':');
    const int server = ParseInt(colon == std::string_view::npos ? name : name.substr(colon + 1));
    constexpr int kServerOffset = 10000;
    return server > kServerOffset ? server - kServerOffset : server;
}

/// Pays an array of {"name", "count"} lines, and tells the client the new counts.
inline void PayLines(Request& request, const Json& lines) {
    Account& account = request.GetAccount();
    std::vector<int> changed;
    for (const Json& line : lines.Items()) {
        const int itemId = ItemOfReward(line.GetString("name"));
        account.Add(itemId, line.GetInt64("count"));
        changed.push_back(itemId);
    }
    request.session.Send(account.ChangeMessage(changed));
}

}  // namespace standin
