#include "host/startup/sdk/sdk_context.h"
#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/activities/gifts/dole/views/dole.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "standin/features/dole.h"
#include "standin/features/store.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr const char* kLobbyGold = "lobby/top/gold/num";
constexpr float kMidSpin = 3.5f;

/// The bankruptcy discount wheel in the lobby, its pack bought with a top-up of coupons.
class DiscountWheelJourney : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        Host::SdkContext::inst.isInFish = [] { return true; };  // the platform's answers are the fish game's
    }

    static int64_t ShownGold() { return HandlerPlayerProperty::inst()->gold; }
    int64_t ServerGold() { return standIn->accounts.Sample().gold; }
};

// The wheel turns in sight, and the gold that it wins shows when the win does: no box over the turning wheel, and
// the lobby's gold stays as it was until the reward has been shown.
JOURNEY(DiscountWheelJourney, DiscountWheelHoldsItsWinUntilItStops) {
    QuietenTheSampleAccount();
    {
        standin::Account& sample = standIn->accounts.Sample();
        sample.gold = 5;
        sample.State<standin::StoreAccount>().coupons = 0;
        sample.State<standin::DoleOffer>().ends = standIn->clock.Now() + 3600;
    }
    LogInToLobby();
    WaitFor("dole_main/anchor/window_body/left/buy", 60);
    WaitForServersBalances();
    const int64_t gold = ShownGold();
    const std::string lobbyGold = TextOf(kLobbyGold);

    // With no coupons, a pack of them is paid for first; its word is still open when the wheel comes.
    Press("dole_main/anchor/window_body/left/buy");
    Press(WaitFor("message_box/ok"));
    Press(WaitFor("payment_sheet/sheet/frame/pay"));
    WaitUntilGone("payment_sheet");
    WaitFor("dole_win/anchor/window_body/wheel/turning/reel", 20);
    ASSERT_TRUE(IsShown("message_box")) << "the coupons' word";
    Wait(2);
    Screenshot("discount_wheel_waits");
    EXPECT_TRUE(standIn->fish.Received("game/discount_gift_lottery").empty()) << "the wheel turned behind a box";

    // Answered, the box goes and the wheel turns; the server has paid the win, which the lobby does not show yet.
    Press("message_box/ok");
    WaitUntilGone("message_box");
    WaitForRequest("game/discount_gift_lottery");
    WaitUntil("the draw", [] { return DoleData::inst()->win != nullptr; });
    const int64_t won = DoleData::inst()->win->goldTotal;
    ASSERT_GT(won, 0);
    EXPECT_EQ(ServerGold(), gold + won);
    // A word that comes while the wheel turns (the coupons' one, when it is late) waits beneath it.
    Wait(1);
    MessageBox::Inst()->Show("You received 60 coupons.");
    Step();
    ASSERT_TRUE(Find("message_box"));
    EXPECT_LT(Find("message_box")->SiblingIndex(), Find("dole_win")->SiblingIndex()) << "a box over the turning wheel";
    Wait(kMidSpin - 1);
    Screenshot("discount_wheel_turning");
    EXPECT_FALSE(IsShown("reward_5")) << "the reward over the turning wheel";
    EXPECT_EQ(ShownGold(), gold) << "the win showed while the wheel turned";
    EXPECT_EQ(TextOf(kLobbyGold), lobbyGold);

    // The first spin's amount shows when it stops, before any second spin.
    Wait(DoleReel::kSpinSeconds - kMidSpin + 0.2f);
    EXPECT_NE(TextOf("dole_win/anchor/window_body/info/extra/value"), "") << "the first spin's amount";
    WaitFor("dole_win/anchor/window_body/get", 30);
    EXPECT_EQ(ShownGold(), gold) << "the win showed before it was claimed";
    Press("dole_win/anchor/window_body/get");
    WaitFor("reward_5");
    Wait(0.5f);
    Screenshot("discount_wheel_reward");
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    WaitUntilGone("dole_win");
    EXPECT_EQ(ShownGold(), gold + won);
    Press("message_box/ok");  // The word waited for the wheel.
    WaitUntilGone("message_box");
    EXPECT_NE(TextOf(kLobbyGold), lobbyGold);
    // The offer still runs, so it opens again.
    Press(WaitFor("dole_main/anchor/close"));
    WaitUntilGone("dole_main");
    WaitForServersBalances();
}

}  // namespace
}  // namespace Fish
