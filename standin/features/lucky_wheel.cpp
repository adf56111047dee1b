// The lucky wheel that a purchase of gold offers: the offer, the spin that raises the purchased gold, and its end.
#include "standin/features/fish_login.h"
#include "standin/features/store.h"

namespace standin {
namespace {

constexpr int kNoOffer = 0;
constexpr int kOffered = 1;
constexpr int kBought = 2;
constexpr int kArrow = -1;
constexpr int kCentre = 3;
// Refusals of a spin: no offer, too few coupons.
constexpr int kNothingOffered = 1;
constexpr int kTooFewCoupons = 2;
constexpr int kPercent = 100;

const Json& WheelData() {
    static const Json data = Data("activity/lucky_wheel");
    return data;
}

/// One account's offer and the spin it bought.
struct LuckyWheel {
    int step = kNoOffer;
    int64_t baseChip = 0;
    int deep = 0;
    int index = 0;
    int extra = 0;

    static constexpr const char* kSavedAs = "lucky_wheel";
    Json Save() const {
        return {{"step", step}, {"base_chip", baseChip}, {"deep", deep}, {"index", index}, {"extra", extra}};
    }
    void Load(const Json& saved) {
        step = saved.GetInt("step");
        baseChip = saved.GetInt64("base_chip");
        deep = saved.GetInt("deep");
        index = saved.GetInt("index");
        extra = saved.GetInt("extra");
    }
};

LuckyWheel& WheelOf(Account& account) { return account.State<LuckyWheel>(); }

bool OffersWheel(const Json& product) {
    for (const Json& id : WheelData()["products"].Items()) {
        if (id.AsString() == product.GetString("id")) return true;
    }
    return false;
}

Json Offer(const LuckyWheel& wheel) {
    return {{"wheels", WheelData()["wheels"]}, {"base_chip", wheel.baseChip}, {"conch", WheelData()["conch"]}};
}

// Before the gold is delivered, so that the delivery's box can offer the wheel.
void OfferAfterPurchase(Session& session, const Json& product) {
    if (!OffersWheel(product)) return;
    LuckyWheel& wheel = WheelOf(session.GetAccount());
    if (wheel.step == kBought) return;  // A spin still waits to be shown.
    wheel.step = kOffered;
    wheel.baseChip = product["gives"].GetInt64("chip");
    session.Send("game", Json{{"action", "recharge_luck_roulette_info"}, {"info", Offer(wheel)}});
}

/// Walks inwards from the outer ring while the spin lands on an arrow.
void Spin(Server& server, LuckyWheel& wheel) {
    const Json& wheels = WheelData()["wheels"];
    for (int ring = 0; ring < kCentre; ++ring) {
        const Json& sectors = wheels[ring];
        const int index = server.dice.Range(0, static_cast<int>(sectors.Size()));
        if (sectors[index].AsInt() != kArrow) {
            wheel.deep = ring;
            wheel.index = index;
            return;
        }
    }
    wheel.deep = kCentre;
    wheel.index = 0;
}

int BonusOf(const LuckyWheel& wheel) { return WheelData()["wheels"][wheel.deep][wheel.index].AsInt(); }

void Buy(Request& request) {
    Account& account = request.GetAccount();
    LuckyWheel& wheel = WheelOf(account);
    const auto refuse = [&](int code) { request.Reply({{"ret", {{"code", code}}}}); };
    if (wheel.step != kOffered) return refuse(kNothingOffered);
    int64_t& coupons = account.State<StoreAccount>().coupons;
    const int64_t price = WheelData().GetInt64("conch");
    if (coupons < price) return refuse(kTooFewCoupons);
    coupons -= price;
    Spin(request.server, wheel);
    wheel.extra = WheelData().GetInt("extra");
    wheel.step = kBought;
    account.Add(kGold, wheel.baseChip * BonusOf(wheel) / kPercent + wheel.extra);
    request.Reply(
        {{"ret",
          {{"code", 0},
           {"info", {{"wheel_deep", wheel.deep}, {"wheel_index", wheel.index}, {"other_addition", wheel.extra}}}}}});
    SendUserInfo(request.session);
}

// Closing the result and turning the offer down both end it.
void End(Request& request, int from) {
    LuckyWheel& wheel = WheelOf(request.GetAccount());
    if (wheel.step != from) return request.Reply({{"ret", {{"code", kNothingOffered}}}});
    wheel.step = kNoOffer;
    request.Reply({{"ret", {{"code", 0}}}});
}

// A spin that was bought but not shown is shown again at the next login. The game data names the products.
void OnLoggedIn(Session& session) {
    const LuckyWheel& wheel = WheelOf(session.GetAccount());
    if (wheel.step != kBought) return;
    Json info = Offer(wheel);
    info.Set("wheel_deep", wheel.deep).Set("wheel_index", wheel.index).Set("other_addition", wheel.extra);
    session.Send("game", Json{{"action", "recharge_luck_roulette_settle_info"}, {"info", info}});
}

const Feature luckyWheel("lucky_wheel", [](Server& server) {
    server.State<StoreDeliveries>().before.push_back(OfferAfterPurchase);
    OnGameData(server, [](Account&, int gameId, Json& gdata) {
        if (gameId == kFishGameId) gdata.Set("luck_roulette_pids", WheelData()["products"]);
    });
    server.fish.OnLoggedIn(OnLoggedIn);
    server.fish.On("game/luck_roulette_buy", Buy);
    server.fish.On("game/close_luck_roulette_settle_tip", [](Request& request) { End(request, kBought); });
    server.fish.On("game/abandon_luck_roulette", [](Request& request) { End(request, kOffered); });
});

}  // namespace
}  // namespace standin
