/*
 * Tests the newcomer gift window and the newcomer shop with its tabs, VIP progress and red dots. A
 * test fills the static ShopData, the VIP fields or the coupon balance, opens the window, then
 * calls its click handlers or triggers a delivery or store event. Results are read from the
 * window's fields and nodes and from ShopData. The data has to be in place before the window
 * opens, or before the tab change or event that has it read again.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/widgets/list_widgets.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/shop/newcomer/newer_gift.h"
#include "plugin/shop/newcomer/newer_shop.h"
#include "plugin/shop/newcomer/newer_shop_gift.h"
#include "plugin/shop/products/shop_gift_data.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

using Package = MsgNewGiftStore::Package;

// The form with days begins above 86400 seconds, not at it: 86401 reads as 1 day 0 hours, 86400 as
// 24:00:00. 3725 is 3600 + 2 * 60 + 5, and a time already past reads as zero.
TEST(NewerShopGift, CountdownTexts) {
    const struct {
        int64_t seconds;
        std::string expected;
    } cases[] = {
        {-1, "00:00:00"},
        {86401, Format(Config::Str("剩余时间:{0}天{1}小时"), 1, 0)},
        {86400, Format(Config::Str("剩余时间:{0:D2}:{1:D2}:{2:D2}"), 24, 0, 0)},
        {3725, Format(Config::Str("剩余时间:{0:D2}:{1:D2}:{2:D2}"), 1, 2, 5)},
    };
    for (const auto& c : cases) EXPECT_EQ(NewerShopGift::FormatCountdown(c.seconds), c.expected) << c.seconds;
    // 90061 is a day, an hour and 61 seconds; what is left below an hour is dropped.
    EXPECT_EQ(NewerGift::FormatSeconds(90061), Format(Config::Str("{0}天{1}小时后礼包刷新"), 1, 1));
}

class NewcomerWindows : public FishStage {
protected:
    // A whole copy, since the tests overwrite the one shared ShopData; the destructor puts it
    // back.
    NewcomerWindows() { saved_ = ShopData::inst; }
    ~NewcomerWindows() override {
        ShopData::inst = saved_;
        Me::vipLevel = 0;
        Me::vipExp = Me::vipExpNext = 0;
    }

    // The title is the figure in the limit's wording, and limit_type picks that wording: perMonth
    // with a title of 2 gives the monthly text with a 2 in it.
    static Package Paid(std::string id, int price, std::string limit = "perDay") {
        return {.prodId = std::move(id),
                .title = 2,
                .icon = "icon_lihe",
                .value = "gift_value_1",
                .countdown = 3600,
                .price = price,
                .limit_type = std::move(limit)};
    }
    // Sets no price, where Paid sets one. Once soldOut it no longer counts as a free package that
    // waits.
    static Package Free(bool soldOut) {
        return {.prodId = "free",
                .title = 1,
                .icon = "icon_lihe",
                .items = {{.icon = "icon_gold", .count = "3000"}},
                .countdown = 3600,
                .limit_type = "perDay",
                .soldOut = soldOut};
    }

    // The second field is how often the gift was bought. The window numbers its gifts from 1, so
    // gift 3 is entry 2 here.
    static void Gifts(int bought1, int bought2, int bought3) {
        ShopData::inst.newRechargeGiftInfos = {{"g1", bought1, 13902}, {"g2", bought2, 13903}, {"g3", bought3, 13904}};
    }

    ShopData saved_;
};

// The first click on a gift chooses it, the second buys it; a bought gift takes no click at all.
TEST_F(NewcomerWindows, TheGiftWindowChoosesBeforeItBuys) {
    Gifts(1, 1, 0);
    HandlerPlayerProperty::inst()->conch = 979;
    const Ref<NewerShopGift> window = UIPopup::Load<NewerShopGift>("ui_shop_newer", "newer_gift");
    Step(3);
    EXPECT_TRUE(window->select3->IsActiveSelf()) << "the first unbought gift is on show";
    EXPECT_TRUE(window->sold_out1->IsActiveSelf());
    EXPECT_FALSE(window->sold_out3->IsActiveSelf());
    EXPECT_TRUE(window->tuijian->IsActiveSelf());
    // The gift is on show but not chosen, so the first click on it still only chooses.
    EXPECT_EQ(window->curIndex, 0);

    window->OnBtnItem(1);
    EXPECT_EQ(window->curIndex, 0) << "a bought gift changes nothing";
    window->OnBtnItem(3);
    EXPECT_EQ(window->curIndex, 3);
    EXPECT_EQ(window->orderIndex, 0);
    window->OnBtnItem(3);
    EXPECT_EQ(window->orderIndex, 3);
    // One coupon short of 980 goes to the coupon top-up, which here knows no coupon pack: nothing is asked.
    Step(3);
    EXPECT_FALSE(IsShown("message_box"));
    HandlerPlayerProperty::inst()->conch = 980;
    window->OnBtnItem(3);
    WaitForText(Config::StrFormat("string_xiaohaodianquanduihuan", 980, "", Config::Str("新手礼包")));

    // Its delivery marks it sold, and with all three bought the window goes.
    EventCenter::Trigger(Events::EVT_PENNY_CHARGE_SUCCESS);
    EXPECT_EQ(ShopData::inst.newRechargeGiftInfos[2].buy_count, 1);
    WaitUntilGone("newer_gift");
}

// A later first-charge delivery while the window is open is not the gift bought here a second time.
TEST_F(NewcomerWindows, AGiftIsCountedOncePerPurchase) {
    Gifts(0, 0, 0);
    HandlerPlayerProperty::inst()->conch = 100;
    const Ref<NewerShopGift> window = UIPopup::Load<NewerShopGift>("ui_shop_newer", "newer_gift");
    Step(3);
    // One click to choose and one to buy: the delivery is counted for the gift in orderIndex.
    window->OnBtnItem(1);
    window->OnBtnItem(1);
    ASSERT_EQ(window->orderIndex, 1);
    EventCenter::Trigger(Events::EVT_PENNY_CHARGE_SUCCESS);
    // The first delivery has used up the order, so this one finds nothing to count.
    EventCenter::Trigger(Events::EVT_PENNY_CHARGE_SUCCESS);
    const auto& gifts = ShopData::inst.newRechargeGiftInfos;
    EXPECT_EQ(gifts[0].buy_count, 1);
    EXPECT_EQ(gifts[1].buy_count + gifts[2].buy_count, 0);
    EXPECT_TRUE(window->select2->IsActiveSelf()) << "the next gift is on show";
    // Two gifts are still unbought, so the window does not go by itself as it does when all are
    // sold.
    Destroy(window->GetNode());
}

TEST_F(NewcomerWindows, TheShopBuildsEachTabOnceAndShowsTheVipProgress) {
    Me::vipLevel = 3;
    Me::vipExp = 1234;
    Me::vipExpNext = 5000;
    ShopData::inst.dayLists = {Paid("VK28GIFTSTORE12001", 6), Free(false), Paid("one_yuan", 1, "perMonth")};
    ShopData::inst.weekLists.clear();
    const Ref<NewerShop> shop = NewerShop::Open(1, false);
    Step(3);
    // Experience is shown in tenths, rounded down: 1234 becomes 123. What is missing is taken
    // before the division, (5000 - 1234) / 10 = 376, where 500 - 123 would give 377. The slider
    // uses the full figures, 1234 / 5000.
    EXPECT_EQ(shop->vipPro->text, "123/500");
    EXPECT_EQ(shop->textMoreCharge->text, "376");
    EXPECT_NEAR(shop->slideVip->GetValue(), 0.2468f, 1e-4);
    const std::vector<Ref<Node>> packages = FindAll("newer_shop_gift/list/viewport/content/package");
    // The checks below index into the list, so a wrong number has to end the test here.
    ASSERT_EQ(packages.size(), 3u);
    const auto item = [&](int i) { return packages[i]->Get<NewerShopGiftItem>(); };
    EXPECT_EQ(item(0)->prodId, "VK28GIFTSTORE12001") << "the crystal package keeps the first place";
    // A price of 6 shows as 60 coupons, ten for each unit, while the one_yuan package shows its
    // price of 1 in money.
    EXPECT_EQ(item(0)->price->text, Format("60 {0}", Config::Str("点券")));
    EXPECT_EQ(item(2)->price->text, "￥1");
    EXPECT_EQ(item(2)->title->text, Config::StrFormat("string_meiyuexiangouXci", 2));
    EXPECT_TRUE(item(1)->redDot->IsActiveSelf()) << "a free package waits";
    EXPECT_EQ(item(1)->price->text, Config::Str("string_gift_free")) << "a free package asks for no coupons";
    EXPECT_EQ(item(1)->itemCount2->text, "3,000") << "its figures are grouped as the shop's others";
    EXPECT_TRUE(NewerShopClientNotice::GetDayGiftFree());
    Wait(0.5f);
    Screenshot("newcomer-shop-daily");

    // Kept to compare the object itself: a tab built again would be another object with the same
    // content.
    const Ref<NewerGift> daily = shop->gift;
    shop->OnBtnTab(1);
    EXPECT_TRUE(shop->gift == daily) << "choosing the chosen tab builds nothing again";
    shop->OnBtnTab(2);
    Step(3);
    EXPECT_TRUE(FindAll("newer_shop_gift/list/viewport/content/package").empty()) << "an empty week";
    EXPECT_FALSE(IsShown("newer_shop_gift/countdown"));
    Screenshot("newcomer-shop-empty-week");

    // The share would be 0 / 0 here. The tab change brings the new VIP figures into the window.
    Me::vipExp = Me::vipExpNext = 0;
    shop->OnBtnTab(5);
    EXPECT_EQ(shop->slideVip->GetValue(), 0) << "no experience to the next level is no progress";

    Me::vipLevel = 9;
    shop->OnBtnTab(4);
    EXPECT_FALSE(shop->vipInfo->IsActiveSelf());
    EXPECT_TRUE(shop->textHigh->GetNode()->IsActiveSelf());

    // The notice reads ShopData itself, so this check needs neither a tab change nor an event.
    ShopData::inst.dayLists = {Free(true)};
    EXPECT_FALSE(NewerShopClientNotice::GetDayGiftFree()) << "a sold-out free package";
}

// The gift tabs wear a red dot while a free package of theirs waits, and the next gift store takes it away.
TEST_F(NewcomerWindows, TheGiftTabsShowWhereAFreePackageWaits) {
    ShopData::inst.isNewStoreOpen = true;
    ShopData::inst.dayLists = {Paid("pack", 6), Free(false)};
    ShopData::inst.weekLists = {Paid("week", 30, "perWeek")};
    ShopData::inst.monthLists = {Free(false)};
    NewerShop::Open(4, false);
    Step(3);
    const auto dot = [](const char* tab) { return IsShown(Format("newer_shop/tabs/{0}/dot", tab)); };
    EXPECT_TRUE(dot("day"));
    EXPECT_FALSE(dot("week"));
    EXPECT_TRUE(dot("month"));
    EXPECT_FALSE(IsShown("newer_shop/tabs/gold/dot"));
    Screenshot("newcomer-shop-dots");
    ShopData::inst.dayLists = {Free(true)};
    // The event has the tabs look at the lists again; the month's list is unchanged, so its dot
    // must stay.
    EventCenter::Trigger(Events::EVT_GET_NEW_GIFT_STORE);
    Step();
    EXPECT_FALSE(dot("day"));
    EXPECT_TRUE(dot("month"));
}

// The daily tab scrolls to the crystal pack of the gift store, no further than the strip's end, and not at all when
// the strip fits or holds no crystal pack: no package is cut at the tab's left edge for nothing.
TEST_F(NewcomerWindows, TheDailyTabScrollsToTheCrystalsOnlyWhenThereAreSome) {
    const Restoring classic{ShopGiftData::inst().packages};
    // Opens the shop with count daily packages and returns the strip's x and width. crystalAt is
    // the crystal pack's index in the gift store and must be below classicCount, or is -1 for
    // none; without a classicCount the gift store has no packages at all.
    const auto scrolled = [&](int count, int crystalAt, std::optional<int> classicCount) {
        ShopData::inst.dayLists.assign(count, Paid("pack", 6));
        ShopGiftData::inst().packages.reset();
        if (classicCount) {
            ShopGiftData::inst().packages.emplace(*classicCount);
            if (crystalAt >= 0) ShopGiftData::inst().packages->at(crystalAt).desc = "锻造水晶";
        }
        const Ref<NewerShop> shop = NewerShop::Open(1, true);
        Wait(0.5f);
        // Read before the popups are cleared, since the strip goes with them; the next run then
        // opens a shop of its own.
        const float x = shop->gift->scrollView->GetNode()->AnchoredPosition().x;
        const float width = shop->gift->scrollView->GetNode()->Size().x;
        UIPopup::Clear();
        Step(2);
        return std::pair{x, width};
    };
    EXPECT_EQ(scrolled(3, -1, std::nullopt).first, 0) << "no gift store yet";
    // The gift store holds a crystal pack here, so it is only the fitting strip that keeps x at 0.
    EXPECT_EQ(scrolled(3, 1, 5).first, 0) << "three packages fit";
    EXPECT_EQ(scrolled(8, -1, 8).first, 0) << "no crystal pack";
    // Scrolling towards later packages makes x negative. With 840 of the strip in view, one 2000
    // wide could go to -1160 and no further.
    const auto [x, width] = scrolled(8, 6, 8);
    EXPECT_LT(x, 0);
    EXPECT_GE(x, -(width - 840)) << "no further than the strip's end";
}

}  // namespace
}  // namespace Fish
