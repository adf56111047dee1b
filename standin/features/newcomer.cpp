// The newcomer's offers in the hall's game data: the first charge, the three recharge gifts with their wings and the
// end of the offer, and the newcomer shop in place of the classic one. The purchases themselves go the store's road.

#include "standin/features/newcomer.h"

#include "standin/features/fish_login.h"
#include "standin/features/store.h"
#include "standin/server.h"

namespace standin {
namespace {

constexpr const char* kFirstCharge = "VK28P000110102";
/// The three recharge gifts, each with the wing that it shows.
constexpr std::pair<const char*, int> kGifts[] = {
    {"VK28NEWGIFT0001", 13902}, {"VK28NEWGIFT0002", 13903}, {"VK28NEWGIFT0003", 13904}};
constexpr double kOfferSeconds = 3 * 86400;

const Feature newcomer("newcomer", [](Server& server) {
    OnGameData(server, [&server](Account& account, int gameId, Json& gdata) {
        if (gameId != kHallGameId) return;
        const bool open = account.State<NewcomerOffers>().open;
        gdata.Set("isNewStoreOpen", open).Set("isNewRechargeOpen", open);
        if (!open) return;
        std::map<std::string, int>& bought = account.State<StoreAccount>().bought;
        Json gifts = Json::Object();
        for (const auto& [productId, wingId] : kGifts)
            gifts.Set(productId, {{"buy_count", bought[productId]}, {"wing", wingId}});
        gdata.Set("firstRechargeBuyTimes", bought[kFirstCharge])
            .Set("newRechargeGiftInfo",
                 {{"end_ts", static_cast<int64_t>(server.clock.Now() + kOfferSeconds)}, {"res", gifts}});
    });
});

}  // namespace
}  // namespace standin
