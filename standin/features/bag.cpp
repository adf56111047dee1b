// The bag and what can be done with its items: the item list, buying, selling, giving to another player after the
// id check, breaking up fragments, making a super bomb of ten bombs, phone-credit cards, and the gun boxes that are
// sold for coupons and opened for a draw.

#include <algorithm>

#include "standin/features/fish_login.h"
#include "standin/features/store.h"
#include "standin/features/table/game_tables.h"
#include "standin/server.h"

namespace standin {
namespace {

// Answers the client's bag and gun-box requests. Each handler turns the id it is sent into an item
// id, checks the item's table row and the amounts, takes the cost with Spend and only then adds
// what is gained, so a refused request changes nothing. ChangeMessage then carries the new counts
// to the client. Item 3110 goes by three ids: 13110 as a kind, 503110 as a stack, and the
// `serve_id` of its table row, and each request uses a particular one of them.
constexpr int kKindOffset = 10000;
/// Each item is one stack, whose id the client sends back for the actions that name a stack.
constexpr int kStackIdBase = 500000;
// Asked of the giver alone; the receiver may be of any VIP level.
constexpr int kVipToGive = 2;

// The answers' codes.
constexpr int kBought = 0, kFewDiamonds = 1, kNoSuchItem = 3, kNotForSale = 4;
constexpr int kSold = 0, kFewToSell = 1, kNotSold = 3;
constexpr int kGiven = 0, kNoSuchPlayer = 1, kToSelf = 2, kFewToGive = 3, kNotGiven = 4;
// Shared by the bomb, phone-card and gun-box answers, whose refusals mostly do not say which check
// failed.
constexpr int kDone = 0, kRefused = 1;

/// What breaking up one fragment brings: raw crystals for the forge.
constexpr int kRawCrystal = 3115, kCrystalsOfAFragment = 2;
/// Ten bombs make a super bomb.
constexpr int kBomb = 3110, kSuperBomb = 3126, kBombsOfASuperBomb = 10;

/// A gun box on sale: the box it sells with its bonus items, and what opening one may bring.
struct GunBox {
    // The boxes in GunBoxes are filled in by position, so a field added or moved here has to be
    // matched in each of them.
    const char* productId;
    const char* title;
    const char* icon;
    int boxItem;
    int cannonId;
    std::vector<int> wings;
    std::vector<std::pair<int, int>> content;  ///< Item and count that one purchase brings, the box first.
    // The largest count of one purchase. No tally is kept across purchases.
    int oldPrice, newPrice, buyMax;
};

/// One prize of a box's draw, with its weight.
struct Prize {
    int itemId;
    int count;
    // The preview prints the weight as a percentage, so the weights have to add up to 100 for it
    // to be true. The draw itself works with any sum.
    int weight;
    const char* name;  ///< As the box's preview names it.
};

// Built once and never changed, so the pointers that FindBox and BoxOfItem give out stay valid.
const std::vector<GunBox>& GunBoxes() {
    static const std::vector<GunBox> boxes{
        {"VK28GUNBOX0001",
         "Boundless Cannon Box",
         "shop_gunbox_wuji",
         3451,
         109,
         {3903, 3904, 3905},
         {{3451, 1}, {3101, 5}, {3102, 5}},
         980,
         680,
         20},
        {"VK28GUNBOX0002",
         "Tortoise Cannon Box",
         "shop_gunbox_xuanwu",
         3452,
         110,
         {3902, 3906},
         {{3452, 1}, {3110, 2}, {3104, 3}},
         1280,
         880,
         10},
    };
    return boxes;
}

const GunBox* FindBox(std::string_view productId) {
    for (const GunBox& box : GunBoxes()) {
        if (productId == box.productId) return &box;
    }
    return nullptr;
}

const GunBox* BoxOfItem(int itemId) {
    for (const GunBox& box : GunBoxes()) {
        if (box.boxItem == itemId) return &box;
    }
    return nullptr;
}

const std::vector<Prize> kPrizes{{kGold, 60000, 50, "60,000 gold"},
                                 {kDiamond, 30, 30, "30 diamonds"},
                                 {3106, 1, 15, "Bronze Laser"},
                                 {3107, 1, 5, "Silver Laser"}};

Json Line(int itemId, int64_t count) { return {{"name", RewardName(itemId)}, {"count", count}}; }

/// The client's row of an item, by its item id or the server id that the table gives it.
Json ItemRow(int itemId) { return ConfigRow("ct_item", "itemId", itemId); }
Json ItemRowByServeId(int serveId) { return ConfigRow("ct_item", "serve_id", serveId); }

// The row's actions are a comma-separated list, compared word by word, so "sell" is not found in
// "resell,buy". Spaces are not trimmed, and an empty list offers nothing.
bool Offers(const Json& row, std::string_view action) {
    const std::string actions = row.GetString("actions");
    for (std::string_view rest = actions; !rest.empty();) {
        // For the last word there is no comma and `comma` is npos; substr then takes all that is
        // left, and the check below ends the loop.
        const size_t comma = rest.find(',');
        if (rest.substr(0, comma) == action) return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

int ItemOfStack(int stackId) { return stackId - kStackIdBase; }

void SendChange(Request& request, Account& account, const std::vector<int>& itemIds) {
    request.session.Send(account.ChangeMessage(itemIds));
}

void ListItems(Request& request) {
    Account& account = request.GetAccount();
    Json items = Json::Array();
    for (const auto& [itemId, count] : account.items) {
        // Stacks that have run out stay in the account's map with a count below one, and items
        // without a table row cannot be shown; both are left out.
        if (count < 1 || ItemRow(itemId).IsAbsent()) continue;
        items.Add({{"id", kStackIdBase + itemId},
                   {"kindId", kKindOffset + itemId},
                   {"name", RewardName(itemId)},
                   {"count", count},
                   {"expires", 0},
                   {"special", ""}});
    }
    request.Reply({{"action", "list"},
                   {"gameId", kHallGameId},
                   {"userId", account.userId},
                   {"tabs", Json::Array({Json{{"name", "all"}, {"items", items}}})}});
}

void BuyItem(Request& request) {
    Account& account = request.GetAccount();
    const Json row = ItemRowByServeId(request.params.GetInt("itemId"));
    const int64_t count = request.params.GetInt64("count");
    if (row.IsAbsent() || count < 1) return request.Reply({{"code", kNoSuchItem}});
    const int itemId = row.GetInt("itemId"), price = row.GetInt("price");
    if (price < 1 || !Offers(row, "buy")) return request.Reply({{"code", kNotForSale}});
    // The limit is on what the player would hold afterwards: with 90 held and a limit of 99,
    // buying 9 passes and 10 is refused.
    if (account.Count(itemId) + count > row.GetInt("max_number")) return request.Reply({{"code", kNotForSale}});
    // The last check, since a successful Spend has already taken the diamonds and nothing after it
    // may refuse.
    if (!account.Spend(kDiamond, count * price)) return request.Reply({{"code", kFewDiamonds}});
    account.Add(itemId, count);
    // The new counts first: the answer tells the client that its diamonds are the server's.
    SendChange(request, account, {kDiamond, itemId});
    request.Reply({{"code", kBought}});
}

void SellItem(Request& request) {
    Account& account = request.GetAccount();
    const Json row = ItemRowByServeId(request.params.GetInt("itemId"));
    const int64_t count = request.params.GetInt64("count");
    if (row.IsAbsent() || !Offers(row, "sell") || row.GetInt("value") < 1) return request.Reply({{"code", kNotSold}});
    const int itemId = row.GetInt("itemId");
    // Spend fails when fewer are held than are to be sold. It has to succeed before the gold is
    // worked out and added.
    if (count < 1 || !account.Spend(itemId, count)) return request.Reply({{"code", kFewToSell}});
    const int64_t gold = count * row.GetInt("value");
    account.Add(kGold, gold);
    request.Reply({{"code", kSold}, {"gain", {{"chip", gold}}}});
    SendChange(request, account, {kGold, itemId});
}

void VerifyUserId(Request& request) {
    const int64_t userId = request.params.GetInt64("verifyUserId");
    // The player's own id is answered like an unknown one, so the client cannot go on to a gift to
    // oneself.
    const Account* found = userId == request.GetAccount().userId ? nullptr : request.server.accounts.Find(userId);
    request.Reply({{"reason", found ? 0 : kNoSuchPlayer},
                   {"verifyUserId", userId},
                   {"verifyUserName", found ? found->name : ""}});
}

void Give(Request& request) {
    Account& giver = request.GetAccount();
    const int64_t toUserId = request.params.GetInt64("toUserId");
    // The client names the item by its kind id here: 13110 stands for item 3110. An id that
    // matches no row is refused below.
    const int itemId = request.params.GetInt("itemId") - kKindOffset;
    const int64_t count = request.params.GetInt64("count");
    // Checked before the look-up, which would find the giver's own account and let the gift
    // through.
    if (toUserId == giver.userId) return request.Reply({{"reason", kToSelf}});
    Account* receiver = request.server.accounts.Find(toUserId);
    if (!receiver) return request.Reply({{"reason", kNoSuchPlayer}});
    const Json row = ItemRow(itemId);
    if (row.IsAbsent() || !Offers(row, "give") || giver.vipLevel < kVipToGive)
        return request.Reply({{"reason", kNotGiven}});
    // `trade_limit` is the least that may be given at once, not the most: with 5, a gift of 4 is
    // refused even if the giver holds more. A missing or zero limit still demands one.
    if (count < std::max(1, row.GetInt("trade_limit")) || !giver.Spend(itemId, count))
        return request.Reply({{"reason", kFewToGive}});
    receiver->Add(itemId, count);
    request.Reply({{"reason", kGiven}});
    SendChange(request, giver, {itemId});
    // The items are added to the account whether or not the receiver is online; only the message
    // needs a session.
    if (Session* other = request.server.fish.SessionOf(toUserId)) other->Send(receiver->ChangeMessage({itemId}));
}

// A fragment of a cannon that is owned already breaks up into raw crystals.
void BreakUp(Request& request) {
    Account& account = request.GetAccount();
    const int itemId = ItemOfStack(request.params.GetInt("itemId"));
    const Json row = ItemRow(itemId);
    // A refused request ends here without an answer. Spend stands last in the condition, so an
    // item that does not break up is not used up.
    if (row.IsAbsent() || !Offers(row, "suipianfenjie") || !account.Spend(itemId, 1)) return;
    account.Add(kRawCrystal, kCrystalsOfAFragment);
    SendChange(request, account, {itemId, kRawCrystal});
}

// Ten bombs make a super bomb. The client asks for its bag's list once it is told.
void MakeSuperBomb(Request& request) {
    Account& account = request.GetAccount();
    // Spend takes all ten bombs or fails, and its result is the code that is sent either way.
    const int code = account.Spend(kBomb, kBombsOfASuperBomb) ? kDone : kRefused;
    if (code == kDone) account.Add(kSuperBomb, 1);
    request.session.Send("user", {{"action", "synthetic_bomb"}, {"code", code}, {"userId", account.userId}});
}

bool IsPhoneNumber(const std::string& text) {
    // The length is tested first, which makes the two index look-ups valid. Numbers beginning with
    // 13 to 19 pass and those with 12 do not; the last test rejects anything that is not a digit.
    return text.size() == 11 && text[0] == '1' && text[1] >= '3' &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void ExchangeCard(Request& request) {
    Account& account = request.GetAccount();
    const int stackId = request.params.GetInt("itemId");
    const int itemId = ItemOfStack(stackId);
    const Json row = ItemRow(itemId);
    const bool valid = !row.IsAbsent() && Offers(row, "phone_card") &&
                       IsPhoneNumber(request.params["params"].GetString("phoneNumber"));
    // The card is spent only once the item and the number have passed, so a mistyped number costs
    // nothing. Both answers give back the stack id as it was sent, not the item id.
    if (!valid || !account.Spend(itemId, 1))
        return request.Reply({{"code", kRefused}, {"itemId", stackId}, {"userId", account.userId}});
    request.Reply({{"code", kDone}, {"itemId", stackId}, {"userId", account.userId}});
    SendChange(request, account, {itemId});
}

// Gun boxes

Json Product(const GunBox& box, double now) {
    Json wings = Json::Array(), content = Json::Array();
    for (int wingId : box.wings) wings.Add(RewardName(wingId));
    for (const auto& [itemId, count] : box.content) content.Add(Line(itemId, count));
    std::string preview;
    // Gives "60,000 gold:50%|30 diamonds:30%|" and so on; the bar separates the lines, the closing
    // sentence being the last.
    for (const Prize& prize : kPrizes) preview += Format("{0}:{1}%|", prize.name, prize.weight);
    preview += "Each box opens into one prize.";
    // Worked out from the time of the request, from an hour ago to three days ahead, so a box is
    // on sale whenever the list is asked for.
    const int64_t start = static_cast<int64_t>(now) - 3600, end = static_cast<int64_t>(now) + 3 * 86400;
    return {{"product_id", box.productId},
            {"title", box.title},
            {"icon", box.icon},
            {"preview", preview},
            {"tips", "A cannon box holds a cannon of its own, wings to wear with it and skill items."},
            {"once_buy_max", box.buyMax},
            {"price", {{"old", box.oldPrice}, {"new", box.newPrice}}},
            {"open_time", Json::Array({start, end})},
            {"gun_crgid", box.cannonId},
            {"wings", wings},
            {"content", content}};
}

void ListGunBoxes(Request& request) {
    Json products = Json::Array();
    for (const GunBox& box : GunBoxes()) products.Add(Product(box, request.server.clock.Now()));
    request.Reply({{"code", kDone}, {"res", {{"prodlist", products}}}});
}

void BuyGunBox(Request& request) {
    Account& account = request.GetAccount();
    const GunBox* box = FindBox(request.params.GetString("product_id"));
    const int64_t count = request.params.GetInt64("buy_count");
    // Bounds the count on both sides before it is multiplied by a price. The 20 allowed of the
    // first box come to 13600 coupons.
    if (!box || count < 1 || count > box->buyMax) return request.Reply({{"code", kRefused}});
    // A reference into the account's state, so the subtraction below changes the balance itself.
    int64_t& coupons = account.State<StoreAccount>().coupons;
    if (coupons < count * box->newPrice) return request.Reply({{"code", 2}});
    coupons -= count * box->newPrice;
    Json items = Json::Array();
    std::vector<int> changed;
    // The content is that of one purchase. Three of the first box cost 2040 coupons and bring 3 of
    // item 3451 and 15 each of 3101 and 3102.
    for (const auto& [itemId, each] : box->content) {
        account.Add(itemId, each * count);
        items.Add(Line(itemId, each * count));
        changed.push_back(itemId);
    }
    request.Reply({{"code", kDone}, {"res", {{"items", items}}}});
    SendChange(request, account, changed);
    SendUserInfo(request.session);  // The coupons are the profile's.
}

void OpenGunBox(Request& request) {
    Account& account = request.GetAccount();
    const int itemId = request.params.GetInt("kind_id") - kKindOffset;
    const int64_t times = request.params.GetInt64("open_times");
    // All the boxes are spent before the draw, which also keeps the number of rounds within what
    // the player held.
    if (!BoxOfItem(itemId) || times < 1 || !account.Spend(itemId, times)) return request.Reply({{"code", kRefused}});
    int totalWeight = 0;
    for (const Prize& prize : kPrizes) totalWeight += prize.weight;
    // Sums the draws by item, so a prize won three times is added, listed and reported once: three
    // times 60,000 gold is one line of 180,000.
    std::map<int, int64_t> won;
    for (int64_t i = 0; i < times; ++i) {
        int roll = request.server.dice.Range(0, totalWeight);
        for (const Prize& prize : kPrizes) {
            // Takes each weight off the roll until it falls below zero, so a prize's share is its
            // weight. A roll of 83 goes to 33, then 3, then -12 and wins the Bronze Laser; a roll
            // of 49 goes to -1 at once and wins the gold.
            if ((roll -= prize.weight) >= 0) continue;
            won[prize.itemId] += prize.count;
            break;
        }
    }
    Json rewards = Json::Array();
    // Starts with the box, so that its lower count reaches the client along with the prizes.
    std::vector<int> changed{itemId};
    for (const auto& [prizeId, count] : won) {
        account.Add(prizeId, count);
        rewards.Add(Line(prizeId, count));
        changed.push_back(prizeId);
    }
    request.Reply({{"code", kDone}, {"res", {{"rewards", rewards}}}});
    SendChange(request, account, changed);
}

// The routes do not all match the handlers by name: "item/open" breaks up a fragment, while gun
// boxes are opened through "gunbox/open_box".
const Feature bag("bag", [](Server& server) {
    server.fish.On("item/list", ListItems);
    server.fish.On("item_fish/buy", BuyItem);
    server.fish.On("item_fish/recycle", SellItem);
    server.fish.On("item_fish/exchange", ExchangeCard);
    server.fish.On("item/open", BreakUp);
    server.fish.On("game/synthetic_bomb", MakeSuperBomb);
    server.fish.On("game/verifyUserId", VerifyUserId);
    server.fish.On("game/present", Give);
    server.fish.On("gunbox/get_products", ListGunBoxes);
    server.fish.On("gunbox/buy_product", BuyGunBox);
    server.fish.On("gunbox/open_box", OpenGunBox);
});

}  // namespace
}  // namespace standin
