/*
 * Checks the gift activities: the lucky wheel, the magic box, the pearl gifts and the lucky card.
 * Most tests feed server messages through Receive, which fills the models that the activities
 * share, and then read either the model or a window opened from it. The order of the messages
 * matters, since a refusal or a drop is judged by what it leaves of the state set before it. The
 * fixture therefore starts each test from empty models, and windows are stepped before they are
 * read.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"
#include "plugin/activities/gifts/lucky_wheel/lucky_card.h"
#include "plugin/activities/gifts/lucky_wheel/lucky_wheel_views.h"
#include "plugin/activities/gifts/magic_box/activity_magic_box.h"
#include "plugin/activities/gifts/magic_box/all_magic_data.h"
#include "plugin/activities/gifts/pearl/pearl_gift_data.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/net_center.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

using Model = ActivityLuckyWheelModel;

// Update handles the queued message at once and without a frame of the stage. Tests whose windows
// need frames call Step themselves.
void Receive(const std::string& text) {
    NetCenter::OnRecv(Json::Parse(text));
    NetCenter::Update();
}

class Gifts : public FishStage {
protected:
    // The wheel's step is static and the other two models are shared instances, so values from an
    // earlier test would carry over without this reset.
    void SetUp() override {
        FishStage::SetUp();
        Model::activityStep = Model::kNoOffer;
        *PearlGiftData::inst() = {};
        *AllMagicData::inst() = {};
    }

    /// Four lists as the server sends them: the arrows at outer 11, middle 4 and inner 3, the centre's 200.
    static constexpr const char* kOffer = R"({"cmd": "game", "result": {"action": "recharge_luck_roulette_info",
        "info": {"base_chip": 100000, "conch": 50, "wheels": [
            [5, 10, 5, 15, 5, 10, 20, 5, 10, 5, 15, -1, 5, 10, 5, 20, 5, 10, 15, 5, 10, 5, 25, 10],
            [30, 20, 40, 20, -1, 30, 20, 50, 20, 30, 40, 20], [60, 80, 60, -1, 100, 60, 80, 150], [200]]}}})";

    // The middle of the node's own rectangle is converted to the screen, so the turns of the rings
    // above the node are included. That makes labels on turned rings comparable with the fixed
    // needle.
    static Vec2 ScreenCentre(const Ref<Node>& node) {
        const Rect rect = node->LocalRect();
        return Canvas::LocalToScreen(node, rect.Min() + rect.Size() * 0.5f);
    }
};

// Whichever sector the server names, the turns put it under the needle, and the rings outside it on their arrows.
TEST_F(Gifts, TheLuckyWheelStopsEachRingOnTheSectorThatTheServerNames) {
    Receive(kOffer);
    ASSERT_EQ(Model::activityStep, Model::kOffered);
    EXPECT_EQ(Model::purchaseMultiple, 200);
    const Ref<Node> window = UIPopup::Load("ui_lucky_wheel", "lucky_wheel_start");
    Step(2);
    const Ref<LuckyWheelWheel> wheel = window->GetInChildren<LuckyWheelWheel>();
    ASSERT_TRUE(wheel);
    // An arrow is the entry of -1 in a ring's list, and its position there is the ring's arrow
    // index. The last list holds a single number, the centre's 200, which became the purchase
    // multiple above.
    EXPECT_THAT(wheel->arrowIndexs, testing::ElementsAre(11, 4, 3));
    const Vec2 centre = ScreenCentre(window->Find("anchor/wheel/centre"));
    const Vec2 needle = ScreenCentre(window->Find("anchor/wheel/needle/pin"));
    const char* rings[] = {"outer", "middle", "inner"};
    for (int round = 0; round < 3; ++round) {
        for (int index = 0; index < LuckyWheelWheel::kSectors[round]; ++index) {
            // The result is set by hand in place of a server's answer, so that each sector of each
            // ring can be tried in turn.
            wheel->resultStep = round;
            wheel->resultIndex = index;
            const std::array<float, 3> angles = wheel->GetDestAngle(7, 2);
            // The final angles are applied directly, so no spin has to be waited for.
            for (int ring = 0; ring < 3; ++ring) wheel->centers[ring]->SetLocalEuler({0, 0, angles[ring]});
            // Only the rings up to the winning one are checked. For round 1 and index 7 the outer
            // ring must stand on its arrow, sector 11, and the middle ring on sector 7, while the
            // inner ring is left out.
            for (int ring = 0; ring <= round; ++ring) {
                const int sector = ring == round ? index : wheel->arrowIndexs[ring];
                const Vec2 at = ScreenCentre(window->Find(Format("anchor/wheel/{0}/s{1}/label", rings[ring], sector)));
                EXPECT_NEAR(at.x, centre.x, 1)
                    << "ring " << ring << " sector " << sector << " for " << round << "/" << index;
                // A sector at the opposite end of the ring would have the same x as the needle, so
                // the side has to be compared as well.
                EXPECT_EQ(at.y < centre.y, needle.y < centre.y) << "on the needle's side of the centre";
            }
        }
    }
}

TEST_F(Gifts, ARefusedSpinLeavesTheOfferAndPlaysNothing) {
    Receive(kOffer);
    int spins = 0;
    // The listener owns the subscription and is declared after the counter that the callback
    // changes, so it is destroyed first.
    Object listener;
    EventCenter::Listen(Events::LUCKY_WHEEL_BUY, {&listener, [&] { ++spins; }});
    // The code may stand inside ret or beside the action, and both places count as a refusal. A
    // code of 0 without any info is no result either, so the third message must also leave the
    // offer open.
    for (const char* refusal : {R"({"cmd": "game", "result": {"action": "luck_roulette_buy", "ret": {"code": 2}}})",
                                R"({"cmd": "game", "result": {"action": "luck_roulette_buy", "code": 1}})",
                                R"({"cmd": "game", "result": {"action": "luck_roulette_buy", "ret": {"code": 0}}})"}) {
        Receive(refusal);
        EXPECT_EQ(Model::activityStep, Model::kOffered) << refusal;
    }
    EXPECT_EQ(spins, 0);
    Receive(R"({"cmd": "game", "result": {"action": "luck_roulette_buy",
                "ret": {"code": 0, "info": {"wheel_deep": 1, "wheel_index": 7, "other_addition": 500}}}})");
    EXPECT_EQ(Model::activityStep, Model::kBought);
    EXPECT_EQ(spins, 1);
    // Depth 1 is the middle ring, counted from 0, and index 7 of its list holds 50. The
    // other_addition of 500 is not part of this value.
    EXPECT_EQ(Model::ResultValue(), 50);
}

// A player short of the spin's coupons is offered the pack that covers them at once; one who has them is asked first.
TEST_F(Gifts, TheLuckyWheelAsksToSpendOnlyCouponsThatThePlayerHas) {
    Receive(kOffer);
    const Restoring shop{ShopData::inst};
    // The shop gets one coupon pack, whose 60 coupons are enough for the 50 that a spin costs.
    ShopData::inst.SetShopList(std::make_shared<ShopData::CommonProduct>(ShopData::CommonProduct{
        .productId = "pack_6", .type = ShopData::ProductType::Conch, .price = 6, .number = 60}));
    const Restoring coupons{HandlerPlayerProperty::inst()->conch};
    struct Case {
        int coupons;
        const char* asks;
    };
    // The spin costs 50 coupons. Having 10 is short of it, while exactly 50 is already enough,
    // which fixes the edge of the comparison.
    for (const Case& c : {Case{10, "You are short of coupons: 50"}, Case{50, "Spend 50 coupons"}}) {
        HandlerPlayerProperty::inst()->conch = c.coupons;
        const Ref<Node> window = UIPopup::Load("ui_lucky_wheel", "lucky_wheel_start");
        Step(2);
        window->GetInChildren<LuckyWheelMain>()->Buy();
        WaitForText(c.asks);
        // The first case's windows must be gone before the next one starts, or their text could
        // still be on screen while the second text is looked for.
        UIPopup::Clear();
        Step(2);
    }
}

TEST_F(Gifts, TheLuckyWheelsRewardAndItsExtraShare) {
    EXPECT_EQ(LuckyWheelResult::RewardGold(100000, 20, 0), 120000);
    // The wheel's 20 is a percentage on top of the base: 100000 + 20000, and then the extra 3000
    // is added as plain gold.
    EXPECT_EQ(LuckyWheelResult::RewardGold(100000, 20, 3000), 123000);
    // 3000 of 120000 is 2.5 per cent, which is given as the whole number 3.
    EXPECT_EQ(LuckyWheelResult::ExtraRatio(120000, 3000), 3);
    EXPECT_EQ(LuckyWheelResult::ExtraRatio(0, 3000), 0) << "a purchase of no gold has no share to divide by";
    EXPECT_EQ(LuckyWheelPercent(20), "120%");
}

TEST_F(Gifts, TheMagicBoxCountsItsPrizesAsTheirKindsAre) {
    // This item's count is turned into days, 24 to the day, so 48 reads as 2 d. For an ordinary
    // item a count of 1 is left blank, chips are shortened to thousands and diamonds stay plain.
    EXPECT_EQ(MagicItem::GetCount("item:13901", 48), "2 d");
    EXPECT_EQ(MagicItem::GetCount("item:13101", 1), "");
    EXPECT_EQ(MagicItem::GetCount("item:13101", 5), "5");
    EXPECT_EQ(MagicItem::GetCount("user:chip", 120000), "120K");
    EXPECT_EQ(MagicItem::GetCount("user:diamond", 20), "20");
}

TEST_F(Gifts, ARefusedDrawOfTheMagicBoxIsNoDraw) {
    Receive(R"({"cmd": "game", "result": {"action": "get_magicbox_info", "res": {"usedPositions": [3],
                "isRoundEnd": 0, "slotTimes": 2, "hasGotSlotTime": 1, "dayLeftSeconds": 3601}}})");
    ASSERT_TRUE(AllMagicData::Exists());
    // One used position, 3, leaves 29 positions that can still be drawn.
    EXPECT_EQ(AllMagicData::inst()->msgMagicBoxInfo->canUsePos->size(), 29u);
    Receive(R"({"cmd": "game", "result": {"action": "magicbox_slot", "code": 1, "reason": 1}})");
    // A refusal is stored as a result too, so the existence of the result proves no draw. Readers
    // have to look at drawn before they use slotResult.
    ASSERT_TRUE(AllMagicData::inst()->msgMagicSlotResult);
    EXPECT_FALSE(AllMagicData::inst()->msgMagicSlotResult->drawn);
    Receive(R"({"cmd": "game", "result": {"action": "magicbox_slot", "code": 0,
                "res": {"pos": 7, "isRoundEnd": 0, "rewards": [{"name": "user:chip", "count": 20000}]}}})");
    EXPECT_TRUE(AllMagicData::inst()->msgMagicSlotResult->drawn);
    EXPECT_EQ(AllMagicData::inst()->msgMagicSlotResult->slotResult.pos, 7);
}

// The countdown says how long until a top-up earns a draw again; when the activity closes the window says so.
TEST_F(Gifts, TheMagicBoxCountsDownToTheNextDrawAndSaysWhenItHasClosed) {
    Receive(R"({"cmd": "game", "result": {"action": "get_magicbox_info", "res": {"usedPositions": [],
                "isRoundEnd": 0, "slotTimes": 0, "hasGotSlotTime": 1, "dayLeftSeconds": 3601}}})");
    const Ref<ActivityMagicBox> box = UIPopup::Load<ActivityMagicBox>("ui_activity_magic_box", "activity_magicbox");
    ASSERT_TRUE(box);
    // The message said 3601 seconds, and the text already stands one second lower, at exactly an
    // hour.
    box->InitMaigc();
    EXPECT_EQ(box->txt_frame->text, "A top-up earns another draw once this countdown ends: 01:00:00");
    // An info message with an empty res means that the activity has closed. The window is already
    // open and must change its text from the message alone.
    Receive(R"({"cmd": "game", "result": {"action": "get_magicbox_info", "res": {}}})");
    EXPECT_FALSE(AllMagicData::inst()->msgMagicBoxInfo->isOpen);
    EXPECT_EQ(box->txt_frame->text, "The magic box has closed.");
    // A countdown that still ran would write over the closing text within these two seconds.
    Wait(2);
    EXPECT_EQ(box->txt_frame->text, "The magic box has closed.") << "the countdown has stopped";
    EXPECT_FALSE(box->canSlotBtnUse) << "the draw button is blocked";
    UIPopup::Clear();
}

// A drop before any task, and a refused claim, leave the task that the bar shows as it was.
TEST_F(Gifts, ThePearlTaskKeepsItsTimeThroughARefusedClaim) {
    const std::string drop = R"({"cmd": "game", "result": {"action": "notify_peal_task_info", "fish_id": 12,
        "drop_num": 2, "countdown_sec": 99, "task_info": {"current_peal_count": 2, "require_peal_count": 10,
        "task_id": "t1", "items": []}}})";
    // A message with a fish_id and a drop_num is a drop. With no task known yet it only records
    // the pearl that the fish leaves, and its task_info is not taken as the current task.
    Receive(drop);
    EXPECT_FALSE(PearlGiftData::inst()->msgPearlGiftTaskInfo);
    ASSERT_TRUE(PearlGiftData::inst()->fishCreatePearl);
    // With fish_id 0 and no drop the message sets the task itself, and the countdown starts from
    // its 500 seconds.
    Receive(R"({"cmd": "game", "result": {"action": "notify_peal_task_info", "fish_id": 0, "countdown_sec": 500,
        "task_info": {"current_peal_count": 2, "require_peal_count": 10, "task_id": "t1", "items": []}}})");
    EXPECT_EQ(PearlGiftData::inst()->CountdownSec(), 500);
    Receive(R"({"cmd": "game", "result": {"action": "peal_present_reward", "code": 3}})");
    EXPECT_EQ(PearlGiftData::inst()->CountdownSec(), 500);
    EXPECT_FALSE(PearlGiftData::inst()->msgPearlPresentReward->success);
    // The same drop as at the start now finds a task, so this time its countdown of 99 replaces
    // the 500.
    Receive(drop);
    EXPECT_EQ(PearlGiftData::inst()->CountdownSec(), 99) << "a drop tells the time that is left";
}

TEST_F(Gifts, ABankruptcyOfferWithOnePackOpensWithoutItsFreePack) {
    Receive(R"({"cmd": "game", "result": {"action": "peal_present_discount_gift_info", "code": 0,
        "discount_info": {"left_second": 60, "product_list": [{"product_items": [
            {"name": "item:13112", "count": 3}, {"name": "item:13114", "count": 5}, {"name": "user:chip", "count": 9}],
            "exchange_count": 50, "exchange_item": "user:conch", "product_id": "p1", "buy_count": 1, "buy_limit": 1}]}}})");
    const auto& offer = PearlGiftData::inst()->msgPearBankruptGift;
    ASSERT_TRUE(offer && offer->isOpen);
    // Three product items come in and two are kept. The first, item:13112 in the message, is
    // stored as item:13511 with its count of 3 unchanged.
    ASSERT_EQ(offer->giftList.at(0).list.size(), 2u);
    EXPECT_EQ(offer->giftList[0].list[0].name, "item:13511");
    EXPECT_EQ(offer->giftList[0].list[0].count, 3);
    const Ref<Node> window = UIPopup::Load("ui_activity_pearlgift", "activity_pearlgift_bankrupt", false);
    // The window is loaded directly here, so the flag that marks it as open is set by hand.
    // Closing must clear it again, as the last check shows.
    PearlGiftData::inst()->isOpenBankruptGift = true;
    Step(2);
    // The offer holds a single pack, so the second slot has none behind it. A press on its button
    // must leave the window standing.
    Press("gift2/btn_free");
    Step(2);
    EXPECT_TRUE(window);
    // Its clock at 0 takes it away, with the bookkeeping of its close control.
    offer->countdown = 0;
    PearlGiftData::inst()->isNeedShowRoleMain = false;
    Wait(1);
    EXPECT_FALSE(IsShown("activity_pearlgift_bankrupt"));
    EXPECT_FALSE(PearlGiftData::inst()->isOpenBankruptGift);
}

TEST_F(Gifts, ALuckyCardTellsTheScriptsWhenItsAnimationsEnd) {
    const Ref<Node> card = Build(R"(
        LuckyCardAnim: {cardIndex: 3}
        Animator: {default: none, states: {lucky_card_normalreward: {length: 0.2, tracks: {scale: [1, 0]}}}}
    )");
    std::vector<std::string> heard;
    Object listener;
    for (const char* name : {"lucky_card_normalreward_play_over", "lucky_card_flip_to_back"}) {
        // The name is captured by value because the loop variable changes, while both callbacks
        // append to the same list and so record the order of the events.
        EventCenter::Listen(name, {&listener, [&heard, name](ValueList) { heard.push_back(name); }});
    }
    Step();
    const Ref<LuckyCardAnim> anim = card->Get<LuckyCardAnim>();
    anim->playAnimator(anim->flipToFace);
    // The ends of the animations are called directly instead of being waited for. The first call
    // reports the end of the card's reward animation, the second the flip to the back.
    anim->onAnimationPlayOver();
    anim->flipToBackOver();
    EXPECT_THAT(heard, testing::ElementsAre("lucky_card_normalreward_play_over", "lucky_card_flip_to_back"));
}

}  // namespace
}  // namespace Fish
