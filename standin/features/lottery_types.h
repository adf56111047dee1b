#pragma once

#include <functional>
#include <string>
#include <vector>

#include "standin/server.h"

namespace standin {

/// Which activity the table's draw button stands for in a room. Each activity that takes the button offers itself;
/// the client asks with the types that it knows and the room it is in, and the first offer that is open there wins.
/// No answer leaves the client's own choice.
struct LotteryTypes {
    using Open = std::function<bool(Server&, int roomId)>;

    static LotteryTypes& Of(Server& server) { return server.State<LotteryTypes>(); }
    void Offer(std::string type, Open open) { offers.push_back({std::move(type), std::move(open)}); }
    /// The type whose button a client that knows every type sees in the room; empty for none.
    std::string Owner(Server& server, int roomId) const {
        for (const Offered& offer : offers)
            if (offer.open(server, roomId)) return offer.type;
        return {};
    }

    struct Offered {
        std::string type;
        Open open;
    };
    std::vector<Offered> offers;
};

}  // namespace standin
