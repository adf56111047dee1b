#include "engine/base/settings.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/purchase/store_ex.h"
#include "standin/features/store.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr const char* kGoldPack = "VK28C000610101";           // 6 yuan, 60,000 gold, paid as coins.
constexpr const char* kCouponPack = "VK28K000610301";         // 6 yuan, 60 coupons.
constexpr const char* kDiamondsForCoupons = "VK28D03000202";  // 300 coupons, 320 diamonds.

/// One purchase after another, from the order to the delivery, with no shop window in between.
class PurchaseRoadJourney : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        Host::SdkContext::inst.isInFish = [] { return true; };  // the platform's answers are the fish game's
    }

    void EnterLobby() {
        LogInToLobby();
        WaitUntil("the catalogue", [] { return ShopData::inst.CheckIsProductExist(kGoldPack); });
    }

    standin::StoreAccount& Store() { return standIn->accounts.Sample().State<standin::StoreAccount>(); }

    void PressOk() {
        Press("message_box/ok");
        WaitUntilGone("message_box");
    }

    void PayOnTheSheet() {
        WaitFor("payment_sheet/sheet/frame/pay");
        Press("payment_sheet/sheet/frame/pay");
        WaitUntilGone("payment_sheet");
    }
};

JOURNEY(PurchaseRoadJourney, PurchaseRoad) {
    standIn->accounts.Sample().State<standin::StoreAccount>().coupons = 250;
    EnterLobby();
    const int64_t gold = standIn->accounts.Sample().gold;

    // Money: the order opens the platform's sheet; Pay delivers the gold once.
    NetSender::OrderTransaction(kGoldPack);
    WaitFor("payment_sheet/sheet/frame/pay");
    EXPECT_EQ(TextOf("payment_sheet/sheet/frame/price"), "¥6.00");
    Screenshot("purchase_sheet");
    PayOnTheSheet();
    WaitFor("message_box");
    EXPECT_EQ(standIn->accounts.Sample().gold, gold + 60000);
    WaitForServersBalances();
    PressOk();

    // Cancel: the platform says so and nothing is delivered.
    standIn->fish.ForgetReceived();
    NetSender::OrderTransaction(kGoldPack);
    WaitFor("payment_sheet/sheet/frame/cancel");
    Press("payment_sheet/sheet/frame/cancel");
    WaitForText("The purchase did not go through");
    EXPECT_EQ(standIn->accounts.Sample().gold, gold + 60000);
    PressOk();

    // The service refuses: the sheet goes, and nothing is delivered.
    Settings::Set("standin.payment.refuse", true);
    NetSender::OrderTransaction(kGoldPack);
    PayOnTheSheet();
    Step(5);
    Settings::Set("standin.payment.refuse", false);
    EXPECT_FALSE(IsShown("message_box"));
    EXPECT_EQ(standIn->accounts.Sample().gold, gold + 60000);

    // 50 coupons short of the diamonds: the top-up offers the first pack of 5 yuan or more, and once it is delivered
    // orders the diamonds by itself, once.
    StoreEx::inst().Buy(kDiamondsForCoupons, "", "Diamonds", 300 - 250);
    WaitFor("message_box");
    PressOk();
    EXPECT_EQ(standIn->fish.Received("store_fish/order_transaction").back().GetString("prodId"), kCouponPack);
    PayOnTheSheet();
    WaitForRequest("store_fish/buy");
    const auto orders = standIn->fish.Received("store_fish/order_transaction");
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_EQ(orders.back().GetString("prodId"), kDiamondsForCoupons);
    WaitUntil("the diamonds", [this] { return Store().bought[kDiamondsForCoupons] == 1; });
    EXPECT_EQ(Store().coupons, 250 + 60 - 300);
    WaitForServersBalances();
    EXPECT_FALSE(StoreEx::inst().currCouponProdId);
}

// A server that pays the coupon pack more than it sells (a promotion): its goods are not shown, yet the top-up goes on
// and buys what it was for, and the coupons shown are the server's.
JOURNEY(PurchaseRoadJourney, ATopUpBuysWhatItWasForWhateverThePackPays) {
    constexpr int kExtra = 5;
    standIn->accounts.Sample().State<standin::StoreAccount>().coupons = 250;
    Settings::Set("standin.delivery.extra_coupons", kExtra);
    EnterLobby();
    StoreEx::inst().Buy(kDiamondsForCoupons, "", "Diamonds", 300 - 250);
    WaitFor("message_box");
    PressOk();
    PayOnTheSheet();
    EXPECT_EQ(WaitForRequest("store_fish/order_transaction").GetString("prodId"), kCouponPack);
    WaitForRequest("store_fish/buy");
    EXPECT_EQ(standIn->fish.Received("store_fish/order_transaction").back().GetString("prodId"), kDiamondsForCoupons);
    WaitUntil("the diamonds", [this] { return Store().bought[kDiamondsForCoupons] == 1; });
    EXPECT_EQ(Store().coupons, 250 + 60 + kExtra - 300);
    WaitForServersBalances();
    WaitFor("message_box");
    ASSERT_EQ(FindAll("message_box").size(), 1u) << "the coupons that were not what the pack sells were announced";
    EXPECT_EQ(TextOf("message_box/message"), "You received 320 diamonds.");
    Settings::Set("standin.delivery.extra_coupons", 0);
}

}  // namespace
}  // namespace Fish
