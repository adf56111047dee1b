// The store: its catalogue, the orders, the exchanges for coupons and medals, the platform's payment service, the gift
// store's shelves and the month card. A purchase is always granted by "prod_delivery", followed by the new balances.
#include "standin/features/store.h"

#include <cmath>

#include "engine/base/settings.h"
#include "standin/features/account_rewards.h"
#include "standin/features/fish_login.h"

namespace standin {
namespace {

// Order refusals, by the client's texts: another error, no such product, bought already.
constexpr int kOrderOther = 1;
constexpr int kOrderNoProduct = 2;
constexpr int kOrderBoughtAlready = 3;
// Exchange refusals: no such product, too few medals, another error.
constexpr int kExchangeNoProduct = 1;
constexpr int kExchangeNoMedals = 3;
constexpr int kExchangeOther = 4;
// Claim refusals of the month card: claimed today, no card.
constexpr int kClaimedToday = 1;
constexpr int kNoCard = 2;
constexpr int kRefused = 1;

constexpr int kGoldType = 0;
constexpr int kMemberType = 3;
constexpr int kPennyType = 4;
constexpr int kMedalType = 11;
constexpr int kCouponsPerYuan = 10;
constexpr const char* kOneYuanGift = "VK28T000102";

const Json& Catalogue() {
    static const Json catalogue = Data("shop/products");
    return catalogue["products"];
}

const Json& Shelves() {
    static const Json shelves = Data("shop/gift_store");
    return shelves;
}

const Json* FindProduct(std::string_view id) {
    for (const Json& product : Catalogue().Items()) {
        if (product.GetString("id") == id) return &product;
    }
    return nullptr;
}

const Json* FindShelf(std::string_view id) {
    for (const char* list : {"gift_store", "new_gift_store"}) {
        for (const Json& shelf : Shelves()[list].Items()) {
            if (shelf.GetString("productId") == id) return &shelf;
        }
    }
    return nullptr;
}

bool ByExchange(const Json& product) { return product.GetString("buy") == "exchange"; }

/// A product as the product list carries it: 13 values in their places.
Json Listed(const Json& product) {
    return Json::Array({product["name"], product["des"], product["icon"], product["innerId"], "", "", "",
                        product.GetFloat("ratio"), product["id"], product["type"],
                        ByExchange(product) ? "exchange" : "rmb", product["price"], product["number"]});
}

/// The name of a reward line as a gift package lists it.
std::string ListedName(const std::string& name) {
    if (name == "chip" || name == "diamond" || name == "conch" || name == "coupon") return "user:" + name;
    return name;
}

StoreAccount& StoreOf(Account& account) { return account.State<StoreAccount>(); }

/// The gold that a gold product's bonus ratio adds, as its card shows it: the ratio is scaled in single precision
/// before the ceiling.
int64_t RatioBonus(const Json& product) {
    constexpr float kRatioScale = 100000;
    const float ratio = product.GetFloat("ratio");
    if (product.GetInt("type") != kGoldType || ratio <= 0) return 0;
    return product.GetInt64("number") * static_cast<int64_t>(std::ceil(ratio * kRatioScale)) /
           static_cast<int64_t>(kRatioScale);
}

/// What a purchase gives: its goods, and the bonus gold that its card or its gift-store package promises.
Json GivesWithBonus(const Json& product) {
    Json gives = product["gives"];
    const Json* shelf = FindShelf(product.GetString("id"));
    const int64_t bonus = RatioBonus(product) + (shelf ? shelf->GetInt64("addition") : 0);
    if (bonus > 0) gives.Set("chip", gives.GetInt64("chip") + bonus);
    // "standin.delivery.extra_coupons": a promotion that pays each coupon pack more than it sells.
    const int64_t extraCoupons = Settings::GetInt64("standin.delivery.extra_coupons", 0);
    if (extraCoupons != 0 && gives.Has("conch")) gives.Set("conch", gives.GetInt64("conch") + extraCoupons);
    return gives;
}

/// Pays what a purchase gives. Returns the delivery's content; `items` gets the ids of the props that changed.
Json Grant(Account& account, const Json& gives, std::vector<int>& items) {
    Json content = Json::Object();
    for (const auto& [name, count] : gives.Members()) {
        content.Set(name, count);
        const int64_t amount = count.AsInt64();
        if (name == "chip") {
            account.Add(kGold, amount);
        } else if (name == "diamond") {
            account.Add(kDiamond, amount);
        } else if (name == "conch") {
            StoreOf(account).coupons += amount;
        } else if (name == "coupon" || name == "medal") {
            account.Add(kCoupon, amount);
        } else {
            const int itemId = ItemOfReward(name);
            account.Add(itemId, amount);
            items.push_back(itemId);
        }
    }
    return content;
}

/// The client takes every balance from the profile, the props from the bag's change.
void TellBalances(Session& session, const std::vector<int>& items) {
    if (!items.empty()) session.Send(session.GetAccount().ChangeMessage(items));
    SendUserInfo(session);
}

std::map<int, DeliveryStep>& DeliverySteps() {
    static std::map<int, DeliveryStep> steps;
    return steps;
}

void Deliver(Session& session, const std::string& orderId, const Json& product) {
    Account& account = session.GetAccount();
    StoreAccount& store = StoreOf(account);
    const std::string id = product.GetString("id");
    ++store.bought[id];
    if (product.GetInt("type") == kMemberType) {
        store.memberDays += product.GetInt("memberDays");
        store.memberCanCheckin = true;
    }
    for (const auto& before : session.server.State<StoreDeliveries>().before) before(session, product);
    std::vector<int> items;
    Json content = Grant(account, GivesWithBonus(product), items);
    // A cannon that the product brings is listed with its goods as the cannon's item, which the equipment grants
    // and the bag does not hold.
    if (const std::string cannon = product.GetString("cannonItem"); !cannon.empty()) content.Set(cannon, 1);
    // The goods are granted at once; the settings "standin.delivery.late" (seconds), "standin.delivery.lost" and
    // "standin.delivery.twice" make the message come late, not at all, or twice, with the balances after it.
    const Json delivery{
        {"prodId", id}, {"orderId", orderId}, {"content2", content}, {"chip", content.GetInt64("chip")}};
    const auto send = [delivery, items, product](Session& to) {
        if (!Settings::GetBool("standin.delivery.lost", false)) to.Send("prod_delivery", delivery);
        TellBalances(to, items);
        if (Settings::GetBool("standin.delivery.twice", false)) to.Send("prod_delivery", delivery);
        if (const auto step = DeliverySteps().find(product.GetInt("type")); step != DeliverySteps().end())
            step->second(to, product);
    };
    if (const float late = Settings::GetFloat("standin.delivery.late", 0); late > 0) {
        session.After(late, send);
    } else {
        send(session);
    }
}

void SendProducts(Request& request) {
    Json items = Json::Array();
    for (const Json& product : Catalogue().Items()) items.Add(Listed(product));
    request.Reply({{"tabs", Json::Array({Json{{"items", items}}})}});
}

void Order(Request& request) {
    const std::string id = request.params.GetString("prodId");
    const Json* product = FindProduct(id);
    const auto refuse = [&](int code) { request.Reply({{"code", code}, {"orderId", ""}, {"prodId", id}}); };
    if (!product) return refuse(kOrderNoProduct);
    if (request.params.GetInt("count", 1) != 1) return refuse(kOrderOther);
    if (product->GetBool("once") && StoreOf(request.GetAccount()).bought[id] > 0) return refuse(kOrderBoughtAlready);
    StoreOrders& orders = request.server.State<StoreOrders>();
    const std::string orderId = "F" + std::to_string(orders.nextId++);
    orders.open[orderId] = {request.GetAccount().userId, id};
    request.Reply({{"code", 0}, {"orderId", orderId}, {"prodId", id}});
}

/// The open order of that id, when it is this player's and for that product.
std::optional<StoreOrder> TakeOrder(Server& server, const std::string& orderId, int64_t userId,
                                    const std::string& prodId) {
    StoreOrders& orders = server.State<StoreOrders>();
    const auto found = orders.open.find(orderId);
    if (found == orders.open.end() || found->second.userId != userId || found->second.prodId != prodId) {
        return std::nullopt;
    }
    StoreOrder order = found->second;
    orders.open.erase(found);
    return order;
}

// Coupon-priced products cost the coupons, medal-shop products the medals. Only a refusal is answered here.
void Exchange(Request& request) {
    const std::string id = request.params.GetString("prodId");
    const std::string orderId = request.params.GetString("orderId");
    Account& account = request.GetAccount();
    const auto refuse = [&](int code) { request.Reply({{"code", code}, {"prodId", id}, {"chip", 0}}); };
    const Json* product = FindProduct(id);
    if (!product || !ByExchange(*product)) return refuse(kExchangeNoProduct);
    StoreOrders& orders = request.server.State<StoreOrders>();
    const auto open = orders.open.find(orderId);
    if (open == orders.open.end() || open->second.userId != account.userId || open->second.prodId != id) {
        return refuse(kExchangeOther);
    }
    const int64_t price = product->GetInt64("price");
    if (product->GetInt("type") == kMedalType) {
        if (!account.Spend(kCoupon, price)) return refuse(kExchangeNoMedals);
    } else {
        int64_t& coupons = StoreOf(account).coupons;
        if (coupons < price) return refuse(kExchangeOther);
        coupons -= price;
    }
    orders.open.erase(open);
    Deliver(request.session, orderId, *product);
}

WebResponse Refusal(const std::string& info) { return Json{{"result", {{"code", kRefused}, {"info", info}}}}; }

// The platform's payment service, which the desktop's payment sheet asks. "standin.payment.refuse" makes it say no.
// The order names its player; a payer who names another is refused.
WebResponse Pay(Server& server, const WebRequest& request) {
    if (Settings::GetBool("standin.payment.refuse", false)) return Refusal("The payment was declined");
    std::string orderId = request.Param("orderId");
    // The platform's order id is the store's with the platform's mark in front.
    if (!orderId.empty() && orderId.front() == 'P') orderId.erase(0, 1);
    const std::string prodId = request.Param("prodId");
    const Json* product = FindProduct(prodId);
    if (!product || ByExchange(*product)) return Refusal("Unknown product");
    const StoreOrders& orders = server.State<StoreOrders>();
    const auto open = orders.open.find(orderId);
    if (open == orders.open.end() || open->second.prodId != prodId) return Refusal("Unknown order");
    const int64_t userId = open->second.userId;
    const std::optional<int64_t> payer = TryParseInt64(request.Param("userId"));
    if (payer && *payer != 0 && *payer != userId) return Refusal("The order is another player's");
    Session* session = server.fish.SessionOf(userId);
    if (!session) return Refusal("The player is not connected");
    TakeOrder(server, orderId, userId, prodId);
    Deliver(*session, orderId, *product);
    return Json{{"result", {{"code", 0}}}};
}

Json Package(const Json& shelf, Account& account) {
    const std::string id = shelf.GetString("productId");
    const Json* product = FindProduct(id);
    const Json& gives = product ? (*product)["gives"] : shelf["gives"];
    Json items = Json::Array();
    for (const auto& [name, count] : gives.Members()) {
        items.Add(Json{{"itemId", ListedName(name)}, {"count", count}, {"special", 0}});
    }
    const int all = shelf.GetInt("count", 1);
    const int bought = StoreOf(account).bought[id];
    return {{"productId", id},
            {"all_count", all},
            {"bought_count", bought},
            {"pic", shelf["pic"]},
            {"desc", shelf.GetString("desc")},
            {"addition_chip", shelf.GetInt("addition")},
            {"tips", shelf["tips"]},
            {"items", items},
            {"label_value", product ? shelf.GetString("label") : ""},
            {"countdown", shelf.GetInt("countdown")},
            {"price", product ? product->GetInt("price") / kCouponsPerYuan : 0},
            {"buy_type", product ? "exchange" : "free"},
            {"limit_type", shelf.GetString("limit")},
            {"soldOut", bought >= all ? 1 : 0}};
}

void SendShelves(Request& request, const char* list, const char* action) {
    Json packages = Json::Array();
    for (const Json& shelf : Shelves()[list].Items()) packages.Add(Package(shelf, request.GetAccount()));
    request.session.Send("game", {{"action", action}, {"code", 0}, {"gift_list", packages}});
}

void ClaimFree(Request& request) {
    const std::string id = request.params.GetString("productId");
    const Json* shelf = FindShelf(id);
    Account& account = request.GetAccount();
    StoreAccount& store = StoreOf(account);
    if (!shelf || FindProduct(id) || store.bought[id] >= shelf->GetInt("count", 1)) {
        return request.Reply({{"code", kRefused}});
    }
    ++store.bought[id];
    std::vector<int> items;
    const Json content = Grant(account, (*shelf)["gives"], items);
    Json lines = Json::Array();
    for (const auto& [name, count] : content.Members()) lines.Add(Json{{"name", ListedName(name)}, {"count", count}});
    request.Reply({{"code", 0}, {"rwd", lines}});
    TellBalances(request.session, items);
}

void ClaimMemberReward(Request& request) {
    Account& account = request.GetAccount();
    StoreAccount& store = StoreOf(account);
    if (store.memberDays < 1) return request.Reply({{"code", kNoCard}, {"reward", Json::Array()}});
    if (!store.memberCanCheckin) return request.Reply({{"code", kClaimedToday}, {"reward", Json::Array()}});
    store.memberCanCheckin = false;
    std::vector<int> items;
    const Json content = Grant(account, Shelves()["member_daily_reward"], items);
    Json lines = Json::Array();
    for (const auto& [name, count] : content.Members()) {
        lines.Add(Json{{"itemId", ListedName(name)}, {"count", count}});
    }
    request.Reply({{"code", 0}, {"reward", lines}});
    TellBalances(request.session, items);
}

bool BoughtAny(StoreAccount& store, int type) {
    for (const Json& product : Catalogue().Items()) {
        if (product.GetInt("type") == type && store.bought[product.GetString("id")] > 0) return true;
    }
    return false;
}

// A package's price travels in whole yuan, and the client charges ten coupons for each: a product on the shelves whose
// coupons are no whole number of yuan would be sold for less than it costs.
void CheckShelvesArePricedInYuan() {
    for (const char* list : {"gift_store", "new_gift_store"}) {
        for (const Json& shelf : Shelves()[list].Items()) {
            const Json* product = FindProduct(shelf.GetString("productId"));
            if (product && product->GetInt("price") % kCouponsPerYuan != 0) {
                throw Error("standin/data/shop/products.json: {0} is on the shelves for {1} coupons, no whole yuan",
                            product->GetString("id"), product->GetInt("price"));
            }
        }
    }
}

const Feature store("store", [](Server& server) {
    CheckShelvesArePricedInYuan();
    OnUserData(server, [](Account& account, Json& udata) {
        const StoreAccount& store = StoreOf(account);
        udata.Set("conch", store.coupons);
        udata.Edit("memberInfo")
            .Set("isMember", store.memberDays > 0)
            .Set("remainDays", store.memberDays)
            .Set("canCheckin", store.memberDays > 0 && store.memberCanCheckin);
    });
    // The offers' state and the bag's trade settings travel in the hall's game data.
    OnGameData(server, [](Account& account, int gameId, Json& gdata) {
        if (gameId != kHallGameId) return;
        StoreAccount& store = StoreOf(account);
        gdata.Set("penny", BoughtAny(store, kPennyType) ? 1 : 0)
            .Set("penny_type", 1)
            .Set("VK28T000102_bought", store.bought[kOneYuanGift] > 0 ? 1 : 0)
            .Set("firstRechargeBuyTimes", store.bought["VK28P000110102"]);
        static const Json trade = Data("shop/trade");
        for (const auto& [key, value] : trade.Members()) gdata.Set(key, value);
    });
    server.fish.On("game/kr3d_prod_list", SendProducts);
    server.fish.On("game/prod_list", [](Request& request) { request.Reply({{"tabs", Json::Array()}}); });
    server.fish.On("store_fish/order_transaction", Order);
    server.fish.On("store_fish/buy", Exchange);
    server.fish.On("game/get_gift_store_shelves",
                   [](Request& request) { SendShelves(request, "gift_store", "get_gift_store"); });
    server.fish.On("game/get_new_gift_store_shelves",
                   [](Request& request) { SendShelves(request, "new_gift_store", "get_new_gift_store"); });
    server.fish.On("game/gift_store_free_get", ClaimFree);
    server.fish.On("game/member_daily_reward", ClaimMemberReward);
    server.fish.On("game/get_privilege_add_ratio_info", [](Request& request) {
        request.Reply({{"privilege_add_ratio", 0}, {"theme_addition", Json::Object()}});
    });
    server.web.On("/open/v4/sk/ios/pay", Pay);
});

}  // namespace

void OnDelivery(int productType, DeliveryStep step) { DeliverySteps()[productType] = std::move(step); }
}  // namespace standin
