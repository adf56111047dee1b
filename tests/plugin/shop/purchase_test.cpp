/*
 * Drives the purchase handlers with hand-made server messages and checks which goods reach the
 * screen, when, and how often. The Purchases fixture replaces the global catalogue with a small
 * one of its own and puts the old one back afterwards, since handlers, top-up state and displayed
 * balances are all reached through singletons. Deliver goes straight to the step that shows goods,
 * while Delivered and OrderReply go through the message handlers and so also exercise the order
 * book. Results are read from the displayed coupons, the list of pending credits and a count of
 * VIP events. Tests of the order book choose a player first, because orders are kept per player.
 */
#include <gmock/gmock.h>

#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/rewards.h"
#include "plugin/messages/shop_data.h"
#include "plugin/messages/store_records.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/purchase/order_book.h"
#include "plugin/shop/purchase/purchase_handlers.h"
#include "plugin/shop/purchase/store_ex.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using Kind = ShopData::ProductType;
using Paid = ShopData::BuyType;
using Content = engine::OrderedMap<std::string, int>;

// Names are accepted with or without the "user:" prefix, and an "item:" kind maps to the number
// 10000 lower, so 13101 gives 3101. A kind that is too short, has letters in it or is empty gives
// 0, as does an unknown name. Callers can therefore take 0 as "no such item".
TEST(PurchaseNames, ARewardNameGivesTheClientsItem) {
    const struct {
        const char* name;
        int itemId;
    } cases[] = {{"user:diamond", 102}, {"diamond", 102},     {"user:chip", 101},  {"chip", 101},
                 {"user:medal", 103},   {"coupon", 103},      {"user:conch", 108}, {"conch", 108},
                 {"item:13101", 3101},  {"item:13111", 3111}, {"item:131", 0},     {"item:1ab12", 0},
                 {"item:", 0},          {"gems", 0}};
    for (const auto& c : cases) EXPECT_EQ(RewardId::GetItemIdInClient(c.name), c.itemId) << c.name;
}

/// The purchase handlers with a catalogue of their own, on a stage that can show boxes and popups.
class Purchases : public FishStage {
protected:
    Purchases() {
        // The exchange leaves an empty catalogue behind, so a lookup can find only the products
        // listed below.
        saved_ = std::exchange(ShopData::inst, ShopData());
        StoreEx::inst().Reset();
        DoleData::inst()->info = nullptr;
        // Each tuple reads id, type, way of paying, price, number sold, bonus ratio. The price of
        // a ConchExChange row is in coupons, that of a DirectBuy row in money, which is why only
        // the former lowers the displayed coupons.
        for (const auto& [id, type, buy, price, number, ratio] :
             std::initializer_list<std::tuple<const char*, Kind, Paid, int, int, float>>{
                 {"gold_money", Kind::Chip, Paid::DirectBuy, 6, 60000, 0},
                 {"gold_bonus", Kind::Chip, Paid::DirectBuy, 30, 330000, 0.1f},
                 {"gold_coupons", Kind::Chip, Paid::ConchExChange, 50, 40000, 0},
                 {"pack_6", Kind::Conch, Paid::DirectBuy, 6, 60, 0},
                 {"pack_30", Kind::Conch, Paid::DirectBuy, 30, 300, 0},
                 {"pack_98", Kind::Conch, Paid::DirectBuy, 98, 980, 0},
                 {"wheel", Kind::BruptGift, Paid::ConchExChange, 60, 0, 0},
                 {"gift_pack", Kind::ShopGift, Paid::DirectBuy, 30, 0, 0}}) {
            ShopData::inst.SetShopList(
                std::make_shared<ShopData::CommonProduct>(ShopData::CommonProduct{.addChipRation = ratio,
                                                                                  .productId = id,
                                                                                  .type = type,
                                                                                  .buyType = buy,
                                                                                  .price = price,
                                                                                  .number = number}));
        }
        HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
        // Credits left by an earlier test would be added into PendingCredit. The 100 coupons set
        // next are the base that the expected balances below start from.
        shown.ClearEvtList();
        shown.conch = 100;
        shown.gold = 0;
    }
    ~Purchases() override {
        ShopData::inst = std::move(saved_);
        StoreEx::inst().Reset();
        HandlerPlayerProperty::inst()->ClearEvtList();
    }

    // Adds up the credits still queued for an item and removes none of them, so it can be asked
    // repeatedly. A doubled credit shows up as a doubled sum.
    static int64_t PendingCredit(int itemId) {
        int64_t sum = 0;
        for (const auto& credit : HandlerPlayerProperty::inst()->evtLists) {
            if (credit.itemId == itemId) sum += credit.count;
        }
        return sum;
    }

    // Skips the order book: no order id is given, so a test can deliver the same product
    // repeatedly without opening orders. Without lines the content is empty, and only the effects
    // of the product itself remain, such as the coupons an exchange costs.
    static void Deliver(const std::string& prodId, std::initializer_list<std::pair<const char*, int>> lines = {}) {
        Content content;
        for (const auto& [name, count] : lines) content[name] = count;
        PurchaseHandlers::OnProductHandleContent(content, prodId, 0, std::nullopt);
    }

    /// A delivery from the server, as its record reads it; how many of them the screens took.
    using Lines = std::vector<std::pair<std::string, int>>;

    static int Delivered(const std::string& orderId, const std::string& prodId, const Lines& lines) {
        MsgProductDelivery record;
        record.orderId = orderId;
        record.prodId = prodId;
        // The content is optional in the record, so it has to be created before lines can be
        // written into it.
        record.content2.emplace();
        for (const auto& [name, count] : lines) (*record.content2)[name] = count;
        // The record carries its gold twice, as a content line and as a field of its own. Both are
        // kept equal here, with 0 when there is no gold line, so that a refusal comes from the
        // amount and not from a mismatch between the two.
        record.chip = record.content2->contains("chip") ? record.content2->at("chip") : 0;
        return Shown([&] { PurchaseHandlers::OnMsgProductDelivery(record); });
    }
    /// How many products `receive` showed.
    static int Shown(const std::function<void()>& receive) {
        // The handler writes to the local count by reference, so it is registered under an owner
        // that lives no longer than this call.
        const Object counter;
        int shown = 0;
        // The VIP event serves as the sign that a product was shown: an accepted delivery raises
        // it once and a refused one does not.
        EventCenter::Listen(Events::EVT_VIP_INFO_CHANGE, {&counter, [&] { ++shown; }});
        receive();
        return shown;
    }
    // Plays the server's answer to an order request. Handling it opens the order in the book for
    // the current player, so a later delivery with the same id and product is accepted.
    static void OrderReply(const std::string& orderId, const std::string& prodId) {
        MsgStoreFishOrderTransaction reply;
        reply.orderId = orderId;
        reply.prodId = prodId;
        PurchaseHandlers::OnGetMsgOrderTransaction(reply);
    }

    // Owner under which tests register their event handlers.
    Object listener;

private:
    // The catalogue found at the start, held here until the destructor moves it back.
    ShopData saved_;
};

// From 100 coupons, the money purchase takes nothing and the first exchange, priced 50, leaves 50.
// The second leaves 0, and the third has nothing left to take and must stop at 0 instead of
// showing -50. The pack then adds its 300 to that 0.
TEST_F(Purchases, OnlyAnExchangeTakesTheCoupons) {
    Deliver("gold_money");
    EXPECT_EQ(HandlerPlayerProperty::inst()->conch, 100) << "paid with money";
    Deliver("gold_coupons");
    EXPECT_EQ(HandlerPlayerProperty::inst()->conch, 50);
    Deliver("gold_coupons");
    Deliver("gold_coupons");
    EXPECT_EQ(HandlerPlayerProperty::inst()->conch, 0) << "never below nothing";
    Deliver("pack_30", {{"conch", 300}});
    EXPECT_EQ(HandlerPlayerProperty::inst()->conch, 300);
}

TEST_F(Purchases, DeliveredGoldAndDiamondsAreCreditedOnce) {
    Deliver("gold_money", {{"chip", 1000}, {"diamond", 5}});
    Step(2);
    EXPECT_TRUE(UIPopup::CheckViewExist("ui_base_message_box"));
    // The popup also displays the gold. If it queued a credit too, the sum would be 2000.
    EXPECT_EQ(PendingCredit(101), 1000) << "the popup shows the gold without a credit of its own";
    EXPECT_EQ(PendingCredit(102), 5);
}

// The server reports the balances right after a delivery. Its gold shows once, as its goods reach the screen: a
// pack's when its line leaves the reward popup, a gold pack's when its quick credit lands.
TEST_F(Purchases, TheBalancesAfterADeliveryWaitForItsGoodsToShow) {
    HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
    std::vector<int64_t> told;
    // Repeated events with an unchanged balance are dropped, so the list holds only the steps a
    // player would see. Gold shown early, or counted twice, would leave an extra step in it.
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG, {&listener, [&](int64_t, int64_t gold, bool) {
                                                        if (told.empty() || told.back() != gold) told.push_back(gold);
                                                    }});
    // Plays the balance report that follows a delivery. Me::gold and the record get the same
    // total, and the coupons repeat what is already displayed, so gold is the only thing that can
    // change.
    const auto report = [&](int64_t chip) {
        MsgUserInfo info;
        info.udata.chip = Me::gold = chip;
        info.udata.conch = shown.conch;
        shown.SetPlayerData(info);
    };
    Me::gold = 0;

    Deliver("gift_pack", {{"chip", 5000}, {"item:13101", 2}});
    report(5000);
    WaitFor("reward_5");
    // Leaves a second in which gold released too early would become visible, before checking that
    // it is still 0.
    Wait(1);
    EXPECT_EQ(shown.gold, 0) << "the pack's gold showed before its popup went";
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    EXPECT_EQ(shown.gold, 5000);

    Deliver("gold_money", {{"chip", 60000}});
    report(65000);
    EXPECT_EQ(shown.gold, 5000) << "the gold pack's gold showed before its credit landed";
    // A gold pack opens no reward popup to close, so its gold is released by time alone: the quick
    // credit has to land within this wait.
    Wait(1.2f);
    EXPECT_EQ(shown.gold, 65000);
    EXPECT_THAT(told, testing::ElementsAre(5000, 65000)) << "a delivery's gold showed twice";
}

TEST_F(Purchases, AWheelGiftBeforeTheWheelsOffersAnnouncesNothing) {
    std::vector<std::string> bought;
    EventCenter::Listen(Events::EVT_DOLE_BUY, {&listener, [&](std::string id) { bought.push_back(id); }});
    // The offers have not arrived, so the handler has nothing to match the product against and
    // must neither raise the event nor record a gift.
    Deliver("wheel");
    EXPECT_TRUE(bought.empty());
    EXPECT_FALSE(DoleData::inst()->buyGift);

    auto info = std::make_shared<MsgDoleUpdate>();
    // The bought product is put second, so a handler that looked only at the first gift would
    // fail.
    info->gift1.prodId = "other";
    info->gift2.prodId = "wheel";
    DoleData::inst()->info = info;
    Deliver("wheel");
    EXPECT_THAT(bought, testing::ElementsAre("wheel"));
    EXPECT_EQ(DoleData::inst()->buyGift->prodId, "wheel");
    // The fixture's destructor does not touch DoleData, and its constructor clears only the
    // offers. A gift left here would break the check above that none is recorded, should the test
    // run again in the same process.
    DoleData::inst()->info = nullptr;
    DoleData::inst()->buyGift.reset();
}

// The expected packs agree with comparing the shortfall in whole tens to the pack's price. 301
// counts as 30 and is met by pack_30, 310 counts as 31 and needs pack_98, and 990 counts as 99,
// above the largest price of 98, so there is no pack. Zero and negative shortfalls get the first
// pack.
TEST_F(Purchases, TheTopUpOffersTheFirstPackThatCoversTheShortfall) {
    const struct {
        int shortfall;
        std::optional<std::string> pack;
    } cases[] = {{300, "pack_30"}, {301, "pack_30"}, {310, "pack_98"},   {0, "pack_6"},
                 {-15, "pack_6"},  {980, "pack_98"}, {990, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ShopData::inst.GetConponId(c.shortfall), c.pack) << c.shortfall;

    // The last argument is the shortfall itself, not a price from which the displayed coupons are
    // still to be taken.
    StoreEx::inst().Buy("target", "", "Target", 990);
    Step(2);
    EXPECT_FALSE(UIPopup::CheckViewExist("ui_base_message_box")) << "no pack is large enough";

    StoreEx::inst().Buy("target", "", "Target", 300);
    WaitFor("message_box/ok");
    Press("message_box/ok");
    EXPECT_EQ(StoreEx::inst().currCouponProdId, "pack_30");
    EXPECT_EQ(StoreEx::inst().currTargetProdId, "target");
    // A top-up remembers both the pack and the product it was for. Only delivery of that very pack
    // ends the wait and clears the two.
    StoreEx::inst().OnDelivery("pack_6");
    EXPECT_EQ(StoreEx::inst().currTargetProdId, "target") << "another pack continues nothing";
    StoreEx::inst().OnDelivery("pack_30");
    EXPECT_FALSE(StoreEx::inst().currCouponProdId);
    EXPECT_FALSE(StoreEx::inst().currTargetProdId);
}

// The server's word alone moves nothing on screen: a delivery is shown only for an order opened here, once, for the
// product of that order and with the goods that the product sells.
TEST_F(Purchases, ADeliveryIsShownOnlyForAnOrderOpenedHereWithWhatItSells) {
    // Each test of the order book uses a player id of its own. Orders outlive a book object and
    // the same short ids recur, so a shared player would let one test see another's orders.
    OrderBook::inst().SetPlayer(7701);
    OrderBook::inst().Opened("F1", "gold_money", false);
    OrderBook::inst().Opened("F2", "gold_bonus", false);
    OrderBook::inst().Opened("F3", "pack_30", false);
    // The rows share one book and their order matters. F1 is refused three times before it is
    // shown, which proves that a refused delivery does not use up the order, and only after that
    // can "the same again" be refused as a repeat. For gold_bonus the right amount is 330000 plus
    // a tenth, 363000.
    const struct {
        const char* what;
        const char* orderId;
        const char* prodId;
        Lines content;
        int shown;
    } cases[] = {
        {"an order never opened", "F9", "gold_money", {{"chip", 60000}}, 0},
        {"no order", "", "gold_money", {{"chip", 60000}}, 0},
        {"another product's order", "F1", "pack_30", {{"conch", 300}}, 0},
        {"gold below nothing", "F1", "gold_money", {{"chip", -60000}}, 0},
        {"the most gold there is", "F1", "gold_money", {{"chip", 2147483647}}, 0},
        {"gold without the card's bonus", "F2", "gold_bonus", {{"chip", 330000}}, 0},
        {"an item below nothing", "F3", "pack_30", {{"conch", 300}, {"item:13101", -1}}, 0},
        {"what it sells", "F1", "gold_money", {{"chip", 60000}}, 1},
        {"the same again", "F1", "gold_money", {{"chip", 60000}}, 0},
        {"gold with the card's bonus", "F2", "gold_bonus", {{"chip", 363000}}, 1},
        {"coupons", "F3", "pack_30", {{"conch", 300}}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Delivered(c.orderId, c.prodId, c.content), c.shown) << c.what;
    EXPECT_EQ(PendingCredit(101), 60000 + 363000) << "only the deliveries shown are credited";
    EXPECT_EQ(HandlerPlayerProperty::inst()->conch, 100 + 300);
}

// What was shown before a login, or before the program ran again, is not shown again; an order opened before is.
TEST_F(Purchases, AnOrderIsShownOnceAcrossLoginsAndRuns) {
    OrderBook::inst().SetPlayer(7702);
    OrderReply("F1", "gold_money");
    OrderReply("F2", "gold_money");
    EXPECT_EQ(Delivered("F1", "gold_money", {{"chip", 60000}}), 1);
    // Choosing the same player again is what a login does to the book. It must not forget that F1
    // was already shown.
    OrderBook::inst().SetPlayer(7702);
    EXPECT_EQ(Delivered("F1", "gold_money", {{"chip", 60000}}), 0) << "after a login";
    // A fresh book has nothing in memory, so whatever it knows about F1 and F2 was kept outside
    // the first object.
    OrderBook nextRun;
    nextRun.SetPlayer(7703);
    // Asked before the rightful player, so this also shows that a refusal to 7703 leaves F2 open
    // for 7702.
    EXPECT_FALSE(nextRun.TakeDelivery("F2", "gold_money")) << "another player's order";
    nextRun.SetPlayer(7702);
    EXPECT_FALSE(nextRun.TakeDelivery("F1", "gold_money"));
    EXPECT_TRUE(nextRun.TakeDelivery("F2", "gold_money")) << "opened in the run before";
    nextRun.Opened("F1", "gold_money", false);
    EXPECT_TRUE(nextRun.TakeDelivery("F1", "gold_money")) << "an id that the server opens again is a new order";
}

// The exchange's answer names no order: it is shown once for an exchange asked for here, and the delivery of the same
// order after it is not.
TEST_F(Purchases, AnExchangeAnswerIsShownOnceForAnExchangeAskedFor) {
    OrderBook::inst().SetPlayer(7704);
    MsgStoreFishBuy answer;
    answer.prodId = "gold_coupons";
    // The gold is given both as a content line and as the field below, as in a delivery.
    answer.content2["chip"] = 40000;
    answer.chip = 40000;
    const auto answered = [&] { return Shown([&] { PurchaseHandlers::OnGetMsgStoreFishBuy(answer); }); };
    EXPECT_EQ(answered(), 0) << "nothing was asked for";
    OrderReply("F7", "gold_coupons");
    EXPECT_EQ(answered(), 1);
    EXPECT_EQ(answered(), 0) << "answered already";
    // The answer carried no order id, yet it used up F7, the open order for that product.
    // Otherwise the 40000 would show twice.
    EXPECT_EQ(Delivered("F7", "gold_coupons", {{"chip", 40000}}), 0);
    // A new order is opened so that the refusal below is due to the negative amount and not to a
    // lack of open orders.
    OrderReply("F8", "gold_coupons");
    answer.content2["chip"] = -1;
    EXPECT_EQ(answered(), 0) << "below nothing";
}

// An order opened here goes on whatever it carries: goods that are not what the pack sells are not shown, but the
// top-up orders what it was for. A product that the catalogue lacks is refused, and the log says why.
TEST_F(Purchases, ADeliveryNotShownStillContinuesItsTopUp) {
    OrderBook::inst().SetPlayer(7705);
    StoreEx::inst().Buy("gold_coupons", "", "Gold", 150);
    WaitFor("message_box/ok");
    Press("message_box/ok");
    ASSERT_EQ(StoreEx::inst().currCouponProdId, "pack_30");
    OrderBook::inst().Opened("F1", "pack_30", false);
    // pack_30 sells 300 coupons, so 305 does not match and nothing is shown. The order is genuine
    // all the same, so the waiting purchase must still go ahead.
    EXPECT_EQ(Delivered("F1", "pack_30", {{"conch", 305}}), 0);
    EXPECT_EQ(HandlerPlayerProperty::inst()->conch, 100) << "the balances that follow show the coupons";
    EXPECT_FALSE(StoreEx::inst().currCouponProdId) << "the top-up stopped at its pack";
    EXPECT_FALSE(StoreEx::inst().currTargetProdId);

    EXPECT_EQ(Delivered("F2", "not_sold_here", {{"chip", 1}}), 0);
    EXPECT_TRUE(WasLogged("Can not find the product: not_sold_here"));
}

TEST_F(Purchases, AnotherOrderForgetsTheTopUp) {
    // This form of Buy tops up for a game command instead of a product, so it is cmd, not a target
    // product, that has to be forgotten.
    StoreEx::inst().Buy("Spins", 300, "game", "spin", std::nullopt, 0);
    WaitFor("message_box/ok");
    Press("message_box/ok");
    EXPECT_EQ(StoreEx::inst().cmd, "game");
    // Sending an order for something else drops the waiting top-up. If it stayed, a later delivery
    // of the pack would run a command the player had moved on from.
    NetSender::OrderTransaction("gold_money");
    EXPECT_FALSE(StoreEx::inst().currCouponProdId);
    EXPECT_FALSE(StoreEx::inst().cmd);
}

}  // namespace
}  // namespace Fish
