#include <utility>

#include "plugin/core/ui/message_box.h"
#include "scripting/lua_utils.h"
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
    EXPECT_EQ(counted.Size(), plain.Size() + 1);
}

TEST_F(ScriptHelpersJourney, AShortBuyOffersTheShopInstead) {
    LogIn();
    int shops = 0;
    ScriptHelperContext::inst.openCouponShop = [&] { ++shops; };
    LuaUtils::Buy("Lantern", 50, "activity_fish", "theme_buy", {}, Value());
    WaitForText("You do not have enough coupons. Top up now?");
    Press("message_box/ok");
    Step();
    EXPECT_EQ(shops, 1);
    EXPECT_TRUE(standIn->fish.Received("activity_fish/theme_buy").empty());
}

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
