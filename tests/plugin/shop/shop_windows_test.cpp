/*
 * Opens the shop's windows on a test stage and checks what they show, where their buttons lead and
 * which offer takes precedence. The ShopWindows fixture saves the global catalogue and flags,
 * lists products of its own and closes the popups before putting things back. Tests set the global
 * state first, open a window, then wait for named nodes, because windows appear some frames after
 * the call. Statics that the fixture does not cover are guarded with Restoring inside the test
 * that changes them.
 */
#include <gmock/gmock.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/list_widgets.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/shop/products/shop_gift_data.h"
#include "plugin/shop/products/store.h"
#include "plugin/shop/purchase/store_ex.h"
#include "plugin/shop/windows/first_charge.h"
#include "plugin/shop/windows/medal_shop.h"
#include "plugin/shop/windows/member.h"
#include "plugin/shop/windows/shop.h"
#include "plugin/shop/windows/shop_gift.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

using Kind = ShopData::ProductType;
using Paid = ShopData::BuyType;

// The id doubles as the name, and the icon is the same for all. Number and ratio default to 0,
// which for the ratio means no bonus.
ShopData::Product Product(const char* id, Kind type, Paid paid, int price, int number = 0, float ratio = 0) {
    return std::make_shared<ShopData::CommonProduct>(ShopData::CommonProduct{.name = id,
                                                                             .icon = "icon_gold",
                                                                             .addChipRation = ratio,
                                                                             .productId = id,
                                                                             .type = type,
                                                                             .buyType = paid,
                                                                             .price = price,
                                                                             .number = number});
}

/// The shop's windows with a catalogue of their own.
class ShopWindows : public FishStage {
protected:
    ShopWindows() {
        saved_ = std::exchange(ShopData::inst, ShopData());
        savedPenny_ = Store::inst()->isPenny;
        savedCertification_ = Certificate::isCertification;
        StoreEx::inst().Reset();
        // The gold rows are alike but for their ratio, so differences between them on screen come
        // from the bonus. They appear in the order listed here, which the row numbers in the tests
        // rely on.
        for (const ShopData::Product& product : {Product("gold_a", Kind::Chip, Paid::ConchExChange, 30, 100000, 0.1f),
                                                 Product("gold_b", Kind::Chip, Paid::ConchExChange, 30, 100000, 0.15f),
                                                 Product("gold_c", Kind::Chip, Paid::ConchExChange, 30, 100000),
                                                 Product("pack_30", Kind::Conch, Paid::DirectBuy, 30, 300)}) {
            ShopData::inst.SetShopList(product);
        }
        // One coupon short of the price of 30 that the gold rows share, so buying any of them runs
        // into the shortage.
        HandlerPlayerProperty::inst()->conch = 29;
    }
    ~ShopWindows() override {
        // The windows go first, while the catalogue they were opened on is still in place.
        UIPopup::Clear();
        ShopData::inst = std::move(saved_);
        Store::inst()->isPenny = savedPenny_;
        Certificate::isCertification = savedCertification_;
        StoreEx::inst().Reset();
        // The VIP values are set to zero rather than restored, as they are not saved in the
        // constructor.
        Me::vipExp = Me::vipExpNext = Me::vipLevel = 0;
    }

    // Rows count from 0 in the order found. The row must have been built already, so wait for
    // "shop_item" before calling.
    static std::string BonusOf(int row) {
        return FindAll("shop_item")[row]->Get<ShopItem>()->artifactAddition->At("value")->Get<Text>()->text;
    }

private:
    ShopData saved_;
    int savedPenny_ = 0;
    bool savedCertification_ = true;
};

TEST_F(ShopWindows, GoldRowsShowTheirBonusAsTheRatioRoundsInSinglePrecision) {
    Shop::CheckShopVersion("chip", false, false);
    WaitFor("shop_item");
    ASSERT_EQ(FindAll("shop_item").size(), 3u);
    EXPECT_EQ(ShopData::inst.GetProduct("gold_a")->ChipBonus(), 10000);
    // 0.15f lies slightly above 0.15, and 100000 times it gives about 15000.001 in single
    // precision, which rounds up to 15001. With 0.1f the small excess is lost in the product,
    // which is exactly 10000. Computing in double would keep that excess and give 10001.
    EXPECT_EQ(ShopData::inst.GetProduct("gold_b")->ChipBonus(), 15001);
    EXPECT_EQ(BonusOf(1), Utils::AbbrWan(15001));
    // A ratio of 0 hides the bonus badge instead of showing a zero.
    EXPECT_FALSE(FindAll("shop_item")[2]->Get<ShopItem>()->artifactAddition->IsActiveSelf());
}

TEST_F(ShopWindows, ABoughtPennyOfferDoesNotComeBackBeforeTheNextGameData) {
    ShopData::inst.pennyType = 1;
    Store::inst()->isPenny = 0;
    Shop::CheckShopVersion("gift", true, false);
    WaitFor("charge");
    EXPECT_FALSE(IsShown("shop"));
    Press("charge/anchor/close");
    WaitFor("shop");  // Closing the offer opens the shop.

    // Closes the shop from the first half, so that the wait below can be met only by a newly
    // opened one.
    UIPopup::Clear();
    Step(2);
    // The catalogue's isPenny is set while Store's own flag is still 0, which is the state between
    // the delivery and the next game data. The offer must already stay away then.
    ShopData::inst.isPenny = 1;  // As the delivery sets it.
    Shop::CheckShopVersion("gift", true, false);
    WaitFor("shop");
    EXPECT_FALSE(IsShown("charge"));
}

// The lucky wheel's offer takes the shop's place as the shop shows: a first-charge offer still comes first, and the
// shop that then opens gives way to the wheel.
TEST_F(ShopWindows, ALuckyWheelOnOfferTakesTheShopsPlaceAsItShows) {
    const Restoring<int> step{ActivityLuckyWheelModel::activityStep};
    ActivityLuckyWheelModel::activityStep = ActivityLuckyWheelModel::kOffered;
    ShopData::inst.pennyType = 1;
    Store::inst()->isPenny = 0;
    Shop::ShowWindow("chip", true);
    WaitFor("charge");
    EXPECT_FALSE(IsShown("lucky_wheel_start"));
    Press("charge/anchor/close");
    WaitFor("lucky_wheel_start");
    // Gives the shop a few frames in which it could still appear beside the wheel, as its absence
    // cannot be waited for.
    Step(2);
    EXPECT_FALSE(IsShown("shop"));
    EXPECT_TRUE(FindAll("shop_item").empty());
}

// While the lucky wheel runs, the shop's corner of it leads to the gold tab, and there tells how the wheel works.
TEST_F(ShopWindows, TheLuckyWheelsCornerLeadsToTheGoldAndExplainsTheWheel) {
    const Restoring<bool> open{ActivityLuckyWheelModel::isActivityOpen};
    ActivityLuckyWheelModel::isActivityOpen = true;
    Shop::CheckShopVersion("conch", false, false);
    WaitFor("shop_item");
    EXPECT_TRUE(IsShown("shop/tabs/gold/lucky_wheel/wheel"));
    EXPECT_FALSE(IsShown("shop/tabs/gold/lucky_wheel/help")) << "the help is the gold tab's";
    // The same corner is pressed twice with different results. From the coupon tab it only
    // switches to gold, so the wait for shopType is needed before the second press, which opens
    // the explanation.
    Press("shop/tabs/gold/lucky_wheel");
    WaitUntil("the gold tab", [] { return Find<Shop>("shop")->shopType == "chip"; });
    EXPECT_TRUE(IsShown("shop/tabs/gold/lucky_wheel/help"));
    EXPECT_FALSE(IsShown("lucky_wheel_info"));
    Press("shop/tabs/gold/lucky_wheel");
    WaitFor("lucky_wheel_info/buttons/ok");
    Wait(0.5f);
    Screenshot("shop_lucky_wheel_info");
    Press("lucky_wheel_info/buttons/ok");
    WaitUntilGone("lucky_wheel_info");
    EXPECT_TRUE(IsShown("shop"));

    ActivityLuckyWheelModel::isActivityOpen = false;
    // The corner is checked after a change of tab, not straight after the flag is cleared.
    Press("shop/tabs/coupon");
    Step();
    EXPECT_FALSE(IsShown("shop/tabs/gold/lucky_wheel"));
    EXPECT_FALSE(IsShown("shop/tabs/gold/lucky_wheel/help"));
}

TEST_F(ShopWindows, CouponsShortOfARowOfferTheTopUpOrTheCouponTab) {
    Shop::CheckShopVersion("chip", false, false);
    WaitFor("shop_item");
    // With certification the shortage offers a top-up. Without it, further down, the message
    // differs and its ok button leads to the coupon tab instead.
    Certificate::isCertification = true;
    Press("shop_item[0]/buy");
    WaitForText("You are short of coupons");
    Press("message_box/cancel");
    // The second box has the same name, so the first has to be gone before the next press.
    WaitUntilGone("message_box");

    Certificate::isCertification = false;
    Press("shop_item[0]/buy");
    WaitForText("Not enough coupons");
    Press("message_box/ok");
    WaitUntil("the coupon tab", [] { return Find<Shop>("shop")->shopType == "conch"; });
}

TEST_F(ShopWindows, NothingToDivideOrBuyLeavesTheWindowsCalm) {
    Me::vipLevel = 2;
    Me::vipExp = 0;
    // The next level needs 0 points, so a plain division for the slider would be 0 / 0, and the
    // resulting NaN would not equal the expected 0.
    Me::vipExpNext = 0;
    Shop::CheckShopVersion("conch", false, false);
    WaitFor("shop_item");
    EXPECT_EQ(Find<Shop>("shop")->slideVip->GetValue(), 0);

    // No member or penny product: the buttons order nothing.
    const Ref<MemberMonth> member = MemberMonth::Open();
    WaitFor("member/buy");
    Press("member/buy");
    Step(2);
    EXPECT_FALSE(IsShown("message_box"));
    EXPECT_TRUE(member->memberStr.empty());
}

// The gift tab may open before its shelves have come, with too few packages to scroll, or with no crystals at all.
TEST_F(ShopWindows, TheGiftStripScrollsToTheCrystalsNoFurtherThanItsEnd) {
    const Restoring restored{ShopGiftData::inst().packages};
    // No value at all means the packages have not come yet, which differs from the empty list
    // tried below.
    ShopGiftData::inst().packages.reset();
    const Ref<ShopGift> gift = Build("{use: ui_shop/shop_gift}")->Get<ShopGift>();
    gift->scrollToCrystal = true;
    Wait(0.5f);
    const Ref<Node> strip = gift->scrollView->GetNode();
    EXPECT_EQ(strip->AnchoredPosition().x, 0);

    // Puts up `count` packages and returns how far the strip moved. Only the package at
    // `crystalAt` has the description that marks crystals, and -1 matches no index, so none has
    // it.
    const auto shelve = [&](int count, int crystalAt) {
        std::vector<MsgGiftStore::Package> packages(count);
        for (int i = 0; i < count; ++i) {
            packages[i].prodId = Format("pack_{0}", i);
            packages[i].price = 60;
            packages[i].desc = i == crystalAt ? "锻造水晶" : "";
        }
        ShopGiftData::inst().packages = std::move(packages);
        // The window rebuilds its shelf on this event, so the packages must be stored before it.
        // The two steps after it let the new strip be laid out before its width is used for
        // scrolling.
        EventCenter::Trigger(Events::EVT_GET_GIFT_STORE);
        Step(2);
        gift->ScrollToCrystal();
        return strip->AnchoredPosition().x;
    };
    EXPECT_EQ(shelve(0, -1), 0) << "an empty shelf";
    EXPECT_EQ(shelve(2, 1), 0) << "two packages fit: no scroll";
    EXPECT_EQ(shelve(8, -1), 0) << "no crystals: no scroll";
    const float scrolled = shelve(8, 6);
    EXPECT_LT(scrolled, 0);
    // Scrolling moves the strip left, so positions are negative. With a strip 2000 wide, x may not
    // go below -1160.
    EXPECT_GE(scrolled, -(strip->SizeDelta().x - 840)) << "no further than the strip's end";
}

// With the newcomer's first charge bought, the lobby's charge button stands while a recharge gift is left before the
// gifts' end, which the server gives in Unix seconds, and goes once they have ended.
TEST_F(ShopWindows, TheChargeButtonStandsWhileTheNewcomersGiftsAreOnSale) {
    ShopData::inst.isNewerFirstCharge = ShopData::inst.isBuyNewerFirstCharge = true;
    ShopData::inst.newRechargeGiftInfos.resize(3);
    // Two gifts are bought and the third is left, so only the end time decides whether the button
    // stands.
    for (int i = 0; i < 3; ++i) ShopData::inst.newRechargeGiftInfos[i].buy_count = i < 2 ? 1 : 0;
    struct Case {
        int64_t endsIn;
        bool stands;
    };
    for (const Case& c : {Case{3600, true}, Case{-10, false}}) {
        // Worked out from the current time just before the button is built: one case ends an hour
        // ahead, the other ended ten seconds ago.
        ShopData::inst.giftEndTime = Utils::GetTimeStamp() + c.endsIn;
        const Ref<Node> holder = Build("use: ui_lobby/btnCharge");
        Step(2);
        // The reference tests false once its node has been destroyed, which is how the button's
        // going is seen.
        EXPECT_EQ(static_cast<bool>(holder), c.stands) << "the gifts end in " << c.endsIn << " s";
        if (holder) EXPECT_TRUE(holder->Find("btn")->IsActiveSelf());
        // Removes the button at once, so the next case does not start with it on the stage.
        if (holder) DestroyImmediate(holder);
    }
}

// An empty object in the list still counts as an offer and keeps its defaults, an empty id and
// state 0, rather than being skipped or taking values from the entry before it.
TEST(BlackMarket, OffersTakeWhatTheirListHolds) {
    const BlackMarketInfo info(3600, 20,
                               engine::Json::Parse(R"([{"black_market_goods_id": "a", "black_market_goods_state": 1,
                                                        "black_market_goods_cost": 50}, {}])"));
    EXPECT_EQ(info.black_market_refresh_interval, 3600);
    EXPECT_EQ(info.black_market_refresh_cost, 20);
    ASSERT_EQ(info.black_market_list.size(), 2u);
    EXPECT_EQ(info.black_market_list[0].black_market_goods_cost, 50);
    EXPECT_EQ(info.black_market_list[1].black_market_goods_id, "");
    EXPECT_EQ(info.black_market_list[1].black_market_goods_state, 0);
}

}  // namespace
}  // namespace Fish
