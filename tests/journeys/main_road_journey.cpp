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
#include "engine/ui/pointer.h"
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
#include "tests/journeys/table_journey.h"
#include "tests/support/child_test.h"

namespace Fish {
namespace {

using namespace std::chrono_literals;

/// How far a fish that is aimed at must be from the edges of the screen, in pixels.
constexpr float kInsideEdge = 150;
/// Frames between two moves of the finger onto a fish.
constexpr int kFramesPerAim = 8;
/// Frames without a shot after which the finger is lifted and put down again, as after a boss round that held the
/// fire back.
constexpr int kFramesToPressAgain = 80;
/// The longest that a player keeps firing: two minutes of game time.
constexpr int kMostFiringFrames = 40 * 120;

/// Where the second player of a shared table finds its settings and its account: set only in its own process.
constexpr const char* kSecondPlayerVariable = "FISHHALL_SECOND_PLAYER";
constexpr int64_t kSecondUserId = 10002;
/// What each of the two players must see the other do.
constexpr int kShotsToSee = 5;
constexpr int kCatchesToSee = 1;

/// Whether a touch there reaches the sea, and not a button over it.
bool OnTheSea(Vec2 point) {
    const Ref<Node> hit = Pointer::Hit(point);
    return !hit || hit->Name() == "touch";
}

/// A fish well inside the screen and under no button, if there is one.
std::optional<Vec2> AimPoint() {
    if (!GameView::inst) return std::nullopt;
    const Vec2 screen = Screen::Size();
    for (const Ref<FishNode>& fish : GameView::inst->GetFishesInScreen()) {
        const Vec3 point = Camera::Main()->WorldToScreen(fish->GetNode()->WorldPosition());
        if (point.x > kInsideEdge && point.y > kInsideEdge && point.x < screen.x - kInsideEdge &&
            point.y < screen.y - kInsideEdge && OnTheSea({point.x, point.y}))
            return Vec2{point.x, point.y};
    }
    return std::nullopt;
}

/// Holds a finger on the fish of the table, moving it after them, and counts the shots and catches that the table
/// shows of each player.
class Marksman {
public:
    explicit Marksman(Journey& journey) : journey_(journey) {
        EventCenter::Listen(Events::PLAYER_FIRE, {&listener_, [this](int64_t userId) { ++shots_[userId]; }});
        EventCenter::Listen(Events::CATCH_SUCCESS,
                            {&listener_, [this](int, int seatId, int, int, CommonItems, int, bool, int) {
                                 if (const PlayerPtr player = Game::players ? Game::players->Get(seatId) : nullptr)
                                     ++catches_[player->userId];
                             }});
    }

    /// One frame of firing.
    void Fire() {
        if (!down_) {
            if (const std::optional<Vec2> aim = AimPoint()) {
                journey_.FingerDown(*aim);
                down_ = true;
                lastShotFrame_ = frame_;
            } else {
                journey_.Step();
            }
            ++frame_;
            return;
        }
        journey_.Step();
        ++frame_;
        if (const int shots = Shots(Me::userId); shots != shotsBefore_) {
            shotsBefore_ = shots;
            lastShotFrame_ = frame_;
        } else if (frame_ - lastShotFrame_ >= kFramesToPressAgain) {
            Lift();
            return;
        }
        if (frame_ % kFramesPerAim == 0)
            if (const std::optional<Vec2> aim = AimPoint()) journey_.FingerTo(*aim);
    }

    void Lift() {
        if (std::exchange(down_, false)) journey_.FingerUp();
    }

    int Shots(int64_t userId) const { return shots_.contains(userId) ? shots_.at(userId) : 0; }
    int Catches(int64_t userId) const { return catches_.contains(userId) ? catches_.at(userId) : 0; }
    int Frames() const { return frame_; }

private:
    Journey& journey_;
    Object listener_;
    std::map<int64_t, int> shots_, catches_;
    bool down_ = false;
    int frame_ = 0, lastShotFrame_ = 0, shotsBefore_ = 0;
};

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

/// Two players at one table of the stand-in: the sample account here, and a second account in a client of its own,
/// in a process of its own (the game's services are single), which runs SecondPlayerChild.AtTheTableOfAnother. Both
/// clients run at about real time, since the second one is not stepped with the stand-in.
class TwoAtOneTable : public TableJourney {
protected:
    TwoAtOneTable() {
        Rules().catchChance = 1;
        pausePerWaitingFrame =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<float>(kFrameSeconds));
        standIn->accounts.Add(Json{{"userId", kSecondUserId},
                                   {"authorCode", "second"},
                                   {"name", "Second Mate"},
                                   {"gold", 500000},
                                   {"diamonds", 200},
                                   {"exp", 2600},
                                   {"level", 5},
                                   {"weaponId", 2114}});
    }

    /// Starts the second player's client against this stand-in.
    void StartSecondPlayer() {
        const standin::Account account = standIn->accounts.At(kSecondUserId);
        const std::string assignment =
            Format("{0}={1}|{2}|{3}|{4}", kSecondPlayerVariable, (Files::DataDir() / "journey_settings.yaml").string(),
                   account.userId, account.authorCode, account.token);
        second_ = std::make_unique<ChildTest>("SecondPlayerChild.AtTheTableOfAnother", std::vector{assignment},
                                              Files::DataDir() / "second_player.log");
    }

    /// The second player's exit status once it has ended.
    std::optional<int> SecondPlayerStatus() { return second_->Status(); }

    std::string SecondPlayerLog() const { return second_ ? second_->Output() : ""; }

private:
    std::unique_ptr<ChildTest> second_;
};

JOURNEY(TwoAtOneTable, TwoAtOneTable) {
    SitDown();
    StartSecondPlayer();
    WaitUntil(
        "the second player sits down at this table",
        [] { return Game::players && Game::players->Get(kSecondUserId) != nullptr; }, 60);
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
class SecondPlayerChild : public Journey {
protected:
    struct Program {
        void Step(float seconds) { client.Step(seconds); }
        app::Client client;
    };

    void SetUp() override {
        const char* assignment = std::getenv(kSecondPlayerVariable);
        if (!assignment) GTEST_SKIP() << "TwoAtOneTable runs it in a process of its own";
        parts_ = Split(assignment, '|');
        ASSERT_EQ(parts_.size(), 4u);
        Settings::Load(parts_[0]);
        pausePerWaitingFrame =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<float>(kFrameSeconds));
        Journey::SetUp();
    }

    void Boot() override { Launch<Program>(); }

    /// As the login of the fish game leaves it: the account's id, author code and token, then the socket.
    void Connect() {
        Asset::InitAsset();
        Global::StartGame();
        Me::userId = ParseInt64(parts_[1]);
        Global::authorCode = parts_[2];
        Global::token = parts_[3];
        NetMonitor::Inst()->Connect("127.0.0.1", Settings::GetInt("standin.ports.fish"));
    }

    std::vector<std::string> parts_;
};

TEST_F(SecondPlayerChild, AtTheTableOfAnother) {
    Connect();
    WaitUntil(
        "the lobby has opened", [] { return Global::currentScene == "lobby" && IsShown("lobby"); }, 60);
    WaitUntil("the lobby has started its popups", [] { return !NoticeFlapData::inst()->isInitFlap; });
    for (const char* window : {"notice", "sign_in"}) {
        Press(WaitFor(Format("{0}/close", window), 30));
        WaitUntilGone(window);
    }
    Press("room1");
    WaitUntil(
        "the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); }, 60);
    const PlayerPtr first = [] {
        for (const int seatId : {1, 2, 3, 4})
            if (const PlayerPtr player = Game::players->Get(seatId); player && player->userId != Me::userId)
                return player;
        return PlayerPtr();
    }();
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
