#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "plugin/activities/events/hunt_shark/activity_hunt_shark.h"
#include "plugin/config/config.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/bag/bag.h"
#include "standin/features/event_calendar.h"
#include "standin/features/store.h"
#include "tests/journeys/two_players.h"

namespace Fish {
namespace {

constexpr int kTorpedo = ActivityHuntShark::kTorpedo;
constexpr int kFreeTorpedo = ActivityHuntShark::kFreeTorpedo;
constexpr const char* kDropChance = "standin.hunt_shark.drop_chance";
constexpr const char* kRivals = "standin.hunt_shark.rivals";

/// A catch at the table drops a torpedo, whose notice leads to the event's page in the activity window; there the
/// player takes the free torpedoes, buys more for coupons, strikes the shark with one and with ten, and looks at both
/// rankings.
class HuntSharkJourney : public TableJourney {
protected:
    HuntSharkJourney() {
        Rules().catchChance = 1;
        Settings::Set(kDropChance, 1);
        standIn->accounts.Sample().State<standin::StoreAccount>().coupons = 1000;
        standin::EventCalendar::Set(*standIn.Lock(), "hunt_shark", true);
    }
    ~HuntSharkJourney() override {
        Settings::Set(kDropChance, Json());
        Settings::Set(kRivals, Json());
    }

    int64_t Coupons() { return standIn->accounts.Sample().State<standin::StoreAccount>().coupons; }

    int64_t ServerTorpedoes() {
        const standin::Account account = standIn->accounts.Sample();
        return account.Count(kTorpedo) + account.Count(kFreeTorpedo);
    }

    /// The requests for the event's state so far, in the form for a table or the lobby's.
    size_t StateRequests() {
        return standIn->fish.Received("game/enterCNYDefend").size() +
               standIn->fish.Received("table_call2/enterCNYDefend").size();
    }
    void WaitForAnotherState(size_t before) {
        WaitUntil("the event's state is asked for again", [&] { return StateRequests() > before; });
    }

    void WaitForTheServersTorpedoes() {
        WaitUntil("the torpedoes shown are the server's", [this] {
            return ActivityHuntShark::inst()->torpedo == ServerTorpedoes() &&
                   Bag::GetItemCount(kTorpedo) + Bag::GetItemCount(kFreeTorpedo) == ServerTorpedoes();
        });
    }

    /// Sits down and fires until a torpedo drops, then follows its notice to the event's page.
    void FollowTheFirstTorpedo(const std::string& picture) {
        SitDown();
        // The great white swims through the tables while its hunt is open.
        WaitFor("1702");
        Wait(4);
        Screenshot(picture + "-shark");
        Marksman marksman(*this);
        while (!IsShown("drop_torpedo")) {
            ASSERT_LT(marksman.Frames(), kMostFiringFrames) << "no torpedo dropped";
            marksman.Fire();
        }
        marksman.Lift();
        Settings::Set(kDropChance, 0);
        Wait(0.5f);
        Screenshot(picture);
        Press("drop_torpedo/ok");
        WaitFor("hunt_shark/tab/tab1/hp", 30);
        WaitUntil("the shark's state has come", [] { return ActivityHuntShark::inst()->fullHp > 0; });
    }

    /// Strikes the shark and waits until its rewards have come and gone.
    void Strike(const std::string& button, const std::string& picture) {
        const size_t asked = StateRequests();
        Press(button);
        // The damage rises from the shark and stays beneath the prizes over the tab's top.
        const Ref<Node> damage = WaitFor("hunt_shark/tab/tab1/shark/damage");
        Wait(1);  // at the top of its rise
        Screenshot(picture + "_damage");
        for (int prize = 1; prize <= 4; ++prize) {
            const Rect icon = ScreenRect(Format("hunt_shark/tab/tab1/prizes/p{0}", prize));
            EXPECT_FALSE(LettersOf(damage).Overlaps(icon)) << picture << ": the damage lies on prize " << prize;
        }
        WaitFor("reward_5");
        Wait(0.3f);
        Screenshot(picture);
        WaitUntilGone("reward_5", 30);
        WaitForAnotherState(asked);
        WaitForTheServersTorpedoes();
    }
};

JOURNEY(HuntSharkJourney, HuntShark) {
    FollowTheFirstTorpedo("hunt_shark_dropped");
    WaitForText("Event: 12/26 to 01/01");
    Wait(0.5f);
    Screenshot("hunt_shark_page");
    EXPECT_EQ(TextOf("hunt_shark/tab/tab1/hp/label"), "1,000,000/1,000,000");
    // Before anybody's hit of the day, the day's best hits say so.
    Press("hunt_shark/tabs/rank2");
    WaitForText(Config::Str("string_hunt_shark_no_hits_today"));
    EXPECT_FALSE(IsShown("hunt_shark/tab/tab3/hits/hit_1"));
    Wait(0.5f);
    Screenshot("hunt_shark_best_hits_none");
    Press("hunt_shark/tabs/shark");
    WaitFor("hunt_shark/tab/tab1/hit10");

    // Ten torpedoes are more than the drops: the torpedo window, whose free ones are taken once a day.
    WaitForTheServersTorpedoes();
    ASSERT_LT(ActivityHuntShark::inst()->torpedo, 10);
    Press("hunt_shark/tab/tab1/hit10");
    WaitFor("get_torpedo/buy/purchase");
    EXPECT_TRUE(standIn->fish.Received("game/hitNian").empty());
    Wait(0.5f);
    Screenshot("hunt_shark_torpedoes");
    const int64_t before = ServerTorpedoes();
    const size_t asked = StateRequests();
    Press("get_torpedo/drops/free");
    WaitForAnotherState(asked);
    EXPECT_EQ(standIn->fish.Received("table_call2/enterCNYDefend").size(), 1u) << "at a table, the table's form";
    WaitForTheServersTorpedoes();
    EXPECT_EQ(ServerTorpedoes(), before + 5);
    // The reward popup says what was taken.
    WaitFor("reward_5/bg/1/num");
    Wait(0.5f);
    Screenshot("hunt_shark_free_torpedoes");
    EXPECT_EQ(TextOf("reward_5/bg/1/num"), "5");
    EXPECT_TRUE(Find<engine::Image>("reward_5/bg/1/icon")->sprite) << "the torpedo shows its icon";
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    Press("get_torpedo/drops/free");
    WaitForText("You have taken today's free torpedoes already.");

    // Ten more for 600 coupons.
    Press("get_torpedo/buy/purchase");
    Press("message_box/ok");
    EXPECT_EQ(WaitForRequest("game/buyFirecrackerByConch").GetInt("buyCount"), 10);
    WaitForText("The torpedoes are yours!");
    Press("message_box/ok");
    WaitUntilGone("get_torpedo");
    WaitForTheServersTorpedoes();
    EXPECT_EQ(ServerTorpedoes(), before + 15);
    WaitUntil("the shown coupons are the server's",
              [this] { return HandlerPlayerProperty::inst()->conch == Coupons(); });
    EXPECT_EQ(Coupons(), 400);

    Strike("hunt_shark/tab/tab1/hit1", "hunt_shark_hit1");
    EXPECT_EQ(standIn->fish.Received("game/hitNian").back().GetInt("hitTimes"), 1);
    Strike("hunt_shark/tab/tab1/hit10", "hunt_shark_hit10");
    EXPECT_EQ(standIn->fish.Received("game/hitNian").back().GetInt("hitTimes"), 10);
    WaitUntil("the shark shows its wounds",
              [] { return ActivityHuntShark::inst()->currHp < ActivityHuntShark::inst()->fullHp; });
    Screenshot("hunt_shark_wounded");

    // A player who takes another name and picture after the hits is ranked by the new ones.
    {
        const auto server = standIn.Lock();
        standin::Account& me = server->accounts.Sample();
        me.name = "Tide Nine";
        me.userData.Set("purl", "fish_head_puffer");
    }
    Press("hunt_shark/tabs/rank1");
    WaitFor("hunt_shark/tab/tab2/heroes/hero_1");
    Wait(0.5f);
    Screenshot("hunt_shark_heroes");
    EXPECT_EQ(Find<Image>("hunt_shark/tab/tab2/mine/rank/medal")->sprite->name, "common_medal_1") << "the only hunter";
    EXPECT_EQ(TextOf("hunt_shark/tab/tab2/heroes/hero_1/name"), "Tide Nine");
    EXPECT_EQ(Find<Image>("hunt_shark/tab/tab2/heroes/hero_1/head")->sprite->name, "fish_head_puffer");
    // Every prize stands whole inside its panel, the last one too.
    const Rect prizes = ScreenRect("hunt_shark/tab/tab2/prizes");
    for (int prize = 1; prize <= 3; ++prize) {
        const Rect icon = ScreenRect(Format("hunt_shark/tab/tab2/prizes/s{0}/icon", prize));
        EXPECT_TRUE(prizes.Contains(icon.Min()) && prizes.Contains(icon.Max() - Vec2{1, 1})) << "prize " << prize;
    }
    Press("hunt_shark/tabs/rank2");
    WaitFor("hunt_shark/tab/tab3/hits/hit_1");
    Wait(0.5f);
    Screenshot("hunt_shark_best_hits");
    EXPECT_EQ(TextOf("hunt_shark/tab/tab3/hits/hit_1/userName"), "Tide Nine");
    EXPECT_FALSE(IsShown("hunt_shark/tab/tab3/empty"));
    // The day reads as one date after its caption, "Best hits of 12/30" as well as "Best hits of 1/2", whatever the
    // date of the server's reply.
    for (const auto& [monthOfYear, dayOfMonth] :
         {std::pair{12, 30}, std::pair{1, 2},
          std::pair{ActivityHuntShark::inst()->month, ActivityHuntShark::inst()->day}}) {
        ActivityHuntShark::inst()->month = monthOfYear;
        ActivityHuntShark::inst()->day = dayOfMonth;
        EventCenter::Trigger(Events::EVT_ACTIVITY_CNYSINGDAMAGERANK);
        Step();
        const auto letters = [](const char* part) { return LettersOf(Find(Format("tab3/day_line/{0}", part))); };
        const Rect caption = letters("caption"), month = letters("month"), slash = letters("slash"),
                   day = letters("day");
        const float unit = Screen::Size().y / Screen::kDesignHeight;
        EXPECT_GT(month.x - caption.Max().x, 2 * unit) << monthOfYear << "/" << dayOfMonth;
        EXPECT_LT(month.x - caption.Max().x, 14 * unit) << monthOfYear << "/" << dayOfMonth;
        EXPECT_LT(slash.x - month.Max().x, 4 * unit) << monthOfYear << "/" << dayOfMonth;
        EXPECT_LT(day.x - slash.Max().x, 4 * unit) << monthOfYear << "/" << dayOfMonth;
    }
    // Yesterday's best hits are the server's other hunters', best first.
    Press("hunt_shark/tab/tab3/yesterday");
    WaitFor("yesterday/hit_1/userName");
    Wait(0.5f);
    Screenshot("hunt_shark_yesterday");
    EXPECT_EQ(TextOf("yesterday/hit_1/userName"), "Marlin Moss");
    EXPECT_FALSE(IsShown("yesterday/empty"));
    Press("yesterday/anchor/close");
    WaitUntilGone("yesterday/hits");
    // With nobody's hit of yesterday, the window says so.
    Settings::Set(kRivals, Json::Array());
    Press("hunt_shark/tabs/rank1");
    Press("hunt_shark/tabs/rank2");
    WaitForRequest("game/getCNYSingleDamageRank", 2);
    Press("hunt_shark/tab/tab3/yesterday");
    WaitForText(Config::Str("string_hunt_shark_no_hits_yesterday"));
    EXPECT_FALSE(IsShown("yesterday/hit_1"));
    Wait(0.5f);
    Screenshot("hunt_shark_yesterday_none");
    Press("yesterday/anchor/close");
    WaitUntil(
        "the shown gold is the server's", [this] { return HandlerPlayerProperty::inst()->gold == ServerGold(); }, 30);
}

// Too few coupons for ten torpedoes: the coupon pack that covers the 600 is offered, not the shop's first charge, and
// once it is paid the torpedoes are bought by themselves.
JOURNEY(HuntSharkJourney, HuntSharkTorpedoesAfterATopUp) {
    standIn->accounts.Sample().State<standin::StoreAccount>().coupons = 500;
    FollowTheFirstTorpedo("hunt_shark_dropped_for_top_up");
    // The lobby, which this journey passes by, would have asked for the catalogue.
    NetSender::SendNewShopData();
    WaitUntil("the catalogue", [] { return ShopData::inst.CheckIsProductExist("VK28K006810303"); });
    WaitForTheServersTorpedoes();
    const int64_t before = ServerTorpedoes();
    Press("hunt_shark/torpedoes/more");
    Press(WaitFor("get_torpedo/buy/purchase"));
    WaitForText("600 are needed");
    Wait(0.5f);
    Screenshot("hunt_shark_torpedo_top_up");
    Press("message_box/ok");
    const Ref<Node> pay = WaitFor("payment_sheet/sheet/frame/pay");
    EXPECT_EQ(standIn->fish.Received("store_fish/order_transaction").back().GetString("prodId"), "VK28K006810303");
    Press(pay);
    EXPECT_EQ(WaitForRequest("game/buyFirecrackerByConch").GetInt("buyCount"), 10);
    WaitForText("The torpedoes are yours!");
    WaitForTheServersTorpedoes();
    EXPECT_EQ(ServerTorpedoes(), before + 10);
    EXPECT_EQ(Coupons(), 500 + 680 - 600);
    WaitUntil("the shown coupons are the server's",
              [this] { return HandlerPlayerProperty::inst()->conch == Coupons(); });
}

// A refused strike says why and hurts nothing; the next strike goes.
JOURNEY(HuntSharkJourney, HuntSharkStrikeRefused) {
    FollowTheFirstTorpedo("hunt_shark_dropped_once");
    WaitForTheServersTorpedoes();
    const int64_t torpedoes = ServerTorpedoes();
    const int64_t hp = ActivityHuntShark::inst()->currHp;
    standIn->fish.Refuse("game/hitNian", 1);
    Press("hunt_shark/tab/tab1/hit1");
    WaitForRequest("game/hitNian");
    WaitForText("Not enough torpedoes.");
    Screenshot("hunt_shark_strike_refused");
    EXPECT_FALSE(IsShown("reward_5"));
    EXPECT_EQ(ActivityHuntShark::inst()->currHp, hp);
    EXPECT_EQ(ActivityHuntShark::inst()->torpedo, torpedoes);
    EXPECT_TRUE(Find<Button>("hunt_shark/tab/tab1/hit1")->interactable) << "the strike button is given back";
    Strike("hunt_shark/tab/tab1/hit1", "hunt_shark_strike_after_refusal");
    EXPECT_EQ(standIn->fish.Received("game/hitNian").size(), 2u);
}

// A torpedo that drops while the finger holds on the sea opens its notice under the finger: lifting it there presses
// neither of the notice's buttons, which only a new touch does.
JOURNEY(HuntSharkJourney, HuntSharkDropUnderAHeldFingerTakesNoPress) {
    SitDown();
    UIPopup::Load("ui_activity_hunt_shark", "drop_torpedo", false);
    WaitFor("drop_torpedo/ok");
    Wait(1);  // Once it has opened.
    const Vec2 go = ScreenPoint("drop_torpedo/ok");
    Press("drop_torpedo/cancel");
    WaitUntilGone("drop_torpedo");
    int asked = 0;
    Object listener;
    EventCenter::Listen(Events::EVT_SHOW_ACTIVITY,
                        {&listener, [&](const std::string&, const std::string&) { ++asked; }});

    FingerDown(go);
    WaitUntil(
        "a torpedo drops", [] { return IsShown("drop_torpedo"); }, 30);
    Settings::Set(kDropChance, 0);
    Wait(1);
    const size_t notices = FindAll("drop_torpedo").size();
    FingerUp();
    Wait(0.5f);
    Screenshot("hunt_shark_dropped_under_the_finger");
    EXPECT_EQ(FindAll("drop_torpedo").size(), notices) << "lifting the finger closed a notice";
    EXPECT_EQ(asked, 0) << "lifting the finger pressed Go";
    // A new touch on Go is the player's.
    PressAt(go);
    WaitUntil(
        "the notice closes", [&] { return FindAll("drop_torpedo").size() == notices - 1; }, 1);
    WaitUntil(
        "the event is asked for", [&] { return asked == 1; }, 30);
}

}  // namespace
}  // namespace Fish
