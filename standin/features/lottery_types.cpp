// The activity of the table's draw button, room by room.
#include "standin/features/lottery_types.h"

namespace standin {
namespace {

// Walks the offers in the order in which they were registered, so that order, not the order of the
// client's types, settles which of several open activities wins. When no offer is both asked for
// and open, no reply is sent.
void Answer(Request& request) {
    const int roomId = request.params.GetInt("roomid");
    const Json& types = request.params["types"];
    for (const LotteryTypes::Offered& offer : LotteryTypes::Of(request.server).offers) {
        const auto& known = types.Items();
        const bool asked = std::ranges::any_of(known, [&](const Json& type) { return type.AsString() == offer.type; });
        if (asked && offer.open(request.server, roomId)) return request.Reply({{"openType", offer.type}});
    }
}

const Feature lotteryTypes("lottery_types",
                           [](Server& server) { server.fish.On("game/update_lottery_types", Answer); });

}  // namespace
}  // namespace standin
