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
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/net_monitor.h"
#include "standin/features/guide.h"
#include "tests/journeys/two_players.h"

namespace Fish {
namespace {

using namespace std::chrono_literals;

/// What each of the two players must see the other do.
constexpr int kShotsToSee = 5;
constexpr int kCatchesToSee = 1;

/// The road of a new player, from an empty data folder, by presses alone: the hall, the fish game and its lobby, a
/// table with its shots and catches, the table's menu, and back through the lobby to the hall. Each step says what it
/// does, so that the road can be followed where there is no window to watch.
class MainRoadJourney : public FishJourney {
protected:
    MainRoadJourney() {
        content = Application::Content::Package;
        standIn->State<standin::TutorialRules>().newGuests = true;
    }

    static void Tell(std::string_view what) { std::cout << "  " << what << std::endl; }

    static void Picture(std::string_view name) {
        const std::string file = Format("main_road-{0}", name);
        Screenshot(file);
        Tell(Format("    screenshot {0}.png", file));
    }

    /// Whichever of the lobby's greetings are up: the hall's notice, then the day's sign-in.
    void CloseLobbyWindows() {
        WaitUntil("the lobby has started its popups", [] { return !NoticeFlapData::inst()->isInitFlap; });
        Wait(1);
        for (const char* window : {"notice", "sign_in"}) {
            if (!IsShown(window)) continue;
            Press(Format("{0}/close", window));
            WaitUntilGone(window);
            Wait(1);
        }
    }
};

JOURNEY(MainRoadJourney, MainRoad) {
    Tell("The hall starts, with an empty data folder.");
    StartClient();
    WaitFor("LoginView/guest", 30);
    Picture("hall_login");

    Tell("Press \"last account\", which a new player does not have: the login says why it failed.");
    Press("LoginView/again");
    WaitForText("log in again", 30);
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

    Tell("Open the table's menu, press \"leave\" and confirm.");
    Press("game_ui_menu/open");
    Wait(0.3f);
    Picture("table_menu");
    Press("game_ui_menu/frame/leave");
    Press("message_box/ok");
    WaitForRequest("table_call/leave");
    WaitFor("lobby/top/back", 60);

    Tell("Back in the lobby, close whatever greets the player.");
    CloseLobbyWindows();
    Picture("lobby");

    Tell("Press the lobby's back button and confirm: the hall comes back.");
    Press("lobby/top/back");
    Press("message_box/ok");
    WaitFor("MainUI/games/fish", 30);
    EXPECT_FALSE(Host::PluginsFish::Instance()->isInFish);
    WaitUntilGone("NetLoading");
    Picture("hall_again");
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
