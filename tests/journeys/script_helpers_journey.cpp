#include <utility>

#include "plugin/core/ui/message_box.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "scripting/lua_utils.h"
#include "standin/features/store.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

/// The utilities that the fish game's scripts call, against the stand-in's fish socket.
class ScriptHelpersJourney : public FishJourney {};

TEST_F(ScriptHelpersJourney, ABuyAsksFirstAndSendsExactlyTheNamedParameter) {
    LogIn();
    LuaUtils::Buy("Lantern", 0, "activity_fish", "theme_buy", {}, Value());
    WaitForText("Spend 0 coupons on Lantern?");
    Press("message_box/ok");
    const Json plain = WaitForRequest("activity_fish/theme_buy");
    EXPECT_FALSE(plain.Has("count"));

    LuaUtils::Buy("Lantern", 0, "activity_fish", "theme_buy", std::string("count"), 3);
    WaitForText("Spend 0 coupons on Lantern?");
    Press("message_box/ok");
    const Json counted = WaitForRequest("activity_fish/theme_buy", 2);
    EXPECT_EQ(counted.GetInt("count"), 3);
    // The first purchase, sent without a parameter name, is the baseline: one field more means
    // that count was added and nothing else.
    EXPECT_EQ(counted.Size(), plain.Size() + 1);
}

TEST_F(ScriptHelpersJourney, AShortBuyOffersTheShopInstead) {
    LogIn();
    int shops = 0;
    // Replaces the way to the shop with a counter, so that the test sees the call without a shop
    // window.
    ScriptHelperContext::inst.openCouponShop = [&] { ++shops; };
    LuaUtils::Buy("Lantern", 50, "activity_fish", "theme_buy", {}, Value());
    WaitForText("You do not have enough coupons. Top up now?");
    Press("message_box/ok");
    Step();
    EXPECT_EQ(shops, 1);
    EXPECT_TRUE(standIn->fish.Received("activity_fish/theme_buy").empty());
}

// The coupons that the lobby shows are the ones that a script's purchase counts.
TEST_F(ScriptHelpersJourney, CouponsInHandBuyWithoutATopUp) {
    // The balances are set before the login, so that the client receives them from the server.
    standin::Account& sample = standIn->accounts.Sample();
    sample.gold = 4321;
    sample.diamonds = 65;
    sample.State<standin::StoreAccount>().coupons = 120;
    LogIn();
    WaitForServersBalances();
    EXPECT_EQ(LuaUtils::GetItemCount(101), 4321);
    EXPECT_EQ(LuaUtils::GetItemCount(102), 65);
    EXPECT_EQ(LuaUtils::GetItemCount(103), 120);

    int shops = 0;
    ScriptHelperContext::inst.openCouponShop = [&] { ++shops; };
    // Both ways to a shop raise the same counter, so the 0 at the end rules out either.
    ScriptHelperContext::inst.storeExBuy = [&](auto&&...) { ++shops; };
    // The price equals the whole balance: 120 of 120 coupons still counts as enough.
    LuaUtils::Buy("Lantern", 120, "activity_fish", "theme_buy", {}, Value());
    WaitForText("Spend 120 coupons on Lantern?");
    Press("message_box/ok");
    WaitForRequest("activity_fish/theme_buy");
    LuaUtils::BuyEx("Lantern", 50, "activity_fish", "theme_buy", {}, Value());
    WaitForText("Spend 50 coupons on Lantern?");
    Press("message_box/ok");
    WaitForRequest("activity_fish/theme_buy", 2);
    LuaUtils::BuyPeach(2, 100);
    Press(WaitFor("message_box/ok"));
    EXPECT_EQ(WaitForRequest("game/disturb_sky_buy_peach").GetInt("count"), 2);
    EXPECT_EQ(shops, 0) << "a purchase that the coupons cover took the way to the shop";
}

// Draw 1 is sent and starts the pause; draw 2 at once and draw 3 after 1 s are dropped, not
// queued. Draw 4 comes about 2.2 s after the first but only 1.2 s after the third, so it also
// shows that a dropped draw does not start the pause again.
TEST_F(ScriptHelpersJourney, ALuckyStrikeDrawWaitsTwoSecondsBeforeTheNext) {
    LogIn();
    LuaUtils::LuckyStrikeDraw(1);
    LuaUtils::LuckyStrikeDraw(2);
    WaitForRequest("game/second_anniversary_lottery_reward");
    Wait(1);
    LuaUtils::LuckyStrikeDraw(3);
    Wait(1.2f);
    LuaUtils::LuckyStrikeDraw(4);
    EXPECT_EQ(WaitForRequest("game/second_anniversary_lottery_reward", 2).GetInt("lottery_type"), 4);
    EXPECT_EQ(standIn->fish.Received("game/second_anniversary_lottery_reward").at(0).GetInt("lottery_type"), 1);
}

// The pause is the class's: it ends after 2 s even when the bridge's component is not there to run it.
TEST_F(ScriptHelpersJourney, ALuckyStrikeDrawEndsItsPauseWithoutTheBridgeComponent) {
    LogIn();
    // Holding the reference here lets the bridge be put back after the second draw, which must
    // itself run without it.
    const Ref<LuaUtils> bridge = std::exchange(LuaUtils::inst, Ref<LuaUtils>());
    LuaUtils::LuckyStrikeDraw(1);
    WaitForRequest("game/second_anniversary_lottery_reward");
    Wait(2.2f);
    LuaUtils::LuckyStrikeDraw(2);
    LuaUtils::inst = bridge;
    EXPECT_EQ(WaitForRequest("game/second_anniversary_lottery_reward", 2).GetInt("lottery_type"), 2);
}

}  // namespace
}  // namespace Fish
