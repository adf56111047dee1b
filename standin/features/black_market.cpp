// The black market's offers of the moment and how often they are renewed.
#include "standin/data.h"
#include "standin/server.h"
#include "standin/session.h"

namespace standin {
namespace {

void BlackMarketInfo(Request& request) {
    static const Json data = Data("activity/black_market");
    request.Reply({{"code", 0},
                   {"res",
                    {{"black_market_refresh_interval", data["refresh_interval"]},
                     {"black_market_refresh_cost", data["refresh_cost"]},
                     {"black_market_list", data["offers"]}}}});
}

const Feature blackMarket("black_market", [](Server& server) {
    server.fish.On("game/treasure_hunter_black_market_refresh", BlackMarketInfo);
});

}  // namespace
}  // namespace standin
