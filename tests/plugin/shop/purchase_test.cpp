#include <gmock/gmock.h>

#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/purchase/purchase_handlers.h"
#include "plugin/shop/purchase/store_ex.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using Kind = ShopData::ProductType;
using Paid = ShopData::BuyType;
using Content = engine::OrderedMap<std::string, int>;

TEST(PurchaseNames, ARewardNameGivesTheClientsItem) {
    const struct {
        const char* name;
        int itemId;
    } cases[] = {{"user:diamond", 102}, {"diamond", 102},     {"user:chip", 101},  {"chip", 101},
                 {"user:medal", 103},   {"coupon", 103},      {"user:conch", 108}, {"conch", 108},
                 {"item:13101", 3101},  {"item:13111", 3111}, {"item:131", 0},     {"item:1ab12", 0},
                 {"item:", 0},          {"gems", 0}};
    for (const auto& c : cases) EXPECT_EQ(PurchaseHandlers::GetItemIdInClient(c.name), c.itemId) << c.name;
}

/// The purchase handlers with a catalogue of their own, on a stage that can show boxes and popups.
class Purchases : public FishStage {
protected:
    Purchases() {
        saved_ = std::exchange(ShopData::inst, ShopData());
        StoreEx::inst().Reset();
        DoleData::inst()->info = nullptr;
        for (const auto& [id, type, buy, price] : std::initializer_list<std::tuple<const char*, Kind, Paid, int>>{
                 {"gold_money", Kind::Chip, Paid::DirectBuy, 6},
                 {"gold_coupons", Kind::Chip, Paid::ConchExChange, 50},
                 {"pack_6", Kind::Conch, Paid::DirectBuy, 6},
                 {"pack_30", Kind::Conch, Paid::DirectBuy, 30},
                 {"pack_98", Kind::Conch, Paid::DirectBuy, 98},
                 {"wheel", Kind::BruptGift, Paid::ConchExChange, 60}}) {
            ShopData::inst.SetShopList(std::make_shared<ShopData::CommonProduct>(
                ShopData::CommonProduct{.productId = id, .type = type, .buyType = buy, .price = price}));
        }
        HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
        shown.ClearEvtList();
        shown.conch = 100;
        shown.gold = 0;
    }
    ~Purchases() override {
        ShopData::inst = std::move(saved_);
        StoreEx::inst().Reset();
        HandlerPlayerProperty::inst()->ClearEvtList();
    }

    static int64_t PendingCredit(int itemId) {
        int64_t sum = 0;
        for (const auto& credit : HandlerPlayerProperty::inst()->evtLists) {
            if (credit.itemId == itemId) sum += credit.count;
        }
        return sum;
    }

    static void Deliver(const std::string& prodId, std::initializer_list<std::pair<const char*, int>> lines = {}) {
        Content content;
        for (const auto& [name, count] : lines) content[name] = count;
        PurchaseHandlers::OnProductHandleContent(content, prodId, 0, std::nullopt);
    }

    Object listener;

private:
    ShopData saved_;
};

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
    EXPECT_EQ(PendingCredit(101), 1000) << "the popup shows the gold without a credit of its own";
    EXPECT_EQ(PendingCredit(102), 5);
}

TEST_F(Purchases, AWheelGiftBeforeTheWheelsOffersAnnouncesNothing) {
    std::vector<std::string> bought;
    EventCenter::Listen(Events::EVT_DOLE_BUY, {&listener, [&](std::string id) { bought.push_back(id); }});
    Deliver("wheel");
    EXPECT_TRUE(bought.empty());
    EXPECT_FALSE(DoleData::inst()->buyGift);

    auto info = std::make_shared<MsgDoleUpdate>();
    info->gift1.prodId = "other";
    info->gift2.prodId = "wheel";
    DoleData::inst()->info = info;
    Deliver("wheel");
    EXPECT_THAT(bought, testing::ElementsAre("wheel"));
    EXPECT_EQ(DoleData::inst()->buyGift->prodId, "wheel");
    DoleData::inst()->info = nullptr;
    DoleData::inst()->buyGift.reset();
}

TEST_F(Purchases, TheTopUpOffersTheFirstPackThatCoversTheShortfall) {
    const struct {
        int shortfall;
        std::optional<std::string> pack;
    } cases[] = {{300, "pack_30"}, {301, "pack_30"}, {310, "pack_98"},   {0, "pack_6"},
                 {-15, "pack_6"},  {980, "pack_98"}, {990, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ShopData::inst.GetConponId(c.shortfall), c.pack) << c.shortfall;

    StoreEx::inst().Buy("target", "", "Target", 990);
    Step(2);
    EXPECT_FALSE(UIPopup::CheckViewExist("ui_base_message_box")) << "no pack is large enough";

    StoreEx::inst().Buy("target", "", "Target", 300);
    WaitFor("message_box/ok");
    Press("message_box/ok");
    EXPECT_EQ(StoreEx::inst().currCouponProdId, "pack_30");
    EXPECT_EQ(StoreEx::inst().currTargetProdId, "target");
    StoreEx::inst().OnDelivery("pack_6");
    EXPECT_EQ(StoreEx::inst().currTargetProdId, "target") << "another pack continues nothing";
    StoreEx::inst().OnDelivery("pack_30");
    EXPECT_FALSE(StoreEx::inst().currCouponProdId);
    EXPECT_FALSE(StoreEx::inst().currTargetProdId);
}

TEST_F(Purchases, AnotherOrderForgetsTheTopUp) {
    StoreEx::inst().Buy("Spins", 300, "game", "spin", std::nullopt, 0);
    WaitFor("message_box/ok");
    Press("message_box/ok");
    EXPECT_EQ(StoreEx::inst().cmd, "game");
    NetSender::OrderTransaction("gold_money");
    EXPECT_FALSE(StoreEx::inst().currCouponProdId);
    EXPECT_FALSE(StoreEx::inst().cmd);
}

}  // namespace
}  // namespace Fish
