#include <sys/wait.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <thread>

#include "app/client.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "host/startup/plugins_manager.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/activities/events/hunt_shark/activity_hunt_shark.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/minigames/card_games/mermaid_game.h"
#include "plugin/net/net_monitor.h"
#include "standin/features/card_games.h"
#include "standin/features/event_calendar.h"
#include "standin/features/guide.h"
#include "standin/features/store.h"
#include "tests/journeys/two_players.h"
#include "tests/support/expected_errors.h"

namespace Fish {
namespace {

using namespace std::chrono_literals;

/// What each of the two players must see the other do.
constexpr int kShotsToSee = 5;
constexpr int kCatchesToSee = 1;

/// The road of a new player, from an empty data folder, by presses alone: the hall, the fish game and its lobby, a
/// table with its shots and catches, the table's menu, and back through the lobby to the hall. Each step says what it
/// does, so that the road can be followed where there is no window to watch.
class MainRoadJourney : public TwoAtOneTable {
protected:
    MainRoadJourney() {
        content = Application::Content::Package;
        standIn->State<standin::TutorialRules>().newGuests = true;
        // Only a second player, which runs in real time, needs the frames paced.
        pausePerWaitingFrame = {};
        // The shark hunt is on; its torpedoes drop at no table, so that the road goes the same way each time.
        standin::EventCalendar::Set(*standIn.Lock(), "hunt_shark", true);
        Settings::Set(kTorpedoChance, 0);
    }
    ~MainRoadJourney() override { Settings::Set(kTorpedoChance, Json()); }

    static constexpr const char* kTorpedoChance = "standin.hunt_shark.drop_chance";

    static void Tell(std::string_view what) { std::cout << "  " << what << std::endl; }

    static void Picture(std::string_view name) {
        const std::string file = Format("main_road-{0}", name);
        Screenshot(file);
        Tell(Format("    screenshot {0}.png", file));
    }

    /// Whichever of the lobby's greetings are up: the hall's notice, the three-day gift of a player who has played,
    /// then the day's sign-in.
    void CloseLobbyWindows() {
        WaitUntil("the lobby has started its popups", [] { return !NoticeFlapData::inst()->isInitFlap; });
        Wait(1);
        for (const char* window : {"notice", "3day_gift", "sign_in"}) {
            if (!IsShown(window)) continue;
            Tell(Format("    close the {0} window", window));
            Press(Format("{0}/close", window));
            WaitUntilGone(window);
            Wait(1);
        }
    }

    /// From the hall's login as a new guest, through the fish game's tutorial and its skip, to a table.
    void FromTheHallToATable() {
        Tell("The hall starts, with an empty data folder.");
        StartClient();
        WaitFor("LoginView/guest", 30);
        Picture("hall_login");

        Tell("Press \"last account\", which a new player does not have: the login says so without asking the servers.");
        Press("LoginView/again");
        WaitForText("No account has played on this device yet", 30);
        EXPECT_TRUE(standIn->web.Received("lbtoken").empty());
        EXPECT_FALSE(ShowsText("expired")) << "a login that never was cannot have expired";
        Picture("hall_login_refused");

        Tell("Press \"guest\" on the hall's login.");
        Press("LoginView/guest");
        WaitFor("MainUI/games/fish", 30);
        WaitUntilGone("NetLoading");
        Picture("hall");

        Tell("Press the fish game in the hall: it downloads its packs and logs in.");
        Press("MainUI/games/fish");
        WaitUntil(
            "the fish game has logged in", [] { return NetMonitor::Inst()->CheckState(); }, 60);
        EXPECT_TRUE(Host::PluginsFish::Instance()->isInFish);

        Tell("The lobby takes a new player into the tutorial, which offers its skip after a while without a touch.");
        WaitUntil(
            "the tutorial's table stands", [] { return Game::isSingleMode && IsShown("guide_gift/panel/take"); }, 60);
        Picture("tutorial");
        Press(WaitFor("guide/anchor/skip", 15));
        Picture("tutorial_skip");
        Tell("Press the skip's button: it takes the player to a table.");
        Press("force_guide_skip/card/next/button");
        WaitUntil(
            "the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); }, 60);
        Wait(1);
        Picture("table");
        Tell("A newcomer's table offers the online-time gift, which comes due later: close it for now.");
        Press(WaitFor("online_gift/anchor/close", 10));
        WaitUntilGone("online_gift");
    }

    void CatchAFish() {
        Tell("Hold the finger on the fish, following them, until one is caught.");
        Marksman marksman(*this);
        while (marksman.Catches(Me::userId) == 0) {
            ASSERT_LT(marksman.Frames(), kMostFiringFrames) << "no catch in two minutes of firing";
            marksman.Fire();
        }
        marksman.Lift();
        Tell(Format("    {0} shots, a catch", marksman.Shots(Me::userId)));
        Wait(0.5f);
        Picture("catch");
        EXPECT_GT(standIn->fish.Received("fire_verify").size(), 0u);
    }

    /// The table's menu leads back to the lobby.
    void LeaveTheTable() {
        Tell("Open the table's menu, press \"leave\" and confirm.");
        Press("game_ui_menu/open");
        Wait(0.3f);
        Picture("table_menu");
        Press("game_ui_menu/frame/leave");
        Press("message_box/ok");
        WaitForRequest("table_call/leave");
        WaitFor("lobby/top/back", 60);
    }

    /// The account that the server keeps for the player.
    standin::Account ServerAccount() { return standIn->accounts.At(Me::userId); }

    /// The balances shown are the server's, once the flights have landed.
    void ExpectTheServersBalances() {
        WaitUntil("the shown balances reach the server's", [this] {
            const standin::Account account = ServerAccount();
            return HandlerPlayerProperty::inst()->gold == account.gold &&
                   HandlerPlayerProperty::inst()->diamond == account.diamonds;
        });
    }

    /// Closes the reward popup once it has come.
    void TakeRewards() {
        WaitUntil("the reward popup", [] { return IsShown("reward_5") || IsShown("reward_10"); });
        Wait(0.5f);
        Press(IsShown("reward_5") ? "reward_5/close" : "reward_10/close");
        WaitUntil("the reward popup goes", [] { return !IsShown("reward_5") && !IsShown("reward_10"); });
    }

    /// The lobby's back button leads back to the hall.
    void BackToTheHall() {
        Tell("Press the lobby's back button and confirm: the hall comes back.");
        Press("lobby/top/back");
        Press("message_box/ok");
        WaitFor("MainUI/games/fish", 30);
        EXPECT_FALSE(Host::PluginsFish::Instance()->isInFish);
        WaitUntilGone("NetLoading");
        Picture("hall_again");
    }
};

JOURNEY(MainRoadJourney, MainRoad) {
    FromTheHallToATable();
    CatchAFish();
    LeaveTheTable();
    Tell("Back in the lobby, close whatever greets the player.");
    CloseLobbyWindows();
    Picture("lobby");

    BackToTheHall();
}

/// The whole game, from an empty data folder and by presses alone: the hall's login, the tutorial, a table shared
/// with a second player, the lobby's greetings to their end, a purchase, the bag, an event, a gift, a mini-game, and
/// back to the hall.
JOURNEY(MainRoadJourney, WholeGame) {
    FromTheHallToATable();

    Tell("A second player sits down at the table; each fires until the other's shots and catches show.");
    standIn.Lock()->State<standin::CardGameRules>().dropChance = 1;  // The first catch brings a mini-game's card.
    const auto paced =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<float>(kFrameSeconds));
    pausePerWaitingFrame = paced;
    StartSecondPlayer("SecondPlayerChild.ThroughTheWholeGame");
    WaitForSecondPlayer();
    Marksman marksman(*this);
    // Twice the shots that the other must see: the last ones may still be on their way when this player leaves.
    while (marksman.Shots(kSecondUserId) < kShotsToSee || marksman.Catches(kSecondUserId) < kCatchesToSee ||
           marksman.Catches(Me::userId) < kCatchesToSee || marksman.Shots(Me::userId) < 2 * kShotsToSee) {
        ASSERT_LT(marksman.Frames(), 2 * kMostFiringFrames) << SecondPlayerLog();
        ASSERT_FALSE(SecondPlayerStatus()) << "the second player left early\n" << SecondPlayerLog();
        std::this_thread::sleep_for(pausePerWaitingFrame);  // The other client runs in real time.
        marksman.Fire();
    }
    marksman.Lift();
    Picture("whole_game-two_at_the_table");

    Tell("The catch dropped a mini-game card into its slot: press it, and turn the mermaid's coins until she ends.");
    standIn.Lock()->State<standin::CardGameRules>().dropChance = 0;
    Press(WaitFor("mini_game_card/button", 10));
    const Ref<MermaidGame> mermaid = WaitFor("mermaid", 10)->Get<MermaidGame>();
    Wait(0.6f);
    Picture("whole_game-mini_game");
    for (int coin = MermaidGame::coinNum; coin >= 1 && !mermaid->isEnd; --coin) {
        Press(Format("mermaid/grid/coin{0}/button", coin));
        Wait(0.3f);
    }
    ASSERT_TRUE(mermaid->isEnd) << "the mermaid's game did not end";
    Tell(Format("    the mermaid paid {0}", mermaid->curScore));
    Wait(2);
    Picture("whole_game-mini_game_end");
    WaitUntilGone("mermaid", 15);
    LeaveTheTable();
    ExpectSecondPlayerPassed();
    pausePerWaitingFrame = {};

    Tell("Back in the lobby, its greetings come one after another: close each, to the end of the queue.");
    CloseLobbyWindows();
    EXPECT_TRUE(LobbyPopNotice::pops.empty()) << "the lobby's queue still holds " << Join(LobbyPopNotice::pops, ", ");
    Picture("whole_game-lobby");

    Tell("Press the shop: the first-charge offer comes first. Buy it, and pay on the platform's sheet.");
    Press("shop_button");
    Press(WaitFor("charge/buy", 10));
    Press(WaitFor("payment_sheet/sheet/frame/pay", 10));
    WaitUntilGone("payment_sheet");
    TakeRewards();
    Picture("whole_game-first_charge");
    EXPECT_EQ(ServerAccount().State<standin::StoreAccount>().bought["VK28P000110101"], 1);
    Press("charge/anchor/close");
    Tell("Closing the offer opens the shop: close it too.");
    Press(WaitFor("shop/anchor/close", 10));
    WaitUntilGone("shop");
    ExpectTheServersBalances();

    Tell("Press the bag: it holds the cards that came with the purchase.");
    Press("lobby/bag");
    WaitFor("bag_main/cells/viewport/content/bag_item");
    Wait(0.5f);
    Picture("whole_game-bag");
    Press("bag_main/anchor/close");
    WaitUntilGone("bag_main");

    Tell("Press the events: the activity window opens on the gift for allowing notices. Take it.");
    WaitUntil("the activity pages are on the device", [] { return !Find<ActivityBtn>("activity_entry")->syncing; });
    Press("activity_entry");
    Press(WaitFor("push_gift/get", 20));
    TakeRewards();
    Picture("whole_game-gift");
    Press("activity/anchor/close");
    WaitUntilGone("activity");
    ExpectTheServersBalances();

    Tell(
        "Press the lobby's shark button: the event's page. A strike needs torpedoes: take the day's free ones, which "
        "the"
        " reward popup shows.");
    Press("btnShark");
    Press(WaitFor("hunt_shark/tab/tab1/hit1", 20));
    Press(WaitFor("get_torpedo/drops/free", 10));
    WaitUntil("the free torpedoes have come", [] { return ActivityHuntShark::inst()->torpedo > 0; });
    WaitFor("reward_5/bg/1/num");
    Wait(0.5f);
    Picture("whole_game-event_torpedoes");
    TakeRewards();
    Press("get_torpedo/anchor/close");
    WaitUntilGone("get_torpedo");
    Tell("Strike the shark with one torpedo: its rewards come.");
    Press("hunt_shark/tab/tab1/hit1");
    TakeRewards();
    WaitUntil("the shark shows its wound",
              [] { return ActivityHuntShark::inst()->currHp < ActivityHuntShark::inst()->fullHp; });
    Picture("whole_game-event");
    Press("activity/anchor/close");
    WaitUntilGone("activity");
    ExpectTheServersBalances();

    BackToTheHall();
    EXPECT_FALSE(WasLogged("Refused a web address")) << "the game asks only the hosts that the settings name";
}

/// Each player sees the other's shots and catches.
JOURNEY(TwoAtOneTable, TwoAtOneTable) {
    SitDown();
    StartSecondPlayer("SecondPlayerChild.AtTheTableOfAnother");
    WaitForSecondPlayer();
    const int theirSeat = Game::players->Get(kSecondUserId)->seatId;
    EXPECT_NE(theirSeat, Game::seatId);

    // Both fire until each has seen the other's shots and catches; the other then leaves the table and ends.
    Marksman marksman(*this);
    const auto seenEnough = [&] {
        return marksman.Shots(kSecondUserId) >= kShotsToSee && marksman.Catches(kSecondUserId) >= kCatchesToSee;
    };
    for (int framesSinceItEnded = 0; !SecondPlayerStatus() || !seenEnough();) {
        ASSERT_LT(marksman.Frames(), 2 * kMostFiringFrames) << SecondPlayerLog();
        if (SecondPlayerStatus() && ++framesSinceItEnded > kFramesToPressAgain)
            FAIL() << "the second player ended before its shots and catches showed here\n" << SecondPlayerLog();
        std::this_thread::sleep_for(pausePerWaitingFrame);  // The other client runs in real time.
        marksman.Fire();
    }
    marksman.Lift();
    const int status = *SecondPlayerStatus();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << SecondPlayerLog();
    EXPECT_THAT(SecondPlayerLog(), testing::HasSubstr("[  PASSED  ] 1 test")) << "it ran, and was not skipped";
    EXPECT_GE(marksman.Shots(Me::userId), kShotsToSee);
    EXPECT_GE(marksman.Catches(Me::userId), kCatchesToSee);
    WaitUntil("the second player has left", [] { return !Game::players->Get(kSecondUserId); });
    Screenshot("two_at_one_table");
}

/// The other player of the whole game's table: it sits down, fires until it has seen the first player's shots and
/// catches, and leaves once the first player has.
TEST_F(SecondPlayerChild, ThroughTheWholeGame) {
    Connect();
    GoToTable();
    const PlayerPtr first = FirstPlayer();
    ASSERT_TRUE(first) << "nobody else sits at the table";
    const int64_t firstId = first->userId;
    Marksman marksman(*this);
    while (!Game::players || Game::players->Get(first->seatId)) {
        ASSERT_TRUE(Game::players) << "this player's table was let go before the first player left it";
        ASSERT_LT(marksman.Frames(), 2 * kMostFiringFrames) << "the first player stayed at the table";
        std::this_thread::sleep_for(pausePerWaitingFrame);
        marksman.Fire();
    }
    marksman.Lift();
    EXPECT_GE(marksman.Shots(firstId), kShotsToSee);
    EXPECT_GE(marksman.Catches(firstId), kCatchesToSee);
    Press("game_ui_menu/open");
    Press("game_ui_menu/frame/leave");
    Press("message_box/ok");
    WaitFor("lobby/quick", 60);
}

/// The other player of TwoAtOneTable, run by it. The client logs in to that test's stand-in, enters the room of the
/// table from its lobby, and fires until it has seen the first player's shots and catches.
TEST_F(SecondPlayerChild, AtTheTableOfAnother) {
    Connect();
    GoToTable();
    const PlayerPtr first = FirstPlayer();
    ASSERT_TRUE(first) << "nobody else sits at the table";

    Marksman marksman(*this);
    while (marksman.Shots(first->userId) < kShotsToSee || marksman.Catches(first->userId) < kCatchesToSee ||
           marksman.Catches(Me::userId) < kCatchesToSee) {
        ASSERT_LT(marksman.Frames(), kMostFiringFrames) << "the other player's shots and catches did not show";
        std::this_thread::sleep_for(pausePerWaitingFrame);
        marksman.Fire();
    }
    marksman.Lift();
    Screenshot("two_at_one_table-second");
    Press("game_ui_menu/open");
    Press("game_ui_menu/frame/leave");
    Press("message_box/ok");
    WaitFor("lobby/quick", 60);
}

}  // namespace
}  // namespace Fish
