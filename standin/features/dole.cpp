// The bankruptcy discount wheel: a player whose gold runs out at a table is offered two gold packs, each followed by
// a draw on a wheel of twelve slots that multiplies the pack's gold, sometimes twice. The store sells the packs; the
// server decides the draws.
#include "standin/features/dole.h"

#include <array>
#include <cmath>

#include "standin/features/fish_login.h"
#include "standin/features/newbie.h"
#include "standin/features/store.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr double kOfferSeconds = 2 * 3600;
/// The show type that asks the client to open the offer.
constexpr int kShow = 2;
constexpr int kNoSecondSpin = -1;
/// The chance of a second spin, in percent.
constexpr int kSecondSpinPercent = 35;
constexpr int kRefused = 1;

/// One of the two packs.
struct Pack {
    const char* prodId;
    int price;  ///< In yuan.
    int gold;
    int maxMultiple;
    int chargeLevel;
};
constexpr Pack kLeft{"VK28BKRPT000601", 6, 60000, 3, 1};
constexpr Pack kRight{"VK28BKRPT001201", 12, 150000, 5, 2};

/// The multiple of each slot of a wheel, by charge level.
constexpr std::array<double, 12> kSlots1{0.5, 1, 0.3, 2, 0.5, 0.8, 0.3, 1.5, 0.5, 1, 0.3, 3};
constexpr std::array<double, 12> kSlots2{0.8, 1.5, 0.5, 3, 0.8, 1, 0.5, 2, 0.8, 1.5, 0.5, 5};

const std::array<double, 12>& SlotsOf(const Pack& pack) { return pack.chargeLevel == 1 ? kSlots1 : kSlots2; }

DoleOffer& Of(Account& account) { return account.State<DoleOffer>(); }

int Bought(Account& account, const Pack& pack) {
    const auto& bought = account.State<StoreAccount>().bought;
    const auto found = bought.find(pack.prodId);
    return found == bought.end() ? 0 : found->second;
}

/// The pack that was bought and not yet drawn, if there is one.
const Pack* Undrawn(Account& account) {
    for (const Pack* pack : {&kLeft, &kRight})
        if (Bought(account, *pack) > Of(account).draws[pack->prodId]) return pack;
    return nullptr;
}

Json OfferJson(Account& account, double now, int showType) {
    const DoleOffer& offer = Of(account);
    return {{"code", 0},
            {"gift_info",
             {{"end_ts", static_cast<int64_t>(offer.ends > now ? offer.ends : 0)},
              {"show_type", showType},
              {"wheel_show_type", 0},
              {"need_to_lottery", Undrawn(account) != nullptr},
              {"prodId", kRight.prodId},
              {"prodPrice", kRight.price},
              {"chips", kRight.gold},
              {"max_multiple", kRight.maxMultiple},
              {"charge_level", kRight.chargeLevel},
              {"old_prod_id", kLeft.prodId},
              {"old_prod_price", kLeft.price},
              {"old_chips", kLeft.gold},
              {"old_max_multiple", kLeft.maxMultiple},
              {"old_charge_level", kLeft.chargeLevel}}}};
}

/// A player whose shot leaves too little gold for another is bankrupt: they get an offer, and are told of it at once.
/// A newcomer at a newbie room's table gets none.
void OnFired(Seat& seat) {
    if (seat.IsRobot() || AtNewbieTable(seat) || !OutOfGold(seat.table.server, seat.account)) return;
    DoleOffer& offer = Of(seat.account);
    const double now = seat.table.server.clock.Now();
    if (offer.ends > now) return;
    offer.ends = now + kOfferSeconds;
    offer.shownInLobby = false;
    seat.Send("table_call2", OfferJson(seat.account, now, kShow).Set("action", "discount_gift_bkrpt"));
}

/// The lobby's question opens the offer there once.
void Update(Request& request) {
    Account& account = request.GetAccount();
    DoleOffer& offer = Of(account);
    const double now = request.server.clock.Now();
    const bool show = request.cmd == "game" && offer.ends > now && !std::exchange(offer.shownInLobby, true);
    request.Reply(OfferJson(account, now, show ? kShow : 0));
}

void Labels(Request& request) {
    Json res = Json::Object();
    for (const Pack* pack : {&kLeft, &kRight}) {
        Json indexes = Json::Array();
        const auto& slots = SlotsOf(*pack);
        for (size_t slot = 0; slot < slots.size(); ++slot)
            indexes.Add(Json::Array({slots[slot], Json::Array({static_cast<int>(slot)})}));
        res.Set(std::to_string(pack->chargeLevel), Json{{"base_chip", pack->gold}, {"indexs", indexes}});
    }
    request.Reply({{"code", 0}, {"res", res}});
}

/// The sum of the pack and its multiples in whole tenths, as the wheel's total is shown; the multiples are decimals
/// of at most three places, which doubles do not hold exactly.
int64_t Tenths(double first, double second) {
    return (std::llround(first * 1000) + 1000 + std::llround(second * 1000)) / 100;
}

void Draw(Request& request) {
    Account& account = request.GetAccount();
    const Pack* pack = Undrawn(account);
    if (!pack) return request.Reply({{"code", kRefused}});
    ++Of(account).draws[pack->prodId];
    Dice& dice = request.server.dice;
    const auto& slots = SlotsOf(*pack);
    const int first = dice.Range(0, static_cast<int>(slots.size()));
    const int second =
        dice.Range(0, 100) < kSecondSpinPercent ? dice.Range(0, static_cast<int>(slots.size())) : kNoSecondSpin;
    const double m0 = slots[static_cast<size_t>(first)];
    const double m1 = second == kNoSecondSpin ? 0 : slots[static_cast<size_t>(second)];
    const int64_t gold = int64_t{pack->gold} * Tenths(m0, m1) / 10;
    account.Add(kGold, gold);
    request.Reply(
        {{"code", 0}, {"index", Json::Array({first, second})}, {"multiple", Json::Array({m0, m1})}, {"chip", gold}});
    SendUserInfo(request.session);
}

const Feature dole("discount_wheel", [](Server& server) {
    server.fish.On("game/discount_gift_bkrpt", Update);
    server.fish.On("table_call2/discount_gift_bkrpt", Update);
    server.fish.On("game/dgb_get_lottery_indexs", Labels);
    server.fish.On("game/discount_gift_lottery", Draw);
    server.fish.On("table_call2/discount_gift_lottery", Draw);
    Tables::Of(server).fired.Add(OnFired);
});

}  // namespace
}  // namespace standin
