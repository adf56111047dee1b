/*
 * Tests how gun boxes are counted, sold and opened, how a purchase's rewards are shown, and how
 * the bag and its dialogs behave. The stepper and the sale period are checked by plain calls. The
 * other tests run on a FishStage: they set static game state, open a window, then call its
 * handlers, press its nodes or trigger the events that a server answer would bring. Steps and
 * waits let the stage move on before nodes and texts are read. The bag, Me and the player
 * properties are static, so a test sets what it needs before the window reads it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/net/net_center.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/shop/bag/views/item_dialogs.h"
#include "plugin/shop/bag/views/user_bag.h"
#include "plugin/shop/gun_box/cannon_gift.h"
#include "plugin/shop/gun_box/cannon_gift_open.h"
#include "plugin/shop/gun_box/cannon_gift_window.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using testing::ElementsAreArray;

// Counting

struct Counts {
    // The stepper works on these fields, not on copies: each step below makes a new stepper, yet
    // the count and the growing step carry over.
    int count, least, most, step = 0;
    CountStepper Stepper() { return {count, least, most, step}; }
};

TEST(CountStepper, HeldButtonsSpeedUpAndWrap) {
    // Each repeat goes one further than the last: 1 + 1 = 2, + 2 = 4, and so on to 16. Another 6
    // would pass 20, so the count returns to 1 and the steps start over from 1.
    Counts up{1, 1, 20};
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        up.Stepper().RepeatAdd();
        seen.push_back(up.count);
    }
    EXPECT_THAT(seen, ElementsAreArray({2, 4, 7, 11, 16, 1, 2, 4}));

    // Steps of 1 to 5 lead from 20 down to 5. Another 6 would fall below 1, and the count goes on
    // with 19 and 17, just as it did from the fresh 20.
    Counts down{20, 1, 20};
    seen.clear();
    for (int i = 0; i < 7; ++i) {
        down.Stepper().RepeatSub();
        seen.push_back(down.count);
    }
    EXPECT_THAT(seen, ElementsAreArray({19, 17, 14, 10, 5, 19, 17}));
}

// A maximum below the minimum, as when a player can afford none, keeps the count at the minimum, never at 0.
TEST(CountStepper, StaysWithinOneAndTheTop) {
    // Every case starts at the minimum, so a step down meets the lower bound at once. With a
    // maximum of 5 it wraps to 5; with 0 the same wrap would give a count of 0.
    const struct {
        int most;
        void (CountStepper::*step)();
        int expected;
    } cases[] = {
        {1, &CountStepper::Add, 1},       {1, &CountStepper::Sub, 1},       {0, &CountStepper::Sub, 1},
        {0, &CountStepper::RepeatSub, 1}, {1, &CountStepper::RepeatSub, 1}, {-3, &CountStepper::Add, 1},
        {5, &CountStepper::Sub, 5},
    };
    for (const auto& c : cases) {
        Counts counts{1, 1, c.most};
        CountStepper stepper = counts.Stepper();
        (stepper.*c.step)();
        EXPECT_EQ(counts.count, c.expected) << "most " << c.most;
    }
}

// Gun boxes on sale

TEST(CannonGift, OnSaleBetweenItsBoundsOnly) {
    // One reading of the clock puts two products exactly on a bound, and both bounds lie outside
    // the sale: what begins at now is not yet on sale, what ends at now no longer is.
    const int64_t now = Utils::GetTimeStamp();
    CannonGift::products = {{.prodId = "open", .bgnTime = now - 10, .endTime = now + 90000},
                            {.prodId = "starts_now", .bgnTime = now, .endTime = now + 90000},
                            {.prodId = "ended", .bgnTime = now - 100, .endTime = now}};
    const auto valid = CannonGift::GetValidProducts();
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_EQ(valid[0].prodId, "open");
    CannonGift::Remove("starts_now");
    EXPECT_EQ(CannonGift::products.size(), 2u);
    // The list is static and would carry these products into later tests.
    CannonGift::products.clear();
}

// The rewards of a purchase

class GunBoxRewards : public FishStage {};

// The purchase shows its rewards on the gun box's own page, which flies them away: whoever waits for the end of the
// reward pages hears of it when that page has gone, once.
TEST_F(GunBoxRewards, TheRewardPagesEndOnceTheRewardsHaveFlown) {
    int finished = 0;
    Object listener;
    EventCenter::Listen(Events::LOTTERY_REWARD_ANI_FINISH, {&listener, [&] { ++finished; }});
    const engine::Json items =
        engine::Json::Array({{{"name", "item:13101"}, {"count", 2}}, {{"name", "user:chip"}, {"count", 500}}});
    // The reply enters where server messages arrive, so the whole handling of the command runs. An
    // item's id is sent with 10000 added: item:13101 is item 3101.
    NetCenter::OnRecv(
        engine::Json{{"cmd", "gunbox_buy_product"}, {"result", {{"code", 0}, {"res", {{"items", items}}}}}});
    WaitFor("cannon_gift_collect");
    // The highest count seen while the page was up. The page is looked for first, so an end told
    // in the very step that removes the page is not held against it.
    int whileShown = 0;
    WaitUntil("the rewards have flown", [&] {
        if (!IsShown("cannon_gift_collect")) return true;
        whileShown = std::max(whileShown, finished);
        return false;
    });
    EXPECT_EQ(whileShown, 0) << "the end was told while the rewards still showed";
    // Leaves room for a second, unwanted call that a check right away would miss.
    Step(2);
    EXPECT_EQ(finished, 1);
}

// A page holds ten: a purchase of twelve lines shows ten on the gun box's page, and the last two follow on the reward
// popup once that page has gone.
TEST_F(GunBoxRewards, APurchaseOfManyLinesShowsThemAllAndEndsThePurchase) {
    int bought = 0;
    Object listener;
    EventCenter::Listen(Events::EVT_GUNBOX_BUY_PRODUCT, {&listener, [&] { ++bought; }});
    engine::Json items = engine::Json::Array();
    for (const int itemId : {3101, 3102, 3103, 3106, 3107, 3108, 3109, 3110, 3111, 3112, 3113, 3114})
        items.Add({{"name", engine::Format("item:{0}", itemId + 10000)}, {"count", 1}});
    NetCenter::OnRecv(
        engine::Json{{"cmd", "gunbox_buy_product"}, {"result", {{"code", 0}, {"res", {{"items", items}}}}}});
    WaitFor("cannon_gift_collect");
    Step(15);
    Screenshot("gun-box-twelve-rewards");
    EXPECT_EQ(bought, 1) << "the purchase window and the dialog hear that the purchase is over";
    int shown = 0;
    // Only active slots count, so the sum is the number of rewards on show, not of slots in the
    // page.
    for (const Ref<GameRewardItem>& slot : Find("cannon_gift_collect")->GetAllInChildren<GameRewardItem>())
        shown += slot->GetNode()->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 10);
    EXPECT_FALSE(IsShown("reward_5")) << "the rest waits for the page";
    WaitUntilGone("cannon_gift_collect");
    WaitFor("reward_5");
    EXPECT_EQ(Find<GameRewardView>("reward_5")->itemList.size(), 2u);
}

// The windows

class BagWindows : public FishStage {
protected:
    // The gift dialog has to refuse 10001 as the player's own id, and the VIP level of 0 keeps
    // gated purchases shut.
    BagWindows() {
        Me::userId = 10001;
        Me::vipLevel = 0;
        Bag::itemArr.clear();
        Bag::itemMap.clear();
    }
    ~BagWindows() override {
        Bag::itemArr.clear();
        Bag::itemMap.clear();
    }

    // The list and the map share one entry, so a later change through itemMap is seen by both. A
    // count of 0 still makes an entry. With a serverId of 0 the entry has no stack: id is 0 and
    // idArray stays empty.
    static void Hold(int itemId, int count, int serverId = 0, std::vector<std::string> actions = {}) {
        auto entry = std::make_shared<BagItemInfo>();
        entry->itemId = itemId;
        entry->count = count;
        entry->id = serverId;
        if (serverId != 0) entry->idArray = {serverId};
        entry->icon = "icon_lock";
        entry->actions = std::move(actions);
        Bag::itemArr.push_back(entry);
        Bag::itemMap[itemId] = entry;
    }

    // The first cell shows that the list is filled; the further steps let the window settle before
    // positions are read.
    Ref<UserBag> OpenBag() {
        const Ref<UserBag> bag = UserBag::Open();
        WaitFor("bag_main/cells/viewport/content/bag_item");
        Step(5);
        return bag;
    }
};

// The buttons follow the order of the entry's actions, and the number of actions sets their
// places: one at x 0, two at -90 and 90.
TEST_F(BagWindows, OneActionCentredTwoSideBySide) {
    Hold(3101, 0, 0, {"buy"});
    Hold(3110, 12, 0, {"combo", "buy"});
    Hold(3115, 3);
    const Ref<UserBag> bag = OpenBag();
    EXPECT_EQ(bag->_curSelectItemId, 3101) << "the first entry is chosen";
    EXPECT_TRUE(IsShown("bag_main/detail/left"));
    EXPECT_FALSE(IsShown("bag_main/detail/right"));
    EXPECT_EQ(bag->_btnLeft->GetNode()->AnchoredPosition(), (Vec2{0, -140}));
    EXPECT_EQ(TextOf("bag_main/detail/left/label"), Config::Str("string_goumai"));

    EventCenter::Trigger(Events::EVT_CLICK_BAG_ITEM, 3110);
    EXPECT_EQ(bag->_action1, "combo");
    EXPECT_EQ(bag->_btnLeft->GetNode()->AnchoredPosition(), (Vec2{-90, -140}));
    EXPECT_EQ(bag->_btnRight->GetNode()->AnchoredPosition(), (Vec2{90, -140}));
    EXPECT_TRUE(IsShown("bag_main/detail/right"));

    EventCenter::Trigger(Events::EVT_CLICK_BAG_ITEM, 3115);
    EXPECT_FALSE(IsShown("bag_main/detail/left")) << "an item with nothing to do has no buttons";
    EventCenter::Trigger(Events::EVT_CLICK_BAG_ITEM, 4000);
    EXPECT_EQ(bag->_curSelectItemId, 3115) << "an item that the bag doesn't hold changes nothing";
    Step(5);
    Screenshot("bag-window-entries");
}

// OnBtnClick acts on the chosen entry, at first the first one held, so 3126 goes in before 3110.
// Its purchase fails at VIP level 0; the combining fails with 9 held, one short of the ten in the
// message.
TEST_F(BagWindows, GatesAndShortCountsSayWhy) {
    Hold(3126, 0, 0, {"buy"});
    Hold(3110, 9, 0, {"combo", "buy"});
    const Ref<UserBag> bag = OpenBag();
    bag->OnBtnClick("buy");
    WaitForText(Config::Str("string_xuyaoVIP5cainenggoumaichaojihedanjinengo"));
    Press("message_box/buttons/ok");
    WaitUntilGone("message_box");
    EventCenter::Trigger(Events::EVT_CLICK_BAG_ITEM, 3110);
    bag->OnBtnClick("combo");
    WaitForText(Config::Str("string_nindehedanbuzu10ge"));
    EXPECT_FALSE(IsShown("bag_buy"));
}

// Their windows belong to events that this game does not hold: the press says so instead of closing the bag on nothing.
TEST_F(BagWindows, ItemsOfEventsThatAreNotHeldSaySo) {
    Hold(3227, 2, 0, {"choujiangquan"});
    const Ref<UserBag> bag = OpenBag();
    // The entry lists only the last of these actions; the others work too, because the press is
    // handled by the action's name.
    for (const char* action : {"pantao", "qifuling", "choujiangquan"}) {
        bag->OnBtnClick(action);
        WaitForText(Config::Str("string_bag_event_not_held"));
        EXPECT_TRUE(IsShown("bag_main")) << action;
        Screenshot("bag-item-of-an-event-not-held");
        Press("message_box/buttons/ok");
        // Every pass shows the same text, so a box left over from one would satisfy the wait of
        // the next.
        WaitUntilGone("message_box");
    }
}

// An entry that a change made knows no stack yet: the card dialog doesn't open for it.
TEST_F(BagWindows, AnEntryWithoutAStackOpensNoCard) {
    Hold(3591, 1, 0, {"phone_card"});
    const Ref<UserBag> bag = OpenBag();
    bag->OnBtnClick("phone_card");
    Step(5);
    EXPECT_FALSE(IsShown("bag_card_use"));
    // The entry gets its stack in the two fields that Hold fills. The same press now opens the
    // dialog, which keeps the stack's id 503591, not the item's 3591.
    Bag::itemMap[3591]->id = 503591;
    Bag::itemMap[3591]->idArray = {503591};
    bag->OnBtnClick("phone_card");
    WaitFor("bag_card_use");
    EXPECT_EQ(Find<BagUseCard>("bag_card_use")->itemId, 503591);
}

// The break-up is a success only once the server has taken the fragment from the bag.
TEST_F(BagWindows, ABreakUpSucceedsWhenTheCountDrops) {
    Hold(3590, 3, 503590, {"suipianfenjie"});
    const Ref<UserBag> bag = OpenBag();
    bag->OnBtnClick("suipianfenjie");
    Step(5);
    EXPECT_FALSE(ShowsText(Config::Str("string_fenjiechenggong")));
    EventCenter::Trigger(Events::EVT_ITEM_LIST_RECIVE);  // A list that still holds all three.
    Step(5);
    EXPECT_FALSE(ShowsText(Config::Str("string_fenjiechenggong")));
    // This is the bag's own entry, so the count really falls from 3 to 2; the event then has it
    // compared.
    Bag::itemMap[3590]->count = 2;
    EventCenter::Trigger(Events::EVT_BAG_ITEM_CHANGE);
    WaitForText(Config::Str("string_fenjiechenggong"));
}

// The confirm button is there only for the id now typed, after the server has answered for it, and until it is used.
TEST_F(BagWindows, TheGiftGoesOnlyToTheCheckedId) {
    Hold(3106, 3, 503106, {"give"});
    const Ref<BagSendItem> dialog = UIPopup::Load<BagSendItem>("ui_bag", "bag_give", false);
    dialog->SetData(3106);
    Step(5);
    EXPECT_EQ(dialog->sendCount, 1);
    EXPECT_FALSE(IsShown("bag_give/ok"));

    dialog->OnUserIdTextChanged("10002");
    // The event carries a result code, the id asked about and the name. Code 0 means found, but
    // the id is not the typed 10002, as with a late answer to an earlier request.
    EventCenter::Trigger(Events::EVT_VERIFY_CALL_BACK, 0, 99999, std::string("Someone Else"));
    EXPECT_FALSE(IsShown("bag_give/ok")) << "an answer for another id";
    EventCenter::Trigger(Events::EVT_VERIFY_CALL_BACK, 0, 10002, std::string("Reef Walker"));
    EXPECT_TRUE(IsShown("bag_give/ok"));
    EXPECT_EQ(TextOf("bag_give/player/name"), "Reef Walker");

    dialog->OnUserIdTextChanged("10003");
    EXPECT_FALSE(IsShown("bag_give/ok")) << "an edit forgets the check";
    EventCenter::Trigger(Events::EVT_VERIFY_CALL_BACK, 1, 10003, std::string());
    EXPECT_TRUE(IsShown("bag_give/player/nobody"));
    EXPECT_FALSE(IsShown("bag_give/ok"));

    // The answer itself is a good one; the id is refused because it equals Me::userId.
    dialog->OnUserIdTextChanged("10001");
    EventCenter::Trigger(Events::EVT_VERIFY_CALL_BACK, 0, 10001, std::string("Me"));
    EXPECT_FALSE(IsShown("bag_give/ok")) << "nobody gives to themselves";

    // The edits since have dropped the earlier check of 10002, so it must be answered again before
    // the confirm button can be tried.
    dialog->OnUserIdTextChanged("10002");
    EventCenter::Trigger(Events::EVT_VERIFY_CALL_BACK, 0, 10002, std::string("Reef Walker"));
    dialog->OnValueChanged("9");
    EXPECT_EQ(dialog->sendCount, 3) << "no more than the bag holds";
    dialog->OnValueChanged("abc");
    EXPECT_EQ(dialog->sendCount, 1) << "the least that may be given";
    dialog->OnBtnOK();
    EXPECT_FALSE(IsShown("bag_give/ok")) << "sent once";
}

TEST_F(BagWindows, TheBuyDialogKeepsToWhatCanBePaid) {
    Hold(3101, 9990, 0, {"buy"});  // The lock item holds at most 9999 and costs 2 diamonds.
    // There is room for 9 more, but 7 diamonds at 2 each pay for only 3, and the smaller limit
    // decides.
    HandlerPlayerProperty::inst()->diamond = 7;
    Ref<BagBuyItem> dialog = UIPopup::Load<BagBuyItem>("ui_bag", "bag_buy", false);
    dialog->SetData(3101);
    EXPECT_EQ(dialog->maxBuyCount, 3);
    dialog->OnBtnSub();
    EXPECT_EQ(dialog->buyCount, 3) << "down from 1 wraps to the most";
    EXPECT_EQ(TextOf("bag_buy/cost/num"), "6");
    // One diamond buys none. SetData runs again so that the dialog reckons with the new balance,
    // and the step down must not wrap to 0.
    HandlerPlayerProperty::inst()->diamond = 1;
    dialog->SetData(3101);
    dialog->OnBtnSub();
    EXPECT_EQ(dialog->buyCount, 1) << "too few diamonds for one: the count stays at 1";
}

// A finger held on add steps the count 0.1 s after touching and every 0.2 s after that; lifting it stops the steps.
TEST_F(BagWindows, HoldingAddRepeatsUntilTheFingerLifts) {
    Hold(3101, 9979, 0, {"buy"});  // Room for 20 more.
    // This would pay for 500, so the room for 20 is the limit.
    HandlerPlayerProperty::inst()->diamond = 1000;
    Ref<BagBuyItem> dialog = UIPopup::Load<BagBuyItem>("ui_bag", "bag_buy", false);
    dialog->SetData(3101);
    ASSERT_EQ(dialog->maxBuyCount, 20);
    Step(10);
    // Qualified, because the fixture's own Hold puts an item into the bag.
    Journey::Hold("bag_buy/count/add");
    // The waits add up to 0.05, 0.15 and 0.35 s, clear of the steps due at 0.1, 0.3 and 0.5 s. The
    // steps grow: 1 + 1 = 2, then + 2 = 4, which costs 8.
    Wait(0.05f);
    EXPECT_EQ(dialog->buyCount, 1);
    Wait(0.1f);
    EXPECT_EQ(dialog->buyCount, 2);
    Wait(0.2f);
    EXPECT_EQ(dialog->buyCount, 4);
    EXPECT_EQ(TextOf("bag_buy/cost/num"), "8");
    FingerUp();
    // Read after the lifting, so a step due at that moment is not taken for a later one. A finger
    // still down would add about five steps in the next second.
    const int lifted = dialog->buyCount;
    Wait(1);
    EXPECT_EQ(dialog->buyCount, lifted);
    // Back at 0, so the next hold starts with a step of 1 again.
    EXPECT_EQ(dialog->buyStep, 0);
}

// This counter stops at its ends where the buy dialog's wraps: one more than 7 of 7 stays 7, and 7
// - 10 gives 1.
TEST_F(BagWindows, OpeningGunBoxesStartsWithAllHeld) {
    Hold(3451, 7, 503451, {"wujipaotailihe"});
    const Ref<CannonGiftOpen> dialog = CannonGiftOpen::Open(3451);
    ASSERT_TRUE(dialog);
    Step(2);
    EXPECT_EQ(dialog->curCount, 7);
    dialog->OnBtnAdd();
    EXPECT_EQ(dialog->curCount, 7);
    dialog->OnBtnSub10();
    EXPECT_EQ(dialog->curCount, 1);
    EXPECT_EQ(TextOf("cannon_gift_open/anchor/window_body/counter/num"), "1");
    EventCenter::Trigger(Events::EVT_GUNBOX_OPEN_BOX);
    WaitUntilGone("cannon_gift_open");
}

TEST_F(BagWindows, ThePurchaseWindowCountsWithinTheMost) {
    Hold(3451, 0);
    const int64_t now = Utils::GetTimeStamp();
    // The preview is one string parted by bars. Parts with a colon are a reward and its odds,
    // which go line by line into two texts; the last part has no colon and becomes the note.
    CannonGift::Product product{.prodId = "box",
                                .title = "Boundless Cannon Box",
                                .preview = "a:10%|b:90%|One prize a box.",
                                .buyMax = 5,
                                .newPrice = 60,
                                .bgnTime = now - 10,
                                .endTime = now + 90000,
                                .cannonId = 1,
                                .wings = {3901, 3902, 3903},
                                .items = {{3451, 1}, {3101, 5}}};
    const Ref<CannonGiftWindow> window = UIPopup::Load<CannonGiftWindow>("ui_shop_newer", "cannon_gift_window");
    window->SetData(product);
    Step(2);
    EXPECT_EQ(window->previewRewards->text, "a\nb");
    EXPECT_EQ(window->previewOdds->text, "10%\n90%");
    EXPECT_EQ(window->previewnote->text, "One prize a box.");
    // Ten more would be 14 and is cut to 5; ten less is cut to 1. The slider shows the share of
    // the most: 5 / 5 = 1, then 1 / 5 = 0.2.
    window->buyCount = 4;
    window->OnBtnAdd10();
    EXPECT_EQ(window->buyCount, 5);
    EXPECT_FLOAT_EQ(window->slider->GetValue(), 1.0f);
    window->OnBtnSub10();
    EXPECT_EQ(window->buyCount, 1);
    EXPECT_FLOAT_EQ(window->slider->GetValue(), 0.2f);
    EXPECT_EQ(TextOf("cannon_gift_window/anchor/window_body/buy/total/num"), "60");

    // With three wings, one back from index 0 leads to 2. The wait covers one turn forward, which
    // wraps from 2 to 0.
    window->OnBtnPrevWing();
    EXPECT_EQ(window->wingIndex, 2);
    Wait(3.05f);
    EXPECT_EQ(window->wingIndex, 0) << "the wings turn by themselves";

    // A most of 0 leaves the slider no range: count / 0 would not be finite. The count still may
    // not fall below 1.
    product.buyMax = 0;
    window->SetData(product);
    window->OnBtnMax();
    EXPECT_EQ(window->buyCount, 1);
    EXPECT_TRUE(std::isfinite(window->slider->GetValue()));
    Screenshot("cannon-gift-window");

    // With 170 coupons, three boxes of 60 are too dear.
    HandlerPlayerProperty::inst()->conch = 170;
    product.buyMax = 5;
    window->SetData(product);
    // Three is within the most of 5, so the price alone stops the purchase: 3 * 60 = 180.
    window->buyCount = 3;
    window->OnBtnBuy();
    WaitForText(Config::Str("string_dianquanbuzu3"));
}

}  // namespace
}  // namespace Fish
